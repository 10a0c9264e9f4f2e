#pragma once
// The recovery copy: what the window was editing when a stop signal closed
// it (a logout) with changes not saved in their file, since nobody could be
// asked. The next start offers it back. It lives beside the settings store's
// values, in the folder of Software\Tevrane\Kalvix (the purge takes it with
// them), and is replaced whole like any file the program writes
// (config/EcrivainFichier.h).
//
// A configuration file (config/FichierConfiguration.h) of the record being
// edited, with three values of its own:
//
//   KALVIX-MAGASIN 1
//   ; Copie de secours Kalvix
//   "Copie_secours"=entier:1                  the copy's version
//   "Fichier"="/home/a/club.kalvix"           the file the changes belong to
//   "Reference"="KALVIX-MAGASIN 1\n; ..."     that file's bytes as they were
//   "Auteur"="Equipe Kalvix"
//   "Position_verticale"=entier:40
//   ...
//
// Reading is bounded, and all or nothing: a copy with any damaged line, of
// another version, without a value of its own, or whose configurations do
// not open, is refused whole with a message naming it.

#include <cstdint>
#include <filesystem>
#include <string>

#include "config/EcrivainFichier.h"
#include "config/ParametresOsd.h"

namespace kalvix {

inline constexpr int32_t kVersionCopieSecours = 1;
inline constexpr const char* kNomFichierCopieSecours = "copie-secours.txt";

struct CopieSecours {
    ParametresOsd parametres;       // what was being edited
    std::filesystem::path fichier;  // the file it belongs to, absolute
    ParametresOsd reference;        // that file's content as it was

    bool operator==(const CopieSecours&) const = default;
};

// Where the copy of the store rooted at `racineMagasin` lives (the folder
// of Software\Tevrane\Kalvix); empty when the store has no place.
std::filesystem::path FichierCopieSecours(const std::filesystem::path& racineMagasin);

// The bytes of the copy; the origins are left out, as in a configuration.
std::string OctetsCopieSecours(const CopieSecours& copie);

// Replaces `chemin` whole with the copy, creating its folder when missing.
// Throws std::exception (ErreurEcritureFichier for the system's failures)
// naming the file; an earlier copy is then left as it was.
void EcrireCopieSecours(EcrivainFichier& ecrivain, const std::filesystem::path& chemin,
                        const CopieSecours& copie);

struct LectureCopieSecours {
    enum class Etat { Absente, Lue, Refusee };
    Etat etat = Etat::Absente;
    CopieSecours copie;  // when Lue
    std::string erreur;  // when Refusee: what is wrong, naming the file (Windows-1252)
};

// Reads the copy at `chemin`; never throws for what the file holds.
LectureCopieSecours LireCopieSecours(const std::filesystem::path& chemin);

// Removes the copy (taken, or declined); false when it could not be removed.
// No copy there is no failure.
bool SupprimerCopieSecours(const std::filesystem::path& chemin);

}  // namespace kalvix
