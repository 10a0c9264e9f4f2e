#pragma once
// Configuration files (*.kalvix): one board's configuration kept apart from
// the settings store, to be opened again in the window or used by the
// command line. Such a file is in the text form of the store's own values
// file (config/FichierValeurs.h), first line included, and holds the values
// a save writes (config/ValeursParametres.h):
//
//   KALVIX-MAGASIN 1
//   ; Configuration Kalvix
//   "Auteur"="Equipe Kalvix"
//   "Position_verticale"=entier:40
//   ...
//   "Message_6"="MESSAGE 6 *"
//
// Opening applies the load rules of the stored settings: values out of range
// are ignored, texts are cut to their limits. A configuration holds no window
// place: X_origine and Y_origine, which older files hold, are accepted and
// ignored, and a save writes neither. Unlike the store, a configuration file with any damaged line
// is refused whole: nothing of it is applied.
//
// Such a file may be edited by hand: comments, blank lines and values of
// names the program does not know are kept by a save into it (see
// OctetsConfiguration).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "config/EcrivainFichier.h"
#include "config/ParametresOsd.h"

namespace kalvix {

inline constexpr std::string_view kExtensionConfiguration = ".kalvix";

// A configuration file that cannot be read, is damaged or foreign, or cannot
// be written. what() names the file and, for a damaged file, the lines at
// fault, in the program's language (Windows-1252).
class ErreurConfiguration : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The bytes of `fichier`. Only a regular file is read, and only when it is
// no larger than a values file can be (kTailleMaxFichierValeurs); a pipe or
// a device is refused without waiting on it.
std::string LireOctetsConfiguration(const std::filesystem::path& fichier);

// Applies the configuration in `octets` (read from `fichier`, which names it
// in messages) to `parametres`. Throws ErreurConfiguration when the file is
// damaged or foreign, a value has the wrong kind, or it holds none of the
// record's values; `parametres` is then unchanged.
void ChargerConfiguration(std::string_view octets, const std::filesystem::path& fichier,
                          ParametresOsd& parametres, int32_t largeurEcran, int32_t hauteurEcran);

// Reads `fichier` and applies it to `depart`, which gives the values the
// file does not hold.
ParametresOsd LireConfiguration(const std::filesystem::path& fichier, ParametresOsd depart,
                                int32_t largeurEcran, int32_t hauteurEcran);

// The bytes of the configuration file for `parametres`, written into
// `existant` (the bytes of a configuration file, perhaps edited by hand;
// empty: none): its comments, blank lines and values of names the program
// does not write (an older file's origin among them) stay in place and in
// order, with their line ends, and only the program's own values are
// rewritten (config/FusionValeurs.h). Without `existant`, or when it is no
// values file, a file of the program's own making.
std::string OctetsConfiguration(const ParametresOsd& parametres, std::string_view existant = {});

// Writes the configuration file whole through `ecrivain` (a new file beside
// the target, renamed over it), made from `existant` as OctetsConfiguration
// does, and returns the bytes written. Throws ErreurConfiguration naming the
// file; an existing file is then left as it was.
std::string EnregistrerConfiguration(EcrivainFichier& ecrivain,
                                     const std::filesystem::path& fichier,
                                     const ParametresOsd& parametres,
                                     std::string_view existant = {});

// A configuration file as found on the disk now, to be compared with the
// bytes last read from it or written to it.
struct FichierSurDisque {
    enum class Etat {
        Absent,        // nothing by that name
        Lu,            // a regular file, read whole: `octets`
        PasOrdinaire,  // a folder, a pipe, a device: never read
        Illisible,     // a regular file too large, or unreadable
    };
    Etat etat = Etat::Absent;
    std::string octets;

    // Whether it holds something else than `connu` (nullopt: what it held is
    // not known), that a write would lose. Nothing there, or no regular file
    // (a write fails on it, or replaces a node that holds no text): no.
    // A regular file that cannot be read: yes.
    bool DiffereDe(const std::optional<std::string>& connu) const;
};
FichierSurDisque LireSurDisque(const std::filesystem::path& fichier);

}  // namespace kalvix
