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

};

constexpr bool DansLOrdre() {
    for (std::size_t i = 0; i < std::size(kEntrees); ++i)
        if (static_cast<std::size_t>(kEntrees[i].message) != i) return false;
    return true;
}
static_assert(DansLOrdre(), "the table follows the order of Message");
static_assert(std::size(kEntrees) == static_cast<std::size_t>(Fin),
              "one entry per message");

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
