#include "langue/Catalogue.h"

#include <array>
#include <cstddef>

namespace kalvix {
namespace {

using enum Message;

// French in Windows-1252 bytes, English in plain ASCII.
constexpr EntreeCatalogue kEntrees[] = {
    // The assembler, the emulated board and the live chain.

    // The command line.
    {UsageCourt,
     "Usage : kalvix [--depuis-menu] [FICHIER.kalvix]\n"
     "        kalvix --generer FICHIER.kalvix [--dossier DOSSIER]\n"
     "        kalvix --source FICHIER.kalvix\n"
     "        kalvix --hex FICHIER.kalvix\n"
     "        kalvix --aide | --version\n",
     "Usage: kalvix [--depuis-menu] [FILE.kalvix]\n"
     "       kalvix --generate FILE.kalvix [--folder FOLDER]\n"
     "       kalvix --source FILE.kalvix\n"
     "       kalvix --hex FILE.kalvix\n"
     "       kalvix --help | --version\n"},
    {Aide,
     "Kalvix : configuration de l'incrustateur de texte vid\xE9o (PIC16F84).\n"
     "\n"
     "{1}"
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
     "  --langue fr|en            la langue des messages : fran\xE7"
     "ais ou anglais (par\n"
     "                            d\xE9"
     "faut : celle de l'environnement, LANGUAGE,\n"
     "                            LC_ALL, LC_MESSAGES ou LANG)\n"
     "  --aide                    cette aide\n"
     "  --version                 la version du programme\n"
     "\n"
     "Les options ont aussi leur nom anglais : --generate (--generer),\n"
     "--folder (--dossier), --help (--aide).\n"
     "\n"
     "Un fichier de configuration s'enregistre depuis la fen\xEAtre (clic droit,\n"
     "\"Enregistrer la configuration sous...\").\n"
     "\n"
     "Codes de sortie :\n"
     "  0  un nouveau Kalvix.HEX est l\xE0 (--generer) ; la commande a r\xE9ussi\n"
     "  1  pas de nouveau Kalvix.HEX (--generer) ; sortie standard inutilisable\n"
     "     (--source, --hex, --aide, --version)\n"
     "  2  option inconnue, fichier de configuration illisible ou endommag\xE9,\n"
     "     dossier introuvable ou qui n'en est pas un\n",
     "Kalvix: configurator of the video text overlay board (PIC16F84).\n"
     "\n"
     "{1}"
     "\n"
     "With no option, the program's window opens; with a FILE.kalvix, it opens\n"
     "on that configuration.\n"
     "  --generate FILE.kalvix    writes Kalvix.ASM for this configuration in the\n"
     "                            folder, runs asm.bat there (/bin/sh asm.bat) and\n"
     "                            waits for its end, without a window\n"
     "  --folder FOLDER           the folder of --generate (default: the current\n"
     "                            folder)\n"
     "  --source FILE.kalvix      writes the Kalvix.ASM source to standard output,\n"
     "                            without running anything\n"
     "  --hex FILE.kalvix         assembles this source with the built-in assembler\n"
     "                            and writes the program (Kalvix.hex, Intel HEX) to\n"
     "                            standard output, without gpasm or asm.bat\n"
     "  --depuis-menu             the window, started from the desktop's menu\n"
     "  --langue fr|en            the language of the messages: French or English\n"
     "                            (default: the environment's, from LANGUAGE,\n"
     "                            LC_ALL, LC_MESSAGES or LANG)\n"
     "  --help                    this help\n"
     "  --version                 the program's version\n"
     "\n"
     "The options also have their French names: --generer (--generate),\n"
     "--dossier (--folder), --aide (--help).\n"
     "\n"
     "A configuration file is saved from the window (right click,\n"
     "\"Enregistrer la configuration sous...\").\n"
     "\n"
     "Exit statuses:\n"
     "  0  a new Kalvix.HEX is there (--generate); the command succeeded\n"
     "  1  no new Kalvix.HEX (--generate); standard output unusable\n"
     "     (--source, --hex, --help, --version)\n"
     "  2  unknown option, unreadable or damaged configuration file, folder\n"
     "     not found or not a folder\n"},
    {Version,
     "kalvix 1.0 (janvier 2005)\n"
     "Logiciel libre sous licence GPL version 3 ou ult\xE9rieure (GPL-3.0-or-later) :\n"
     "vous pouvez le redistribuer et le modifier ; il est fourni sans aucune garantie.\n",
     "kalvix 1.0 (January 2005)\n"
     "Free software under the GPL version 3 or later (GPL-3.0-or-later):\n"
     "you may redistribute and modify it; it comes with no warranty at all.\n"},
    {RenvoiAide, "Aide : kalvix --aide\n", "Help: kalvix --help\n"},
    {PrefixeErreur, "kalvix : {1}", "kalvix: {1}"},
    {UneSeuleCommande, "une seule commande \xE0 la fois", "only one command at a time"},
    {OptionAttendFichier, "l'option {1} attend un fichier de configuration",
     "option {1} expects a configuration file"},
    {OptionAttendDossier, "l'option {1} attend un dossier", "option {1} expects a folder"},
    {OptionDonneeDeuxFois,
     "l'option {1} est donn\xE9"
     "e deux fois",
     "option {1} is given twice"},
    {OptionAttendLangue, "l'option {1} attend une langue : fr ou en",
     "option {1} expects a language: fr or en"},
    {LangueInconnue, "langue inconnue : {1} (--langue attend fr ou en)",
     "unknown language: {1} (--langue takes fr or en)"},
    {OptionInconnue, "option inconnue : {1}", "unknown option: {1}"},
    {ArgumentInattendu, "argument inattendu : {1}", "unexpected argument: {1}"},
    {DossierSansGenerer, "l'option --dossier ne va qu'avec --generer",
     "option --folder only goes with --generate"},
    {DepuisMenuSansFenetre, "l'option --depuis-menu ne va qu'avec la fen\xEAtre",
     "option --depuis-menu only goes with the window"},
    {EcritureImpossible,
     "\xE9"
     "criture impossible de {1} sur la sortie standard",
     "cannot write {1} to standard output"},
    {QuoiSource, "la source", "the source"},
    {QuoiProgramme, "le programme", "the program"},
    {QuoiAide, "l'aide", "the help"},
    {QuoiVersion, "la version", "the version"},
    {DossierInutilisable, "Dossier '{1}' : {2}", "Folder '{1}': {2}"},
    {PasUnDossier, "n'est pas un dossier", "not a folder"},
    {Introuvable, "introuvable", "not found"},
    {NomTropLong, "nom trop long", "name too long"},
    {AssemblageImpossible, "assemblage impossible de la source : {1}",
     "cannot assemble the source: {1}"},
    {FenetreImpossible, "la fen\xEAtre ne peut pas s'ouvrir : {1}", "the window cannot open: {1}"},
    {EmplacementInconnu, "emplacement de ce programme inconnu (/proc/self/exe) : {1}",
     "this program's place is unknown (/proc/self/exe): {1}"},
    {ProgrammeFenetreEchec, "programme '{1}' : {2}", "program '{1}': {2}"},
    {ProgrammeFenetreAbsent, "programme '{1}' introuvable", "program '{1}' not found"},
    {SansHex, "pas de nouveau Kalvix.HEX : {1}", "no new Kalvix.HEX: {1}"},
    {SansHexEcriture,
     "Kalvix.ASM n'a pas pu \xEAtre \xE9"
     "crit, asm.bat n'a pas \xE9t\xE9 lanc\xE9",
     "Kalvix.ASM could not be written, asm.bat was not run"},
    {SansHexSourceAbsente,
     "Kalvix.ASM a disparu avant l'assemblage, asm.bat n'a pas \xE9t\xE9 lanc\xE9",
     "Kalvix.ASM vanished before assembling, asm.bat was not run"},
    {SansHexArrete, "asm.bat a \xE9t\xE9 arr\xEAt\xE9 avant sa fin",
     "asm.bat was stopped before its end"},
    {SansHexShell, "/bin/sh n'a pas pu \xEAtre lanc\xE9", "/bin/sh could not be started"},
    {SansHexSansScript, "il n'y a pas de fichier asm.bat dans le dossier",
     "there is no asm.bat file in the folder"},
    {SansHexSignal, "asm.bat a \xE9t\xE9 tu\xE9 par le signal {1}",
     "asm.bat was killed by signal {1}"},
    {SansHexStatut,
     "asm.bat s'est termin\xE9 en \xE9"
     "chec (code de sortie {1})",
     "asm.bat failed (exit status {1})"},
    {SansHexSansFichier,
     "asm.bat s'est termin\xE9 sans erreur (code de sortie 0) mais n'a pas \xE9"
     "crit Kalvix.HEX",
     "asm.bat ended without error (exit status 0) but did not write Kalvix.HEX"},

    // Configuration files, the settings store, fonts and the generator.

    // Values files (the store's and configuration files' common form).
    {FichierDefaut, "Fichier '{1}' : {2}", "File '{1}': {2}"},
    {FichierLigneDefaut, "Fichier '{1}', ligne {2} : {3}", "File '{1}', line {2}: {3}"},
    {ValeurDefaut, "valeur '{1}' : {2}", "value '{1}': {2}"},
    {GuillemetOuvrantAvant, "guillemet ouvrant attendu avant {1}",
     "opening quote expected before {1}"},
    {GuillemetFermantApres, "guillemet fermant manquant apr\xE8s {1}",
     "closing quote missing after {1}"},
    {HexSansDeuxChiffres,
     "\\x sans deux chiffres hexad\xE9"
     "cimaux dans {1}",
     "\\x without two hexadecimal digits in {1}"},
    {EchappementInconnu,
     "s\xE9quence d'\xE9"
     "chappement inconnue dans {1}",
     "unknown escape sequence in {1}"},
    {QuoiNom, "le nom", "the name"},
    {QuoiChaine, "la cha\xEEne", "the string"},
    {ChiffresApresEntier, "chiffres attendus apr\xE8s \"entier:\"",
     "digits expected after \"entier:\""},
    {EntierHorsLimites, "entier hors de l'intervalle des entiers 32 bits",
     "integer outside the 32-bit range"},
    {EgalApresNom, "'=' attendu apr\xE8s le nom", "'=' expected after the name"},
    {ValeurApresEgal, "cha\xEEne entre guillemets ou \"entier:\" attendu apr\xE8s '='",
     "quoted string or \"entier:\" expected after '='"},
    {CaracteresEnTrop, "caract\xE8res en trop apr\xE8s la valeur",
     "extra characters after the value"},
    {VersionFormatInconnue, "version \"{1}\" du format inconnue (version {2} attendue)",
     "unknown format version \"{1}\" (version {2} expected)"},
    {PasUnFichierDe, "ce n'est pas un {1} (premi\xE8re ligne \"{2}\" attendue)",
     "not a {1} (first line \"{2}\" expected)"},
    {GenreFichierValeurs, "fichier de valeurs Kalvix", "Kalvix values file"},
    {GenreFichierConfiguration, "fichier de configuration Kalvix", "Kalvix configuration file"},
    {FichierVide, "fichier vide", "empty file"},
    {ValeurDejaDefinie,
     "valeur '{1}' d\xE9j\xE0 d\xE9"
     "finie ligne {2}",
     "value '{1}' already set on line {2}"},
    {AutresLignesEndommagees,
     "et {1} autres lignes endommag\xE9"
     "es",
     "damaged lines not shown: {1}"},
    // Configuration and font files.
    {TropGrandPourConfiguration,
     "trop volumineux pour un fichier de configuration ({1} octets ; au plus {2})",
     "too large for a configuration file ({1} bytes; at most {2})"},
    {OuvertureImpossible, "ouverture impossible ({1})", "cannot open ({1})"},
    {PasUnFichierOrdinaire, "ce n'est pas un fichier ordinaire", "not a regular file"},
    {LectureImpossibleCar, "lecture impossible ({1})", "cannot read ({1})"},
    {DoitEtreEntier, "{1} doit \xEAtre un nombre entier", "{1} must be a whole number"},
    {DoitEtreTexte, "{1} doit \xEAtre un texte entre guillemets",
     "{1} must be a text in double quotes"},
    {ChaineAttendueEntierTrouve, "type incorrect (cha\xEEne attendue, entier trouv\xE9)",
     "wrong type (string expected, integer found)"},
    {EntierAttenduChaineTrouvee,
     "type incorrect (entier attendu, cha\xEEne trouv\xE9"
     "e)",
     "wrong type (integer expected, string found)"},
    {AucunParametre, "aucun param\xE8tre de configuration Kalvix",
     "no Kalvix configuration setting"},
    {AutresAnomalies, "(et {1} autres anomalies)", "(faults not shown: {1})"},
    {EnregistrementImpossible, "enregistrement impossible ({1})", "cannot save ({1})"},
    {AucunePolice, "aucune police Kalvix", "no Kalvix font"},
    // The settings store.
    {CleDefaut, "Cl\xE9 '{1}' : {2}", "Key '{1}': {2}"},
    {ValeurNommee, "Valeur '{1}' : {2}", "Value '{1}': {2}"},
    {DefautAvecFichier, "{1} ; fichier '{2}'", "{1}; file '{2}'"},
    {LectureImpossible, "lecture impossible", "cannot read"},
    {MiseDeCoteImpossible,
     "impossible de mettre de c\xF4t\xE9 le fichier endommag\xE9 '{1}' sous le nom '{2}' ({3}) ; "
     "rien n'a \xE9t\xE9 enregistr\xE9",
     "cannot set the damaged file '{1}' aside as '{2}' ({3}); nothing was saved"},
    {AucunDossierParametres,
     "aucun dossier pour les param\xE8tres (ni XDG_CONFIG_HOME ni HOME ne donnent un chemin "
     "absolu)",
     "no folder for the settings (neither XDG_CONFIG_HOME nor HOME gives an absolute path)"},
    {CreationDossierImpossible,
     "cr\xE9"
     "ation impossible du dossier '{1}' ({2})",
     "cannot create folder '{1}' ({2})"},
    {AccesImpossible, "acc\xE8s impossible ({1})", "cannot access ({1})"},
    {TropGrandPourValeurs, "trop volumineux pour un fichier de valeurs ({1} octets)",
     "too large for a values file ({1} bytes)"},
    {EnregistrementImpossibleDans, "enregistrement impossible dans '{1}' ({2})",
     "cannot save to '{1}' ({2})"},
    {AucuneCleOuverte, "aucune cl\xE9 ouverte", "no key open"},
    {AbsenteDeLaCle, "absente de la cl\xE9 '{1}'", "missing from key '{1}'"},
    {Absente, "absente", "missing"},
    {LectureSeule, "lecture seule", "read-only"},
    {EntierAttendu, "type incorrect (entier attendu)", "wrong type (integer expected)"},
    {ChaineAttendue, "type incorrect (cha\xEEne attendue)", "wrong type (string expected)"},
    {ChaineEnPlaceEntierAEcrire,
     "type incorrect (cha\xEEne en place, entier \xE0 \xE9"
     "crire)",
     "wrong type (string stored, integer to write)"},
    {EntierEnPlaceChaineAEcrire,
     "type incorrect (entier en place, cha\xEEne \xE0 \xE9"
     "crire)",
     "wrong type (integer stored, string to write)"},
    {OuvertureOuCreationImpossible,
     "ouverture ou cr\xE9"
     "ation impossible",
     "cannot open or create"},
    {ParametresEndommages,
     "Param\xE8tres enregistr\xE9s endommag\xE9s ; seules les valeurs lisibles ont \xE9t\xE9 "
     "reprises :",
     "Saved settings damaged; only the readable values were kept:"},
    // The work folder.
    {DossierTravailInconnu,
     "Dossier de travail inconnu : ni KALVIX_WORKDIR ni HOME ne sont d\xE9"
     "finis.",
     "Unknown work folder: neither KALVIX_WORKDIR nor HOME is set."},
    {CreationDossierTravailImpossible,
     "Cr\xE9"
     "ation impossible du dossier de travail '{1}' : {2}.",
     "Cannot create the work folder '{1}': {2}."},
    {DossierTravailPasUnDossier, "Le dossier de travail n'en est pas un '{1}' : {2}.",
     "The work folder '{1}' is not a folder: {2}."},
    {CopieExempleImpossible, "Copie impossible de l'exemple asm.bat dans '{1}' : {2}.",
     "Cannot copy the sample asm.bat into '{1}': {2}."},
    // Writing a file whole.
    {CreationFichierImpossible,
     "cr\xE9"
     "ation impossible du fichier '{1}' ({2})",
     "cannot create file '{1}' ({2})"},
    {EcritureFichierImpossible,
     "\xE9"
     "criture impossible dans le fichier '{1}' ({2})",
     "cannot write to file '{1}' ({2})"},
    {EcritureDisqueImpossible,
     "\xE9"
     "criture sur le disque impossible du fichier '{1}' ({2})",
     "cannot flush file '{1}' to disk ({2})"},
    {FermetureFichierImpossible, "fermeture impossible du fichier '{1}' ({2})",
     "cannot close file '{1}' ({2})"},
    {RemplacementFichierImpossible,
     "remplacement impossible de '{1}' ({2}) par le fichier '{3}' ({4})",
     "cannot replace '{1}' ({2}) with file '{3}' ({4})"},
    // Fonts.
    {PoliceSansVersion, "police illisible (version absente)", "unreadable font (no version)"},
    {PoliceVersionInconnue, "police d'une version inconnue ({1})",
     "font of an unknown version ({1})"},
    {PoliceNombreChiffres, "police illisible ({1} chiffres au lieu de {2})",
     "unreadable font ({1} digits instead of {2})"},
    {PoliceRangeeIllisible,
     "police illisible (glyphe '{1}', rang\xE9"
     "e {2} : '{3}' n'est pas une rang\xE9"
     "e de 5 points)",
     "unreadable font (glyph '{1}', row {2}: '{3}' is not a row of 5 dots)"},
    {PoliceTropLongue,
     "Police trop longue : sa table de caract\xE8res d\xE9passe l'adresse $0FF de {1} lignes ({2} "
     "lignes pour {3} au plus). Simplifiez ou rapprochez des glyphes pour qu'ils partagent des "
     "lignes.",
     "Font too long: its character table goes {1} lines past address $0FF ({2} lines for {3} at "
     "most). Simplify glyphs, or make them alike so that they share lines."},
    {PoliceTropLongueUneLigne,
     "Police trop longue : sa table de caract\xE8res d\xE9passe l'adresse $0FF de {1} ligne ({2} "
     "lignes pour {3} au plus). Simplifiez ou rapprochez des glyphes pour qu'ils partagent des "
     "lignes.",
     "Font too long: its character table goes {1} line past address $0FF ({2} lines for {3} at "
     "most). Simplify glyphs, or make them alike so that they share lines."},
    // The generator.
    {SourceNonCreee,
     "Impossible de cr\xE9"
     "er le fichier ASM ; disque plein ou verrouill\xE9 ?",
     "Cannot create the ASM file; disk full or locked?"},
    {LegendeSourceNonCreee,
     " Erreur de cr\xE9"
     "ation du fichier ASM :",
     " Error creating the ASM file:"},
    {SourceAssemblee,
     "Le fichier ASM a \xE9t\xE9 cr\xE9\xE9 et assembl\xE9 : 'Kalvix.HEX' est disponible.",
     "The ASM file was created and assembled: 'Kalvix.HEX' is ready."},
    {LegendeSourceAssemblee,
     " Cr\xE9"
     "ation et assemblage du fichier 'Kalvix.ASM' :",
     " Creating and assembling 'Kalvix.ASM':"},
};

constexpr bool DansLOrdre() {
    for (std::size_t i = 0; i < std::size(kEntrees); ++i)
        if (static_cast<std::size_t>(kEntrees[i].message) != i) return false;
    return true;
}
static_assert(DansLOrdre(), "the table follows the order of Message");
static_assert(std::size(kEntrees) == static_cast<std::size_t>(Fin), "one entry per message");

}  // namespace

std::span<const EntreeCatalogue> Catalogue() { return kEntrees; }

std::string Texte(Langue langue, Message message, std::initializer_list<std::string_view> valeurs) {
    const EntreeCatalogue& entree = kEntrees[static_cast<std::size_t>(message)];
    const std::string_view modele = langue == Langue::Anglais ? entree.anglais : entree.francais;
    std::string texte;
    texte.reserve(modele.size());
    for (std::size_t i = 0; i < modele.size(); ++i) {
        // "{N}", N from 1 to 9, one of the values.
        if (modele[i] == '{' && i + 2 < modele.size() && modele[i + 2] == '}' &&
            modele[i + 1] >= '1' && modele[i + 1] <= '9') {
            const std::size_t rang = static_cast<std::size_t>(modele[i + 1] - '1');
            if (rang < valeurs.size()) texte += valeurs.begin()[rang];
            i += 2;
            continue;
        }
        texte += modele[i];
    }
    return texte;
}

std::string Texte(Message message, std::initializer_list<std::string_view> valeurs) {
    return Texte(LangueProgramme(), message, valeurs);
}

}  // namespace kalvix
