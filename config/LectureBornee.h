#pragma once
// Reads a whole file that the program only expects to be small (a help page,
// a HEX file, a settings file), without ever waiting and without reading more
// than it allows: only a regular file is read (a FIFO, a device or a folder
// is refused at once, since opening and reading them could block or never
// end), and a file larger than the limit is refused before its first byte.

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

namespace kalvix {

struct LectureBornee {
    enum class Etat { Lu, Absent, PasOrdinaire, TropGrand, Illisible };
    Etat etat = Etat::Illisible;
    std::string octets;         // the file's bytes when `etat` is Lu
    std::uintmax_t taille = 0;  // its size, when known
    std::error_code erreur;     // the system's reason for Absent and Illisible

    bool Lu() const { return etat == Etat::Lu; }
};

LectureBornee LireFichierBorne(const std::filesystem::path& chemin, std::uintmax_t tailleMax);

}  // namespace kalvix
