#pragma once
// The program's command line. With no option (or only --depuis-menu) the
// window starts; the other options run without any window or display and
// never touch the settings store:
//
//   kalvix [--depuis-menu] [FICHIER.kalvix]   (the window, with that file open)
//   kalvix --generer FICHIER.kalvix [--dossier DOSSIER]
//   kalvix --source FICHIER.kalvix
//   kalvix --hex FICHIER.kalvix
//   kalvix --aide | --version
//
// Any of them may take --langue fr|en, the language of the program's words
// (else the environment's); --generate, --folder and --help are the English
// names of --generer, --dossier and --aide.
//
// Exit statuses: 0 a new Kalvix.HEX is there (--generer) or the command
// succeeded; 1 no new Kalvix.HEX, or the source, the help or the version
// could not be written out; 2 bad input (unknown option, unreadable or
// damaged configuration file, missing folder or one that is not a folder),
// with a message on standard error in the program's language.

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "langue/Langue.h"

namespace kalvix {

inline constexpr int kSortieReussie = 0;
inline constexpr int kSortieSansHex = 1;
inline constexpr int kSortieEntreeInvalide = 2;

struct CommandeKalvix {
    enum class Action { Fenetre, Generer, Source, Hex, Aide, Version, Erreur };
    Action action = Action::Fenetre;
    std::filesystem::path fichier;  // --generer, --source, --hex
    // Action::Fenetre: the configuration file the window opens, as given.
    std::filesystem::path configuration;
    std::filesystem::path dossier = ".";  // --generer
    bool dossierDonne = false;
    // The window is started from the desktop's menu.
    bool depuisMenu = false;
    std::optional<Langue> langue;  // --langue
    std::string erreur;            // Action::Erreur: what is wrong, Windows-1252
};

// Reads the arguments that follow the program's name. Names of files and
// folders are taken as bytes, whatever their encoding.
CommandeKalvix AnalyserArguments(const std::vector<std::string>& arguments);

// The language --langue asks for among `arguments`, if it names one.
std::optional<Langue> LangueDemandee(const std::vector<std::string>& arguments);

// The usage in the program's language, Windows-1252: the short form for
// errors, the long one for --aide.
std::string UsageCourt();
std::string Aide();
std::string Version();

// "kalvix : " and `texte` (Windows-1252) as a line on `erreurs`, in UTF-8
// ("kalvix: " in English).
void SignalerErreur(std::ostream& erreurs, std::string_view texte);

// Runs a command other than Fenetre and returns the exit status.
int ExecuterCommande(const CommandeKalvix& commande, std::ostream& sortie, std::ostream& erreurs);

struct IssueLigneCommande {
    bool ouvrirFenetre = false;  // start the window; else exit with `statut`
    bool depuisMenu = false;
    // The configuration file the window opens at start, made absolute (the
    // window may change its working folder); empty: none.
    std::filesystem::path configuration;
    // --langue was given: it wins over the language the window remembers.
    bool langueImposee = false;
    int statut = kSortieReussie;
};

// What main() calls first, before any window system is touched. It chooses
// the program's language.
IssueLigneCommande TraiterLigneCommande(int argc, const char* const* argv, std::ostream& sortie,
                                        std::ostream& erreurs);

}  // namespace kalvix
