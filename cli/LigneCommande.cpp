/*
 * Turns the program's arguments into one command, then runs it or tells the caller to open the
 * window. TraiterLigneCommande drives the path: it settles the language first, since every text
 * depends on it, then AnalyserArguments builds a CommandeKalvix and ExecuterCommande carries it
 * out. A mistake in the arguments takes the same path, as a command whose action is the error, so
 * the parsing itself writes nothing. The exit status separates input that was refused from work
 * that failed.
 */
#include "cli/LigneCommande.h"

#include <errno.h>
#include <sys/stat.h>

#include <cstdint>
#include <exception>
#include <string_view>
#include <system_error>

#include "assembleur/AssembleurPic.h"
#include "assembleur/EcrivainHex.h"
#include "cli/InterpreteurSysteme.h"
#include "cli/RapportGeneration.h"
#include "cli/TexteTerminal.h"
#include "config/CheminLisible.h"
#include "config/FichierConfiguration.h"
#include "generator/GenererFichiers.h"
#include "langue/Catalogue.h"
#include "langue/Langue.h"
#include "preview/FiltreMessage.h"
#include "processus/ExecuteurPosix.h"
#include "processus/SignauxArret.h"

namespace kalvix {

namespace {

using Action = CommandeKalvix::Action;

// No screen on the command line: the origin is only kept from being negative.
constexpr int32_t kEcranSansLimite = INT32_MAX;

// Builds a fresh command, so that nothing parsed before the mistake survives in the result.
CommandeKalvix Erreur(std::string texte) {
    CommandeKalvix commande;
    commande.action = Action::Erreur;
    commande.erreur = std::move(texte);
    return commande;
}

// The configuration as opening it in the window gives it: first-run values
// for what the file does not hold, texts filtered as typing filters them.
ParametresOsd LireParametres(const std::filesystem::path& fichier) {
    // An exception from the reading passes through here; ExecuterCommande catches it and reports
    // the file as invalid input.
    return AvecMessagesFiltres(
        LireConfiguration(fichier, ParametresOsd{}, kEcranSansLimite, kEcranSansLimite));
}

// Writes `texte` to standard output, which may be closed or full: the exit
// status then says the command failed, as a script running it must know.
int Afficher(std::ostream& sortie, std::ostream& erreurs, std::string_view texte,
             std::string_view quoi) {
    EcrireTexte(sortie, texte);
    // Buffered text may only fail as it leaves, so the flush has to come before the stream is
    // tested.
    sortie.flush();
    if (sortie) return kSortieReussie;
    SignalerErreur(erreurs, Texte(Message::EcritureImpossible, {quoi}));
    return kSortieSansHex;
}

// Why `dossier` cannot be the folder of --generer; empty when it can.
std::string DefautDossier(const std::filesystem::path& dossier) {
    struct stat etat {};
    // stat follows symbolic links, so a link to a folder is accepted as a folder.
    if (stat(dossier.c_str(), &etat) == 0)
        return S_ISDIR(etat.st_mode) ? std::string() : Texte(Message::PasUnDossier);
    // errno still holds the error of the stat above; a system call added in between could replace
    // it.
    switch (errno) {
        case ENOTDIR: {
            // "fichier/" names the file itself; "fichier/sous" a folder
            // that cannot be.
            std::string sansBarre = dossier.string();
            while (sansBarre.size() > 1 && sansBarre.back() == '/') sansBarre.pop_back();
            // For "a.txt/" this looks at "a.txt", which exists and is no folder; for "a.txt/sous"
            // it fails again and the answer is "not found".
            if (stat(sansBarre.c_str(), &etat) == 0 && !S_ISDIR(etat.st_mode))
                return Texte(Message::PasUnDossier);
            return Texte(Message::Introuvable);
        }
        case ENOENT:
            return Texte(Message::Introuvable);
        case ENAMETOOLONG:
            return Texte(Message::NomTropLong);
        default:
            return MessageSysteme({errno, std::generic_category()});
    }
}

// An argument as typed (UTF-8 as a rule), as Windows-1252 text for a message.
std::string Lisible(const std::string& argument) { return CheminLisible(argument); }

// The options that take the next argument as their value.
bool PrendUneValeur(std::string_view option) {
    // Must list the same options for which AnalyserArguments calls suivant(). If one were left
    // out, LangueDemandee would read its value as an option.
    for (std::string_view nom :
         {"--generer", "--generate", "--source", "--hex", "--dossier", "--folder", "--langue"})
        if (option == nom) return true;
    return false;
}

}  // namespace

// Expects the arguments without the program's name. Reads them once from left to right and stops
// at the first mistake; rules that tie two options together wait until after the loop.
CommandeKalvix AnalyserArguments(const std::vector<std::string>& arguments) {
    CommandeKalvix commande;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Moves i onto the value, so the loop does not meet it again; gives null at the end of the
        // list. The value is taken as it stands, even with a leading dash: "--source --hex" asks
        // for the source of a file named "--hex".
        auto suivant = [&]() -> const std::string* {
            return i + 1 < arguments.size() ? &arguments[++i] : nullptr;
        };
        // Fenetre stands for "nothing chosen yet". Repeating an action is accepted, as in "--aide
        // --help", but a different one is refused, as in "--aide --version", and leaves the first
        // in place.
        auto action = [&](Action nouvelle) {
            if (commande.action != Action::Fenetre && commande.action != nouvelle) return false;
            commande.action = nouvelle;
            return true;
        };
        if (option == "--generer" || option == "--generate" || option == "--source" ||
            option == "--hex") {
            const Action nouvelle = option == "--source" ? Action::Source
                                    : option == "--hex"  ? Action::Hex
                                                         : Action::Generer;
            // The action alone would let "--hex a --hex b" through, being the same twice; the file
            // already held is what refuses it.
            if (!action(nouvelle) || !commande.fichier.empty())
                return Erreur(Texte(Message::UneSeuleCommande));
            const std::string* fichier = suivant();
            // Refusing an empty name also keeps an empty `fichier` meaning "none given yet", which
            // the test above relies on.
            if (fichier == nullptr || fichier->empty())
                return Erreur(Texte(Message::OptionAttendFichier, {option}));
            commande.fichier = *fichier;
        } else if (option == "--dossier" || option == "--folder") {
            const std::string* dossier = suivant();
            if (dossier == nullptr || dossier->empty())
                return Erreur(Texte(Message::OptionAttendDossier, {option}));
            if (commande.dossierDonne)
                return Erreur(Texte(Message::OptionDonneeDeuxFois, {option}));
            commande.dossier = *dossier;
            commande.dossierDonne = true;
        } else if (option == "--langue") {
            const std::string* nom = suivant();
            if (nom == nullptr || nom->empty())
                return Erreur(Texte(Message::OptionAttendLangue, {option}));
            if (commande.langue) return Erreur(Texte(Message::OptionDonneeDeuxFois, {option}));
            commande.langue = LangueDepuisNom(*nom);
            if (!commande.langue) return Erreur(Texte(Message::LangueInconnue, {Lisible(*nom)}));
        } else if (option == "--aide" || option == "--help" || option == "-h") {
            if (!action(Action::Aide)) return Erreur(Texte(Message::UneSeuleCommande));
        } else if (option == "--version") {
            if (!action(Action::Version)) return Erreur(Texte(Message::UneSeuleCommande));
        } else if (option == "--depuis-menu") {
            commande.depuisMenu = true;
        } else if (option.starts_with('-')) {
            // A lone "-" ends here too, and a file whose name begins with a dash has to be given
            // as "./-nom".
            return Erreur(Texte(Message::OptionInconnue, {Lisible(option)}));
        } else if (commande.configuration.empty()) {
            // The file a file manager asks the window to open.
            commande.configuration = option;
        } else {
            return Erreur(Texte(Message::ArgumentInattendu, {Lisible(option)}));
        }
    }
    // Tested after the loop so that both orders are refused, "a --hex b" as well as "--hex b a".
    if (!commande.configuration.empty() && commande.action != Action::Fenetre)
        return Erreur(
            Texte(Message::ArgumentInattendu, {Lisible(commande.configuration.string())}));
    if (commande.dossierDonne && commande.action != Action::Generer)
        return Erreur(Texte(Message::DossierSansGenerer));
    if (commande.depuisMenu && commande.action != Action::Fenetre)
        return Erreur(Texte(Message::DepuisMenuSansFenetre));
    return commande;
}

// A first look at the arguments for the language alone, because the errors of the full parsing are
// already worded in it. Values are skipped as the parsing skips them: in "--source --langue fr",
// "--langue" is the file's name and no language is found.
std::optional<Langue> LangueDemandee(const std::vector<std::string>& arguments) {
    // The bound leaves out a "--langue" that comes last without a value; AnalyserArguments reports
    // it.
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
        // The first one decides. An unknown name gives an empty result, the same as no option at
        // all.
        if (arguments[i] == "--langue") return LangueDepuisNom(arguments[i + 1]);
        if (PrendUneValeur(arguments[i])) ++i;
    }
    return std::nullopt;
}

std::string UsageCourt() { return Texte(Message::UsageCourt); }

std::string Aide() { return Texte(Message::Aide, {UsageCourt()}); }

void SignalerErreur(std::ostream& erreurs, std::string_view texte) {
    EcrireTexte(erreurs, Texte(Message::PrefixeErreur, {texte}) + "\n");
    erreurs.flush();
}

std::string Version() { return Texte(Message::Version); }

// Returns the invalid-input status for what is refused before any generating (arguments, folder,
// configuration), and the no-hex status for what fails afterwards, including a failed write of the
// help or the version.
int ExecuterCommande(const CommandeKalvix& commande, std::ostream& sortie, std::ostream& erreurs) {
    switch (commande.action) {
        case Action::Fenetre:
            return kSortieReussie;
        case Action::Erreur:
            SignalerErreur(erreurs, commande.erreur);
            EcrireTexte(erreurs, UsageCourt() + Texte(Message::RenvoiAide));
            return kSortieEntreeInvalide;
        case Action::Aide:
            return Afficher(sortie, erreurs, Aide(), Texte(Message::QuoiAide));
        case Action::Version:
            return Afficher(sortie, erreurs, Version(), Texte(Message::QuoiVersion));
        case Action::Source:
        case Action::Hex:
        case Action::Generer:
            break;
    }

    if (commande.action == Action::Generer) {
        // Checked before the configuration is read, so when both are bad the folder is the one
        // reported.
        const std::string defaut = DefautDossier(commande.dossier);
        if (!defaut.empty()) {
            SignalerErreur(erreurs, Texte(Message::DossierInutilisable,
                                          {CheminLisible(commande.dossier), defaut}));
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
        std::string quoi = Texte(Message::QuoiSource);
        if (commande.action == Action::Hex) {
            quoi = Texte(Message::QuoiProgramme);
            // Nothing has been written at this point, so a failed assembly leaves the standard
            // output empty.
            const ResultatAssembleur assemblage = AssemblerPic(octets);
            if (!assemblage.reussi) {
                SignalerErreur(erreurs, Texte(Message::AssemblageImpossible, {assemblage.erreur}));
                return kSortieSansHex;
            }
            octets = EcrireHexIntel(assemblage.image);
        }
        // Written by length as raw bytes, not through EcrireTexte as the messages are: this is the
        // content of a file, which may be redirected into one.
        sortie.write(octets.data(), static_cast<std::streamsize>(octets.size()));
        sortie.flush();
        if (!sortie) {
            SignalerErreur(erreurs, Texte(Message::EcritureImpossible, {quoi}));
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
    // Kept as a named object because its last result is needed after the generation, to explain a
    // missing hex.
    InterpreteurSysteme interpreteur(options);
    const ResultatGeneration resultat =
        GenererFichiers(parametres, boite, interpreteur, commande.dossier);
    if (resultat != ResultatGeneration::HexDisponible) {
        std::error_code erreur;
        // When the folder cannot be examined, exists() gives false and sets the error; the script
        // is then counted as present, so that its absence is not claimed without proof.
        const bool script = std::filesystem::exists(commande.dossier / "asm.bat", erreur) || erreur;
        SignalerErreur(erreurs, ExpliquerSansHex(resultat, interpreteur.Dernier(), script));
    }
    return resultat == ResultatGeneration::HexDisponible ? kSortieReussie : kSortieSansHex;
}

IssueLigneCommande TraiterLigneCommande(int argc, const char* const* argv, std::ostream& sortie,
                                        std::ostream& erreurs) {
    std::vector<std::string> arguments;
    // Skips the program's name. With no other argument the list is empty and the window is opened.
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    // The language, chosen once, before any word is written.
    const std::optional<Langue> demandee = LangueDemandee(arguments);
    // With no language asked for, or an unknown one, the process's own is used; the complaint
    // about the unknown name is then worded in that language.
    ChoisirLangueProgramme(demandee.value_or(LangueDuProcessus()));
    const CommandeKalvix commande = AnalyserArguments(arguments);
    IssueLigneCommande issue;
    issue.langueImposee = demandee.has_value();
    if (commande.action == Action::Fenetre) {
        issue.ouvrirFenetre = true;
        issue.depuisMenu = commande.depuisMenu;
        if (!commande.configuration.empty()) {
            std::error_code erreur;
            // Resolved now against the current working folder, so a later change of folder cannot
            // make it name another file. If that fails, the path is kept as typed.
            issue.configuration = std::filesystem::absolute(commande.configuration, erreur);
            if (erreur) issue.configuration = commande.configuration;
        }
        return issue;
    }
    issue.statut = ExecuterCommande(commande, sortie, erreurs);
    return issue;
}

}  // namespace kalvix
