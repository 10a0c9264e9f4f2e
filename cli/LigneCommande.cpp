#include "cli/LigneCommande.h"

#include <errno.h>
#include <sys/stat.h>

#include <clocale>
#include <cstdint>
#include <exception>
#include <string_view>
#include <system_error>

#include "assembleur/AssembleurPic.h"
#include "assembleur/EcrivainHex.h"
#include "cli/RapportGeneration.h"
#include "cli/TexteTerminal.h"
#include "config/CheminLisible.h"
#include "config/FichierConfiguration.h"
#include "generator/ExecuteurPosix.h"
#include "generator/GenererFichiers.h"
#include "generator/SignauxArret.h"
#include "preview/FiltreMessage.h"

namespace kalvix {

namespace {

using Action = CommandeKalvix::Action;

// No screen on the command line: the origin is only kept from being negative.
constexpr int32_t kEcranSansLimite = INT32_MAX;

CommandeKalvix Erreur(std::string texte) {
    CommandeKalvix commande;
    commande.action = Action::Erreur;
    commande.erreur = std::move(texte);
    return commande;
}

// The configuration as opening it in the window gives it: first-run values
// for what the file does not hold, texts filtered as typing filters them.
ParametresOsd LireParametres(const std::filesystem::path& fichier) {
    ParametresOsd parametres =
        LireConfiguration(fichier, ParametresOsd{}, kEcranSansLimite, kEcranSansLimite);
    parametres.messageDefilant = FiltrerMessage(parametres.messageDefilant);
    for (std::string& message : parametres.messages) message = FiltrerMessage(message);
    return parametres;
}

// Writes `texte` to standard output, which may be closed or full: the exit
// status then says the command failed, as a script running it must know.
int Afficher(std::ostream& sortie, std::ostream& erreurs, std::string_view texte,
             std::string_view quoi) {
    EcrireTexte(sortie, texte);
    sortie.flush();
    if (sortie) return kSortieReussie;
    SignalerErreur(erreurs,
                   "\xE9"
                   "criture impossible de " +
                       std::string(quoi) + " sur la sortie standard");
    return kSortieSansHex;
}

// Why `dossier` cannot be the folder of --generer; empty when it can.
std::string DefautDossier(const std::filesystem::path& dossier) {
    struct stat etat {};
    if (stat(dossier.c_str(), &etat) == 0)
        return S_ISDIR(etat.st_mode) ? std::string() : "n'est pas un dossier";
    switch (errno) {
        case ENOTDIR: {
            // "fichier/" names the file itself; "fichier/sous" a folder
            // that cannot be.
            std::string sansBarre = dossier.string();
            while (sansBarre.size() > 1 && sansBarre.back() == '/') sansBarre.pop_back();
            if (stat(sansBarre.c_str(), &etat) == 0 && !S_ISDIR(etat.st_mode))
                return "n'est pas un dossier";
            return "introuvable";
        }
        case ENOENT:
            return "introuvable";
        case ENAMETOOLONG:
            return "nom trop long";
        default:
            return MessageSysteme({errno, std::generic_category()});
    }
}

// An argument as typed (UTF-8 as a rule), as Windows-1252 text for a message.
std::string Lisible(const std::string& argument) { return CheminLisible(argument); }

}  // namespace

CommandeKalvix AnalyserArguments(const std::vector<std::string>& arguments) {
    CommandeKalvix commande;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        auto suivant = [&]() -> const std::string* {
            return i + 1 < arguments.size() ? &arguments[++i] : nullptr;
        };
        auto action = [&](Action nouvelle) {
            if (commande.action != Action::Fenetre && commande.action != nouvelle) return false;
            commande.action = nouvelle;
            return true;
        };
        if (option == "--generer" || option == "--source" || option == "--hex") {
            const Action nouvelle = option == "--generer"  ? Action::Generer
                                    : option == "--source" ? Action::Source
                                                           : Action::Hex;
            if (!action(nouvelle) || !commande.fichier.empty())
                return Erreur("une seule commande \xE0 la fois");
            const std::string* fichier = suivant();
            if (fichier == nullptr || fichier->empty())
                return Erreur("l'option " + option + " attend un fichier de configuration");
            commande.fichier = *fichier;
        } else if (option == "--dossier") {
            const std::string* dossier = suivant();
            if (dossier == nullptr || dossier->empty())
                return Erreur("l'option --dossier attend un dossier");
            if (commande.dossierDonne)
                return Erreur(
                    "l'option --dossier est donn\xE9"
                    "e deux fois");
            commande.dossier = *dossier;
            commande.dossierDonne = true;
        } else if (option == "--aide" || option == "--help" || option == "-h") {
            if (!action(Action::Aide)) return Erreur("une seule commande \xE0 la fois");
        } else if (option == "--version") {
            if (!action(Action::Version)) return Erreur("une seule commande \xE0 la fois");
        } else if (option == "--depuis-menu") {
            commande.depuisMenu = true;
        } else if (option.starts_with('-')) {
            return Erreur("option inconnue : " + Lisible(option));
        } else if (commande.configuration.empty()) {
            // The file a file manager asks the window to open.
            commande.configuration = option;
        } else {
            return Erreur("argument inattendu : " + Lisible(option));
        }
    }
    if (!commande.configuration.empty() && commande.action != Action::Fenetre)
        return Erreur("argument inattendu : " + Lisible(commande.configuration.string()));
    if (commande.dossierDonne && commande.action != Action::Generer)
        return Erreur("l'option --dossier ne va qu'avec --generer");
    if (commande.depuisMenu && commande.action != Action::Fenetre)
        return Erreur("l'option --depuis-menu ne va qu'avec la fen\xEAtre");
    return commande;
}

std::string UsageCourt() {
    return "Usage : kalvix [--depuis-menu] [FICHIER.kalvix]\n"
           "        kalvix --generer FICHIER.kalvix [--dossier DOSSIER]\n"
           "        kalvix --source FICHIER.kalvix\n"
           "        kalvix --hex FICHIER.kalvix\n"
           "        kalvix --aide | --version\n";
}

std::string Aide() {
    return "Kalvix : configuration de l'incrustateur de texte vid\xE9o (PIC16F84).\n"
           "\n" +
           UsageCourt() +
           "\n"
           "Sans option, la fen\xEAtre du programme s'ouvre ; avec un FICHIER.kalvix,\n"
           "elle s'ouvre sur cette configuration.\n"
           "  --generer FICHIER.kalvix  \xE9"
           "crit Kalvix.ASM pour cette configuration dans le\n"
           "                            dossier, y lance asm.bat (/bin/sh asm.bat) et attend\n"
           "                            sa fin, sans fen\xEAtre\n"
           "  --dossier DOSSIER         le dossier de --generer (par d\xE9"
           "faut : le dossier\n"
           "                            courant)\n"
           "  --source FICHIER.kalvix   \xE9"
           "crit la source Kalvix.ASM sur la sortie standard,\n"
           "                            sans rien lancer\n"
           "  --hex FICHIER.kalvix      assemble cette source avec l'assembleur int\xE9gr\xE9\n"
           "                            et \xE9"
           "crit le programme (Kalvix.hex, Intel HEX) sur la\n"
           "                            sortie standard, sans gpasm ni asm.bat\n"
           "  --depuis-menu             la fen\xEAtre, lanc\xE9"
           "e depuis le menu du bureau\n"
           "  --aide                    cette aide\n"
           "  --version                 la version du programme\n"
           "\n"
           "Un fichier de configuration s'enregistre depuis la fen\xEAtre (clic droit,\n"
           "\"Enregistrer la configuration sous...\").\n"
           "\n"
           "Codes de sortie :\n"
           "  0  un nouveau Kalvix.HEX est l\xE0 (--generer) ; la commande a r\xE9ussi\n"
           "  1  pas de nouveau Kalvix.HEX (--generer) ; sortie standard inutilisable\n"
           "     (--source, --hex, --aide, --version)\n"
           "  2  option inconnue, fichier de configuration illisible ou endommag\xE9,\n"
           "     dossier introuvable ou qui n'en est pas un\n";
}

void SignalerErreur(std::ostream& erreurs, std::string_view texte) {
    EcrireTexte(erreurs, "kalvix : " + std::string(texte) + "\n");
    erreurs.flush();
}

std::string Version() {
    return "kalvix 1.0 (janvier 2005)\n"
           "Logiciel libre sous licence GPL version 3 ou ult\xE9rieure (GPL-3.0-or-later) :\n"
           "vous pouvez le redistribuer et le modifier ; il est fourni sans aucune garantie.\n";
}

int ExecuterCommande(const CommandeKalvix& commande, std::ostream& sortie, std::ostream& erreurs) {
    switch (commande.action) {
        case Action::Fenetre:
            return kSortieReussie;
        case Action::Erreur:
            SignalerErreur(erreurs, commande.erreur);
            EcrireTexte(erreurs, UsageCourt() + "Aide : kalvix --aide\n");
            return kSortieEntreeInvalide;
        case Action::Aide:
            return Afficher(sortie, erreurs, Aide(), "l'aide");
        case Action::Version:
            return Afficher(sortie, erreurs, Version(), "la version");
        case Action::Source:
        case Action::Hex:
        case Action::Generer:
            break;
    }

    if (commande.action == Action::Generer) {
        const std::string defaut = DefautDossier(commande.dossier);
        if (!defaut.empty()) {
            SignalerErreur(erreurs,
                           "Dossier '" + CheminLisible(commande.dossier) + "' : " + defaut);
            return kSortieEntreeInvalide;
        }
    }
    ParametresOsd parametres;
    try {
        parametres = LireParametres(commande.fichier);
    } catch (const std::exception& erreur) {
        SignalerErreur(erreurs, erreur.what());
        return kSortieEntreeInvalide;
    }

    if (commande.action == Action::Source || commande.action == Action::Hex) {
        std::string octets = GenererSource(parametres);
        const char* quoi = "la source";
        if (commande.action == Action::Hex) {
            quoi = "le programme";
            const ResultatAssembleur assemblage = AssemblerPic(octets);
            if (!assemblage.reussi) {
                SignalerErreur(erreurs,
                               "assemblage impossible de la source : " + assemblage.erreur);
                return kSortieSansHex;
            }
            octets = EcrireHexIntel(assemblage.image);
        }
        sortie.write(octets.data(), static_cast<std::streamsize>(octets.size()));
        sortie.flush();
        if (!sortie) {
            SignalerErreur(erreurs, std::string("\xE9") + "criture impossible de " + quoi +
                                        " sur la sortie standard");
            return kSortieSansHex;
        }
        return kSortieReussie;
    }

    BoiteMessageTerminal boite(sortie, erreurs);
    // Ctrl+C, the end of the session or of the terminal stop asm.bat and all
    // it started, rather than leave it running alone.
    InstallerSignauxArret();
    OptionsExecution options;
    options.arreterSurSignal = true;
    options.delaiArretMs = 500;
    ExecuteurPosix interpreteur(options);
    const ResultatGeneration resultat =
        GenererFichiers(parametres, boite, interpreteur, commande.dossier);
    if (resultat != ResultatGeneration::HexDisponible) {
        std::error_code erreur;
        const bool script = std::filesystem::exists(commande.dossier / "asm.bat", erreur) || erreur;
        SignalerErreur(erreurs, ExpliquerSansHex(resultat, interpreteur.Dernier(), script));
    }
    return resultat == ResultatGeneration::HexDisponible ? kSortieReussie : kSortieSansHex;
}

IssueLigneCommande TraiterLigneCommande(int argc, const char* const* argv, std::ostream& sortie,
                                        std::ostream& erreurs) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    const CommandeKalvix commande = AnalyserArguments(arguments);
    IssueLigneCommande issue;
    if (commande.action == Action::Fenetre) {
        issue.ouvrirFenetre = true;
        issue.depuisMenu = commande.depuisMenu;
        if (!commande.configuration.empty()) {
            std::error_code erreur;
            issue.configuration = std::filesystem::absolute(commande.configuration, erreur);
            if (erreur) issue.configuration = commande.configuration;
        }
        return issue;
    }
    // System messages (a missing file...) in the user's language.
    std::setlocale(LC_ALL, "");
    issue.statut = ExecuterCommande(commande, sortie, erreurs);
    return issue;
}

}  // namespace kalvix
