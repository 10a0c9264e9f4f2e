/*
 * Holds the program's messages in French and English and turns a message number plus a few values
 * into finished text. The number is used directly as an index into kEntrees, and two compile-time
 * checks keep the table and the Message enumeration in step so that no search is needed. Texte
 * picks one language's template and replaces its numbered markers; the shorter overload asks for
 * the program's current language first. Some French strings are cut after an accent because a \x
 * escape swallows every hexadecimal digit that follows: "\xE9" and "e" must stay separate
 * literals.
 */
#include "langue/Catalogue.h"

#include <array>
#include <cstddef>

namespace kalvix {
namespace {

using enum Message;

// French in Windows-1252 bytes, English in plain ASCII.
constexpr EntreeCatalogue kEntrees[] = {
    // The assembler, the emulated board and the live chain.
    // assembleur/: the built-in assembler's errors.
    {AsmLigne, "ligne {1} : {2}", "line {1}: {2}"},
    {AsmLigneMacro,
     "ligne {1} : {2} (dans la macro {3} appel\xE9"
     "e ligne {4})",
     "line {1}: {2} (in macro {3} called at line {4})"},
    {AsmSourceTropGrande, "source trop grande : {1} octets (au plus {2})",
     "source too large: {1} bytes (at most {2})"},
    {AsmEndmManquant, "ENDM manquant pour la macro {1}", "ENDM missing for macro {1}"},
    {AsmEndcManquant, "ENDC manquant pour ce CBLOCK", "ENDC missing for this CBLOCK"},
    {AsmEndManquant, "END manquant \xE0 la fin de la source",
     "END missing at the end of the source"},
    {AsmTropDeLignes, "trop de lignes \xE0 assembler (plus de {1}, appels de macros compris)",
     "too many lines to assemble (more than {1}, macro calls included)"},
    {AsmSourceTropLongue,
     "source trop longue \xE0 assembler (plus de {1} mots, appels de macros compris)",
     "source too long to assemble (more than {1} words, macro calls included)"},
    {AsmMacroDansMacro, "MACRO dans une macro", "MACRO inside a macro"},
    {AsmEtiquetteAttendue, "\xE9tiquette attendue en colonne 1 \xE0 la place de {1}",
     "label expected in column 1 instead of {1}"},
    {AsmBlancEtiquette, "blanc entre l'\xE9tiquette {1} et ':'", "blank between label {1} and ':'"},
    {AsmEtiquetteHorsColonne1, "\xE9tiquette hors de la colonne 1 : {1}",
     "label outside column 1: {1}"},
    {AsmInstructionAttendue, "instruction attendue \xE0 la place de {1}",
     "instruction expected instead of {1}"},
    {AsmEtiquetteInterdite, "\xE9tiquette {1} interdite devant {2}",
     "label {1} not allowed before {2}"},
    {AsmEquSansNom, "EQU sans nom de symbole en colonne 1",
     "EQU without a symbol name in column 1"},
    {AsmTexteApresEnd, "texte inattendu apr\xE8s END : {1}", "unexpected text after END: {1}"},
    {AsmEndDansMacro, "END dans une macro", "END inside a macro"},
    {AsmEndcSansCblock, "ENDC sans CBLOCK", "ENDC without CBLOCK"},
    {AsmProcessorSansNom, "PROCESSOR attend le nom du PIC", "PROCESSOR expects the PIC's name"},
    {AsmMacroSansNom, "MACRO sans nom : le nom de la macro se met en colonne 1",
     "MACRO without a name: the macro's name goes in column 1"},
    {AsmEndmSansMacro, "ENDM sans MACRO", "ENDM without MACRO"},
    {AsmLocalHorsMacro, "LOCAL hors d'une macro", "LOCAL outside a macro"},
    {AsmDirectiveInconnue, "directive non prise en charge : {1}", "unsupported directive: {1}"},
    {AsmMnemoniqueRaccourci,
     "instruction sp\xE9"
     "ciale non prise en charge : {1} (seules les 35 instructions du PIC16F84 le sont)",
     "unsupported pseudo-instruction: {1} (only the 35 instructions of the PIC16F84 are)"},
    {AsmInstructionInconnue, "instruction inconnue : {1}", "unknown instruction: {1}"},
    {AsmProcesseurInconnu,
     "processeur non pris en charge : {1} (cet assembleur ne conna\xEEt que le PIC16F84)",
     "unsupported processor: {1} (this assembler only knows the PIC16F84)"},
    {AsmProcesseurRedefini,
     "processeur d\xE9j\xE0 d\xE9"
     "fini : {1} (d\xE9j\xE0 {2} ligne {3})",
     "processor already defined: {1} (already {2} at line {3})"},
    {AsmCblockOuvertMacro,
     "ENDC manquant pour le CBLOCK de la ligne {1} avant la fin de la macro {2}",
     "ENDC missing for the CBLOCK of line {1} before the end of macro {2}"},
    {AsmNombreDefine,
     "nombre ambigu : {1} ({2} y est le nom d'un #define, que gpasm remplace par son texte ; "
     "\xE9"
     "crire ce nombre sous la forme H'..')",
     "ambiguous number: {1} ({2} in it is the name of a #define, which gpasm replaces with its "
     "text; write this number as H'..')"},
    {AsmNombreParametre,
     "nombre ambigu : {1} ({2} y est un nom de la macro, que gpasm remplace ; \xE9"
     "crire ce nombre sous la forme H'..')",
     "ambiguous number: {1} ({2} in it is a name of the macro, which gpasm replaces; write this "
     "number as H'..')"},
    {AsmOptionList, "option de LIST non prise en charge : {1}", "unsupported LIST option: {1}"},
    {AsmTexteApresEndc, "texte inattendu apr\xE8s ENDC : {1}", "unexpected text after ENDC: {1}"},
    {AsmNomVariableAttendu,
     "nom de variable attendu dans le CBLOCK de la ligne {1} \xE0 la place de {2} (ENDC manquant "
     "?)",
     "variable name expected in the CBLOCK of line {1} instead of {2} (ENDC missing?)"},
    {AsmRien, "rien", "nothing"},
    {AsmIncrementAttendu, "incr\xE9ment attendu apr\xE8s {1}", "increment expected after {1}"},
    {AsmNomApresDefine, "nom attendu apr\xE8s #define", "name expected after #define"},
    {AsmDefineParametres, "#define \xE0 param\xE8tres non pris en charge : {1}",
     "#define with parameters not supported: {1}"},
    {AsmDefineDouble,
     "#define en double : {1} (d\xE9j\xE0 d\xE9"
     "fini ligne {2})",
     "#define given twice: {1} (already defined at line {2})"},
    {AsmDefinesTropProfonds,
     "#define imbriqu\xE9s trop profond\xE9ment (plus de {1} niveaux) : {2}",
     "#define nested too deep (more than {1} levels): {2}"},
    {AsmLigneTropLongueDefines,
     "ligne trop longue une fois les #define remplac\xE9s (plus de {1} mots mis en place)",
     "line too long once the #define names are replaced (more than {1} words put in)"},
    {AsmNomMacroReserve, "nom de macro r\xE9serv\xE9 : {1}", "reserved macro name: {1}"},
    {AsmMacroDouble,
     "macro d\xE9"
     "finie deux fois : {1} (d\xE9j\xE0 ligne {2})",
     "macro defined twice: {1} (already at line {2})"},
    {AsmParametreAttendu, "nom de param\xE8tre attendu pour la macro {1} \xE0 la place de {2}",
     "parameter name expected for macro {1} instead of {2}"},
    {AsmTexteAutourEndm, "texte inattendu autour de ENDM", "unexpected text around ENDM"},
    {AsmMacroDansDefinition,
     "MACRO dans la d\xE9"
     "finition de la macro {1} (ENDM manquant ?)",
     "MACRO inside the definition of macro {1} (ENDM missing?)"},
    {AsmEtiquetteDevantLocal, "\xE9tiquette interdite devant LOCAL",
     "label not allowed before LOCAL"},
    {AsmNomApresLocal, "nom attendu apr\xE8s LOCAL", "name expected after LOCAL"},
    {AsmMacrosTropProfondes,
     "macros appel\xE9"
     "es trop profond\xE9ment (plus de {1} niveaux) : {2}",
     "macros called too deep (more than {1} levels): {2}"},
    {AsmArgumentManquant, "argument manquant pour la macro {1} : {2} attendu(s), {3} donn\xE9(s)",
     "missing argument for macro {1}: {2} expected, {3} given"},
    {AsmTropDArguments, "trop d'arguments pour la macro {1} : {2} attendu(s), {3} donn\xE9(s)",
     "too many arguments for macro {1}: {2} expected, {3} given"},
    {AsmArgumentVide, "argument vide pour la macro {1}", "empty argument for macro {1}"},
    {AsmNomReserve, "nom r\xE9serv\xE9 en colonne 1 : {1}", "reserved name in column 1: {1}"},
    {AsmLigneTropLongueMacro,
     "ligne trop longue une fois les arguments de la macro {1} remplac\xE9s (plus de {2} mots mis "
     "en place)",
     "line too long once the arguments of macro {1} are replaced (more than {2} words put in)"},
    {AsmNomDoubleMacro, "nom en double dans la macro {1} : {2}",
     "name given twice in macro {1}: {2}"},
    {AsmOperandeVide, "op\xE9rande vide", "empty operand"},
    {AsmOperateurInconnu, "op\xE9rateur non pris en charge : {1}", "unsupported operator: {1}"},
    {AsmParentheseEnTrop, "parenth\xE8se fermante en trop", "one closing parenthesis too many"},
    {AsmTexteApresExpression, "texte inattendu apr\xE8s l'expression {1} : {2}",
     "unexpected text after the expression {1}: {2}"},
    {AsmExpressionIncomplete, "expression incompl\xE8te : {1}", "incomplete expression: {1}"},
    {AsmDeuxOperateurs, "deux op\xE9rateurs se suivent : {1}", "two operators in a row: {1}"},
    {AsmSymboleNonDefini,
     "symbole non d\xE9"
     "fini : {1}",
     "undefined symbol: {1}"},
    {AsmParenthesesTropProfondes,
     "parenth\xE8ses imbriqu\xE9"
     "es trop profond\xE9ment",
     "parentheses nested too deep"},
    {AsmParentheseManquante, "parenth\xE8se fermante manquante : {1}",
     "closing parenthesis missing: {1}"},
    {AsmValeurAttendue, "valeur attendue \xE0 la place de {1}", "value expected instead of {1}"},
    {AsmChaine, "texte entre guillemets non pris en charge : {1}",
     "text in double quotes not supported: {1}"},
    {AsmSymboleDouble,
     "symbole d\xE9"
     "fini deux fois : {1} (d\xE9j\xE0 ligne {2})",
     "symbol defined twice: {1} (already at line {2})"},
    {AsmHorsMemoire, "adresse {1} hors de la m\xE9moire programme du PIC16F84 (0x000 \xE0 0x3FF)",
     "address {1} outside the program memory of the PIC16F84 (0x000 to 0x3FF)"},
    {AsmAdresseOccupee,
     "l'adresse {1} est d\xE9j\xE0 occup\xE9"
     "e (ligne {2})",
     "address {1} is already taken (line {2})"},
    {AsmConfigDeuxFois, "__CONFIG donn\xE9 deux fois (d\xE9j\xE0 ligne {1})",
     "__CONFIG given twice (already at line {1})"},
    {AsmSansOperande, "{1} ne prend pas d'op\xE9rande ({2} donn\xE9(s))",
     "{1} takes no operand ({2} given)"},
    {AsmNombreOperandes,
     "nombre d'op\xE9randes incorrect pour {1} : {2} attendu(s), {3} donn\xE9(s)",
     "wrong number of operands for {1}: {2} expected, {3} given"},
    {AsmAttenduRegistreDestination, "1 ou 2 (un registre, puis W ou F)",
     "1 or 2 (a register, then W or F)"},
    {AsmAttenduRegistre, "1 (un registre)", "1 (a register)"},
    {AsmAttenduBit, "2 (un registre et un num\xE9ro de bit)", "2 (a register and a bit number)"},
    {AsmAttenduValeur, "1 (une valeur)", "1 (a value)"},
    {AsmAttenduAdresse, "1 (une adresse)", "1 (an address)"},
    {AsmNombreMalForme, "nombre mal form\xE9 : {1}", "malformed number: {1}"},
    {AsmApostropheApres, "apostrophe inattendue apr\xE8s {1}", "unexpected quote after {1}"},
    {AsmApostropheManquante, "apostrophe fermante manquante : {1}", "closing quote missing: {1}"},
    {AsmGuillemetManquant, "guillemet fermant manquant : {1}", "closing double quote missing: {1}"},
    {AsmApostropheInattendue,
     "apostrophe inattendue (les constantes caract\xE8re ne sont pas prises en charge)",
     "unexpected quote (character constants are not supported)"},
    {AsmCaractereInattendu, "caract\xE8re inattendu : {1}", "unexpected character: {1}"},
    {AsmOctet, "octet {1}", "byte {1}"},
    // emulation/LecteurHex.cpp: a HEX file that cannot be read.
    {HexLigne, "ligne {1} : {2}", "line {1}: {2}"},
    {HexChiffresImpairs,
     "nombre impair de chiffres hexad\xE9"
     "cimaux.",
     "odd number of hexadecimal digits."},
    {HexCaractere,
     "caract\xE8re non hexad\xE9"
     "cimal en colonne {1}.",
     "non-hexadecimal character in column {1}."},
    {HexDeuxPoints, "un enregistrement doit commencer par ':'.", "a record must start with ':'."},
    {HexTropCourt, "enregistrement trop court.", "record too short."},
    {HexLongueur,
     "la longueur annonc\xE9"
     "e ({1} octets) ne correspond pas au contenu ({2} octets).",
     "the stated length ({1} bytes) does not match the contents ({2} bytes)."},
    {HexSomme, "somme de contr\xF4le incorrecte (lue {1}, attendue {2}).",
     "wrong checksum (read {1}, expected {2})."},
    {HexFinMalFormee, "enregistrement de fin mal form\xE9.", "malformed end-of-file record."},
    {HexAdresseEtendue, "enregistrement d'adresse \xE9tendue mal form\xE9.",
     "malformed extended address record."},
    {HexTypeInconnu, "type d'enregistrement {1} inconnu pour un PIC16F84.",
     "record type {1} unknown for a PIC16F84."},
    {HexEepromPoidsFort, "octet de poids fort non nul pour l'EEPROM \xE0 l'adresse {1}.",
     "non-zero high byte for the EEPROM at address {1}."},
    {HexAdresseInexistante,
     "l'adresse {1} n'existe pas dans un PIC16F84 (fichier pour un autre composant ?).",
     "address {1} does not exist in a PIC16F84 (a file for another chip?)."},
    {HexMot14Bits, "le mot \xE0 l'adresse {1} d\xE9passe 14 bits.",
     "the word at address {1} is wider than 14 bits."},
    {HexApresFin,
     "donn\xE9"
     "es apr\xE8s l'enregistrement de fin.",
     "data after the end-of-file record."},
    {HexTronque, "fichier tronqu\xE9 : l'enregistrement de fin (:00000001FF) manque.",
     "truncated file: the end-of-file record (:00000001FF) is missing."},
    {HexAbsent,
     "Le fichier {1} n'existe pas dans le dossier {2} : g\xE9n\xE9rez et assemblez d'abord le "
     "programme.",
     "The file {1} does not exist in the folder {2}: generate and assemble the program first."},
    {HexPasOrdinaire, "{1} n'est pas un fichier ordinaire.", "{1} is not a regular file."},
    {HexTropGrand,
     "{1} est trop grand ({2} octets) pour \xEAtre l'image d'un PIC16F84, qui tient en {3} octets "
     "au plus.",
     "{1} is too large ({2} bytes) to be the image of a PIC16F84, which takes {3} bytes at most."},
    {HexIllisible, "Le fichier {1} ne peut pas \xEAtre lu.", "The file {1} cannot be read."},
    // emulation/Pic16F84.cpp: why the emulated PIC stopped.
    {PicArret, "{1} (adresse {2}h, instruction {3}h)", "{1} (address {2}h, instruction {3}h)"},
    {PicChienDeGarde,
     "le chien de garde est activ\xE9 par le mot de configuration : non \xE9mul\xE9",
     "the watchdog is enabled by the configuration word: not emulated"},
    {PicLectureTmr0, "lecture du timer TMR0 : non \xE9mul\xE9", "reading timer TMR0: not emulated"},
    {PicEcritureTmr0,
     "\xE9"
     "criture du timer TMR0 : non \xE9mul\xE9",
     "writing timer TMR0: not emulated"},
    {PicEeprom,
     "acc\xE8s \xE0 l'EEPROM de donn\xE9"
     "es : non \xE9mul\xE9",
     "data EEPROM access: not emulated"},
    {PicInterruptions,
     "interruptions valid\xE9"
     "es : non \xE9mul\xE9"
     "es",
     "interrupts enabled: not emulated"},
    {PicSleep, "instruction SLEEP : le r\xE9veil n'est pas \xE9mul\xE9",
     "SLEEP instruction: waking up is not emulated"},
    {PicMotInconnu, "mot qui n'est pas une instruction du PIC16F84",
     "word that is not a PIC16F84 instruction"},
    // emulation/Carte.cpp
    {CarteDureeCycle,
     "dur\xE9"
     "e de cycle hors de {1} - {2} ns : {3}",
     "cycle time outside {1} - {2} ns: {3}"},
    {CarteCombinaison, "combinaison du s\xE9lecteur hors de 0 - 7 : {1}",
     "selector setting outside 0 - 7: {1}"},
    // emulation/Visibilite.cpp
    {VisibiliteHaut,
     "Le texte d\xE9passe en haut de l'image visible : un t\xE9l\xE9viseur n'en montre pas le haut "
     "(suppression trame).",
     "The text goes past the top of the visible picture: a TV set does not show its top "
     "(field blanking)."},
    {VisibiliteBas,
     "Le texte d\xE9passe en bas de l'image visible : un t\xE9l\xE9viseur n'en montre pas le bas "
     "(suppression trame).",
     "The text goes past the bottom of the visible picture: a TV set does not show its bottom "
     "(field blanking)."},
    {VisibiliteGauche,
     "Le texte d\xE9passe \xE0 gauche de l'image visible : un t\xE9l\xE9viseur n'en montre pas le "
     "d\xE9"
     "but (suppression ligne).",
     "The text goes past the left of the visible picture: a TV set does not show its start "
     "(line blanking)."},
    {VisibiliteDroite,
     "Le texte d\xE9passe \xE0 droite de l'image visible : un t\xE9l\xE9viseur n'en montre pas la "
     "fin (suppression ligne).",
     "The text goes past the right of the visible picture: a TV set does not show its end "
     "(line blanking)."},
    {VisibiliteZoneTitres,
     "Le texte sort de la zone s\xFBre pour les titres (80 % de l'image) : certains "
     "t\xE9l\xE9viseurs le rogneront.",
     "The text leaves the title-safe area (80% of the picture): some TV sets will cut it."},
    {VisibiliteDebordeTrame,
     "Le texte ne tient pas dans une trame : sa fin passe sur la trame suivante, en haut de "
     "l'\xE9"
     "cran, et la carte ne le dessine plus qu'une trame sur deux.",
     "The text does not fit in one field: its end goes on to the next field, at the top of the "
     "screen, and the board draws it only every other field."},
    // direct/AssembleurSource.h, AssembleurGpasm.cpp, AssembleurInterne.cpp
    {NomAssembleur, "l'assembleur", "the assembler"},
    {GpasmIntrouvable, "gpasm introuvable dans le PATH", "gpasm not found in the PATH"},
    {GpasmDossierTemporaire,
     "impossible de cr\xE9"
     "er un dossier temporaire : {1}",
     "cannot create a temporary folder: {1}"},
    {GpasmEcritureSource,
     "impossible d'\xE9"
     "crire la source dans le dossier temporaire",
     "cannot write the source to the temporary folder"},
    {GpasmArrete,
     "gpasm arr\xEAt\xE9 : demande plus r\xE9"
     "cente",
     "gpasm stopped: a newer request came"},
    {GpasmNonLance, "gpasm n'a pas pu \xEAtre lanc\xE9 ({1})", "gpasm could not be started ({1})"},
    {GpasmSansProgramme,
     "gpasm n'a \xE9"
     "crit aucun programme",
     "gpasm wrote no program"},
    {GpasmHexTropGrand,
     "le fichier HEX \xE9"
     "crit par gpasm est trop grand",
     "the HEX file written by gpasm is too large"},
    {GpasmHexIllisible,
     "le fichier HEX \xE9"
     "crit par gpasm n'est pas un fichier lisible",
     "the HEX file written by gpasm is not a readable file"},
    {NomAssembleurInterne, "l'assembleur int\xE9gr\xE9", "the built-in assembler"},
    {NomAssembleurCompare, "{1} (v\xE9rifi\xE9 par {2})", "{1} (checked by {2})"},
    {CompareRefuse, "{1} refuse une source que {2} accepte : {3}",
     "{1} rejects a source that {2} accepts: {3}"},
    {CompareReferenceIllisible,
     "programme de r\xE9"
     "f\xE9rence illisible : {1}",
     "unreadable reference program: {1}"},
    {CompareDifferent, "{1} et {2} diff\xE8rent : {3}", "{1} and {2} differ: {3}"},
    {CompareMot, "le mot ${1} vaut {2} au lieu de {3}", "word ${1} is {2} instead of {3}"},
    {CompareConfiguration, "le mot de configuration vaut {1} au lieu de {2}",
     "the configuration word is {1} instead of {2}"},
    // direct/ChaineDirecte.cpp, TravailleurDirect.cpp
    {DirectGpasmAbsent,
     "gpasm est introuvable : installez le paquet gputils (apt install gputils) pour voir ici la "
     "configuration en cours, ou choisissez la source \xAB Kalvix.HEX du dossier \xBB.",
     "gpasm is not found: install the gputils package (apt install gputils) to see the current "
     "configuration here, or choose the source \"Folder's Kalvix.HEX\"."},
    {DirectEchecAssemblage,
     "L'assemblage de la configuration en cours a \xE9"
     "chou\xE9 : {1}",
     "Assembling the current configuration failed: {1}"},
    {DirectProgrammeIllisible, "Le programme assembl\xE9 est illisible : {1}",
     "The assembled program is unreadable: {1}"},
    {DirectArretPic, "Le PIC \xE9mul\xE9 s'est arr\xEAt\xE9 : {1}",
     "The emulated PIC stopped: {1}"},
    {DirectEchecEmulation,
     "L'\xE9mulation de la configuration en cours a \xE9"
     "chou\xE9 : {1}",
     "Emulating the current configuration failed: {1}"},
    // direct/VerificationMessages.cpp
    {VerifDefilant,
     "Message d\xE9"
     "filant",
     "Scrolling message"},
    {VerifProbleme, "{1} : {2}.", "{1}: {2}."},
    {VerifProblemeConseil, "{1} : {2} ; conseil : {3}.", "{1}: {2}; hint: {3}."},
    {VerifLigne, "{1} : {2}", "{1}: {2}"},
    {VerifLigneUnAutre, "{1} : {2} (et {3} autre message : voir l'aper\xE7u)",
     "{1}: {2} (and {3} other message: see the preview)"},
    {VerifLigneAutres, "{1} : {2} (et {3} autres messages : voir l'aper\xE7u)",
     "{1}: {2} (and {3} other messages: see the preview)"},
    {VerifHaut, "d\xE9passe en haut de l'image visible",
     "goes past the top of the visible picture"},
    {VerifBas, "d\xE9passe en bas de l'image visible",
     "goes past the bottom of the visible picture"},
    {VerifGauche, "d\xE9passe \xE0 gauche de l'image visible",
     "goes past the left of the visible picture"},
    {VerifDroite, "d\xE9passe \xE0 droite de l'image visible",
     "goes past the right of the visible picture"},
    {VerifZoneTitres, "sort de la zone s\xFBre des titres (80 %)",
     "leaves the title-safe area (80%)"},
    {VerifDebordeTrame, "ne tient pas dans une trame (la carte ne le montre qu'une trame sur deux)",
     "does not fit in one field (the board shows it only every other field)"},
    {VerifDebordeTrameDefilant,
     "le texte ne tient pas dans une trame : la carte d\xE9"
     "file deux fois moins vite",
     "the text does not fit in one field: the board scrolls half as fast"},
    {ConseilAucuneVerticale,
     "aucune position verticale ne convient : r\xE9"
     "duisez la hauteur des lettres",
     "no vertical position fits: make the letters smaller"},
    {ConseilVerticaleAuPlus, "position verticale {1} au plus pour la taille {2}",
     "vertical position {1} at most for size {2}"},
    {ConseilVerticaleAuMoins, "position verticale {1} au moins pour la taille {2}",
     "vertical position {1} at least for size {2}"},
    {ConseilHorizontalePlusPetite, "position horizontale plus petite",
     "a smaller horizontal position"},
    {ConseilAucuneHorizontale,
     "aucune position horizontale ne convient : le texte est trop large pour ce r\xE9glage de la "
     "carte",
     "no horizontal position fits: the text is too wide for this setting of the board"},
    {ConseilHorizontaleAuPlus, "position horizontale {1} au plus",
     "horizontal position {1} at most"},
    {ConseilHorizontaleAuMoins, "position horizontale {1} au moins",
     "horizontal position {1} at least"},
    // direct/ConcordanceHex.cpp
    {HexPerime,
     "Kalvix.HEX ne correspond pas \xE0 la configuration en cours (G\xE9n\xE9rer pour le mettre "
     "\xE0 jour)",
     "Kalvix.HEX does not match the current configuration (Generate to update it)"},
    // preview/Apercu.cpp
    {ApercuTaille, "taille {1}", "size {1}"},
    {ApercuVitesse, "{1} car/s", "{1} cps"},

    // The command line.
    {UsageCourt,
     "Usage : kalvix [--langue fr|en] [--depuis-menu] [FICHIER.kalvix]\n"
     "        kalvix [--langue fr|en] --generer FICHIER.kalvix [--dossier DOSSIER]\n"
     "        kalvix [--langue fr|en] --source FICHIER.kalvix\n"
     "        kalvix [--langue fr|en] --hex FICHIER.kalvix\n"
     "        kalvix [--langue fr|en] --aide | --version\n",
     "Usage: kalvix [--langue fr|en] [--depuis-menu] [FILE.kalvix]\n"
     "       kalvix [--langue fr|en] --generate FILE.kalvix [--folder FOLDER]\n"
     "       kalvix [--langue fr|en] --source FILE.kalvix\n"
     "       kalvix [--langue fr|en] --hex FILE.kalvix\n"
     "       kalvix [--langue fr|en] --help | --version\n"},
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
     "crit la source Kalvix.ASM de cette configuration\n"
     "                            sur la sortie standard, sans rien lancer\n"
     "  --hex FICHIER.kalvix      assemble la source Kalvix.ASM de cette configuration\n"
     "                            avec l'assembleur int\xE9gr\xE9 et \xE9"
     "crit le programme\n"
     "                            (Kalvix.hex, Intel HEX) sur la sortie standard,\n"
     "                            sans gpasm ni asm.bat\n"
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
     "  --source FILE.kalvix      writes this configuration's Kalvix.ASM source to\n"
     "                            standard output, without running anything\n"
     "  --hex FILE.kalvix         assembles this configuration's Kalvix.ASM source\n"
     "                            with the built-in assembler and writes the program\n"
     "                            (Kalvix.hex, Intel HEX) to standard output,\n"
     "                            without gpasm or asm.bat\n"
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
     "\"Save the configuration as...\").\n"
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
     "criture impossible {1} sur la sortie standard",
     "cannot write {1} to standard output"},
    {QuoiSource, "de la source", "the source"},
    {QuoiProgramme, "du programme", "the program"},
    {QuoiAide, "de l'aide", "the help"},
    {QuoiVersion, "de la version", "the version"},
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
    {TropGrandPourPolice, "trop volumineux pour un fichier de police ({1} octets ; au plus {2})",
     "too large for a font file ({1} bytes; at most {2})"},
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
    // The recovery copy of a configuration not saved at a close by signal.
    {NomAbsoluAttendu, "nom de fichier absolu attendu", "absolute file name expected"},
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
    {DossierSourceAssemblee, "Dossier : {1}", "Folder: {1}"},
};

// Tells whether each row sits at the index equal to its message's number, which is what lets Texte
// index the table without searching. It is constexpr so that the answer is known while compiling
// and costs nothing at run time. To add a message, put its enumerator and its row at the same
// position in the two lists. Within a row the French text comes before the English one; the check
// looks at the message number only, so an exchange of the two texts would still compile and show
// up as the wrong language.
constexpr bool DansLOrdre() {
    // Walks the rows that exist, not the enumerators. If the first two rows changed places, i = 0
    // would find AsmLigneMacro, whose number is 1, and the result would be false. A new enumerator
    // without a row shifts the numbers after it and fails at the first row behind the gap; a row
    // given twice fails at its second copy.
    for (std::size_t i = 0; i < std::size(kEntrees); ++i)
        if (static_cast<std::size_t>(kEntrees[i].message) != i) return false;
    // Reaching this point proves that the rows are numbered 0, 1, 2 and so on without gap or
    // repetition. It says nothing about enumerators past the last row, which is why the number of
    // rows is checked separately.
    return true;
}
// Without this, a row out of place would make the program show a different message's text, with no
// error at run time.
static_assert(DansLOrdre(), "the table follows the order of Message");
// Covers what the order check cannot see. If the last row, DossierSourceAssemblee, were dropped,
// all the others would still match their index, but the table would have one row fewer than Fin,
// and asking for that message would read past its end. Fin therefore has to stay the last
// enumerator: it is a count, not a message, and has no row. With both checks passed, each number
// from 0 to Fin - 1 has exactly one row.
static_assert(std::size(kEntrees) == static_cast<std::size_t>(Fin), "one entry per message");

}  // namespace

// Gives a read-only view of the whole table without copying it. The array has static storage, so
// the span and the texts stay valid until the program ends. Rows come in the order of Message, so
// position i is message number i. The templates are as stored, with their markers still in place;
// Texte is what fills them.
std::span<const EntreeCatalogue> Catalogue() { return kEntrees; }

std::string Texte(Langue langue, Message message, std::initializer_list<std::string_view> valeurs) {
    // The number is used as an index with no range test, so the caller must pass a real message.
    // Fin equals the number of rows and would point just past the last one. The compile-time
    // checks above guarantee that any number below Fin finds its own row.
    const EntreeCatalogue& entree = kEntrees[static_cast<std::size_t>(message)];
    // English is chosen only for Langue::Anglais; any other value falls back to French. The view
    // points into the static table, so nothing is copied here. Each language has its own template
    // and may place the markers in a different order, since they are found by number and not by
    // position. A marker must have the same meaning in both texts of a row, because the caller
    // passes one list of values whatever the language.
    const std::string_view modele = langue == Langue::Anglais ? entree.anglais : entree.francais;
    std::string texte;
    // Only a first estimate that saves reallocations. The values can make the text longer than its
    // template, in which case the string grows as usual; a marker replaced by a short or empty
    // value makes it shorter.
    texte.reserve(modele.size());
    // Only the template is scanned, never the text already built. A value that itself contains
    // "{2}", such as a piece of the user's source quoted in an error, is therefore shown as it is
    // and not expanded again. The index is advanced inside the body as well, when a marker is
    // skipped. The length is tested before the two bytes after the brace are read, so a brace near
    // the end of a template is copied as plain text. So are "{0}" and "{10}", which do not have
    // the form of a marker.
    for (std::size_t i = 0; i < modele.size(); ++i) {
        // "{N}", N from 1 to 9, one of the values.
        if (modele[i] == '{' && i + 2 < modele.size() && modele[i + 2] == '}' &&
            modele[i + 1] >= '1' && modele[i + 1] <= '9') {
            // Markers count from 1 and values from 0: '1' gives rank 0 and '9' gives rank 8, so a
            // message can use nine values at most. The test above has already limited the
            // character to '1' through '9', so the difference cannot be negative when it is
            // converted to an unsigned type.
            const std::size_t rang = static_cast<std::size_t>(modele[i + 1] - '1');
            if (rang < valeurs.size()) texte += valeurs.begin()[rang];
            // Moves from the opening brace to the closing one, and the loop's own increment then
            // steps past it. In "line {1}: {2}" the first marker starts at index 5; i becomes 7
            // here, and the next turn reads the colon at index 8.
            i += 2;
            continue;
        }
        // Copies a single byte, which is a whole character in both languages, as Windows-1252 and
        // ASCII use one byte for each. Signs placed next to a marker need no escaping: in "word
        // ${1} is {2} instead of {3}" the dollar is copied here and the value follows it, so "3F"
        // is shown as "$3F". A percent sign has no special meaning either, so "80%" is written as
        // such in the table.
        texte += modele[i];
    }
    // The text is returned exactly as the template lays it out, with no line end added. Templates
    // made for direct printing, such as UsageCourt, Aide and Version, carry their own; most error
    // texts have none, so that they can be placed inside another message. In Aide the marker is
    // followed by a single line end, so the value put there must finish with one of its own if a
    // blank line is to separate it from the next paragraph. There is no plural handling: where the
    // wording depends on a number, as with PoliceTropLongueUneLigne and PoliceTropLongue, the
    // caller chooses the message.
    return texte;
}

// The usual form for callers that have no reason to force a language. The values follow the same
// rules as in the full version: they are given in marker order and need to live only until the
// call returns.
std::string Texte(Message message, std::initializer_list<std::string_view> valeurs) {
    // The language is asked for at each call and not kept here, so a later change applies to the
    // next text built. Strings already returned stay in the language they were made in and have to
    // be requested again to change. The list is passed on as it is; copying it does not copy the
    // values, which still belong to the caller.
    return Texte(LangueProgramme(), message, valeurs);
}

}  // namespace kalvix
