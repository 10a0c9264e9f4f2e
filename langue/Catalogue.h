#pragma once
// The program's own words in both its languages: one table, one entry per
// message, its French text (Windows-1252, as the core handles text) and its
// English one. A value a message names (a file, a line, a status) stands in
// its text as {1}, {2}... and is put in place when the text is asked for.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "langue/Langue.h"

namespace kalvix {

enum class Message {
    // The assembler, the emulated board and the live chain.
    // assembleur/: the built-in assembler's errors.
    AsmLigne,             // {1}: the line, {2}: the error
    AsmLigneMacro,        // {1}: the line, {2}: the error, {3}: the macro, {4}: its call's line
    AsmSourceTropGrande,  // {1}: its size, {2}: the limit
    AsmEndmManquant,      // {1}: the macro
    AsmEndcManquant,
    AsmEndManquant,
    AsmTropDeLignes,      // {1}: the limit
    AsmSourceTropLongue,  // {1}: the limit
    AsmMacroDansMacro,
    AsmEtiquetteAttendue,      // {1}: what stands there
    AsmBlancEtiquette,         // {1}: the label
    AsmEtiquetteHorsColonne1,  // {1}: the label
    AsmInstructionAttendue,    // {1}: what stands there
    AsmEtiquetteInterdite,     // {1}: the label, {2}: the directive
    AsmEquSansNom,
    AsmTexteApresEnd,  // {1}: the text
    AsmEndDansMacro,
    AsmEndcSansCblock,
    AsmProcessorSansNom,
    AsmMacroSansNom,
    AsmEndmSansMacro,
    AsmLocalHorsMacro,
    AsmDirectiveInconnue,    // {1}: the directive
    AsmMnemoniqueRaccourci,  // {1}: the mnemonic
    AsmInstructionInconnue,  // {1}: the word
    AsmProcesseurInconnu,    // {1}: the processor
    AsmProcesseurRedefini,   // {1}: the processor, {2}: the first one, {3}: its line
    AsmCblockOuvertMacro,    // {1}: the CBLOCK's line, {2}: the macro
    AsmNombreDefine,         // {1}: the number, {2}: the #define's name in it
    AsmNombreParametre,      // {1}: the number, {2}: the parameter or local name in it
    AsmOptionList,           // {1}: the option
    AsmTexteApresEndc,       // {1}: the text
    AsmNomVariableAttendu,   // {1}: the CBLOCK's line, {2}: what stands there
    AsmRien,
    AsmIncrementAttendu,  // {1}: the name
    AsmNomApresDefine,
    AsmDefineParametres,        // {1}: the name
    AsmDefineDouble,            // {1}: the name, {2}: the line of the first one
    AsmDefinesTropProfonds,     // {1}: the limit, {2}: the name
    AsmLigneTropLongueDefines,  // {1}: the limit
    AsmNomMacroReserve,         // {1}: the name
    AsmMacroDouble,             // {1}: the name, {2}: the line of the first one
    AsmParametreAttendu,        // {1}: the macro, {2}: what stands there
    AsmTexteAutourEndm,
    AsmMacroDansDefinition,  // {1}: the macro
    AsmEtiquetteDevantLocal,
    AsmNomApresLocal,
    AsmMacrosTropProfondes,   // {1}: the limit, {2}: the macro
    AsmArgumentManquant,      // {1}: the macro, {2}: expected, {3}: given
    AsmTropDArguments,        // {1}: the macro, {2}: expected, {3}: given
    AsmArgumentVide,          // {1}: the macro
    AsmNomReserve,            // {1}: the name
    AsmLigneTropLongueMacro,  // {1}: the macro, {2}: the limit
    AsmNomDoubleMacro,        // {1}: the macro, {2}: the name
    AsmOperandeVide,
    AsmOperateurInconnu,  // {1}: the operator
    AsmParentheseEnTrop,
    AsmTexteApresExpression,  // {1}: the expression, {2}: the text after it
    AsmExpressionIncomplete,  // {1}: the expression
    AsmDeuxOperateurs,        // {1}: the expression
    AsmSymboleNonDefini,      // {1}: the symbol
    AsmParenthesesTropProfondes,
    AsmParentheseManquante,  // {1}: the expression
    AsmValeurAttendue,       // {1}: what stands there
    AsmChaine,               // {1}: the text
    AsmSymboleDouble,        // {1}: the symbol, {2}: the line of the first one
    AsmHorsMemoire,          // {1}: the address
    AsmAdresseOccupee,       // {1}: the address, {2}: the line that took it
    AsmConfigDeuxFois,       // {1}: the line of the first one
    AsmSansOperande,         // {1}: the instruction, {2}: the number given
    AsmNombreOperandes,      // {1}: the instruction, {2}: expected, {3}: given
    AsmAttenduRegistreDestination,
    AsmAttenduRegistre,
    AsmAttenduBit,
    AsmAttenduValeur,
    AsmAttenduAdresse,
    AsmNombreMalForme,       // {1}: the text
    AsmApostropheApres,      // {1}: the text before it
    AsmApostropheManquante,  // {1}: the text
    AsmGuillemetManquant,    // {1}: the text
    AsmApostropheInattendue,
    AsmCaractereInattendu,  // {1}: the character
    AsmOctet,               // {1}: its value
    // emulation/LecteurHex.cpp: a HEX file that cannot be read.
    HexLigne,  // {1}: the line, {2}: the error
    HexChiffresImpairs,
    HexCaractere,  // {1}: the column
    HexDeuxPoints,
    HexTropCourt,
    HexLongueur,  // {1}: the stated length, {2}: the real one
    HexSomme,     // {1}: read, {2}: expected
    HexFinMalFormee,
    HexAdresseEtendue,
    HexTypeInconnu,         // {1}: the type
    HexEepromPoidsFort,     // {1}: the address
    HexAdresseInexistante,  // {1}: the address
    HexMot14Bits,           // {1}: the address
    HexApresFin,
    HexTronque,
    HexAbsent,        // {1}: the file, {2}: its folder
    HexPasOrdinaire,  // {1}: the file
    HexTropGrand,     // {1}: the file, {2}: its size, {3}: the limit
    HexIllisible,     // {1}: the file
    // emulation/Pic16F84.cpp: why the emulated PIC stopped.
    PicArret,  // {1}: the reason, {2}: the address, {3}: the word
    PicChienDeGarde,
    PicLectureTmr0,
    PicEcritureTmr0,
    PicEeprom,
    PicInterruptions,
    PicSleep,
    PicMotInconnu,
    // emulation/Carte.cpp
    CarteDureeCycle,   // {1}: min, {2}: max, {3}: the value
    CarteCombinaison,  // {1}: the value
    // emulation/Visibilite.cpp
    VisibiliteHaut,
    VisibiliteBas,
    VisibiliteGauche,
    VisibiliteDroite,
    VisibiliteZoneTitres,
    VisibiliteDebordeTrame,
    // direct/AssembleurSource.h, AssembleurGpasm.cpp, AssembleurInterne.cpp
    NomAssembleur,
    GpasmIntrouvable,
    GpasmDossierTemporaire,  // {1}: why
    GpasmEcritureSource,
    GpasmArrete,
    GpasmNonLance,  // {1}: the program
    GpasmSansProgramme,
    GpasmHexTropGrand,
    GpasmHexIllisible,
    NomAssembleurInterne,
    NomAssembleurCompare,       // {1}: the built-in one, {2}: the reference
    CompareRefuse,              // {1}: the one that refuses, {2}: the other one, {3}: its message
    CompareReferenceIllisible,  // {1}: why
    CompareDifferent,           // {1}, {2}: the assemblers, {3}: the first difference
    CompareMot,                 // {1}: the address, {2}: the word, {3}: the reference's
    CompareConfiguration,       // {1}: the word, {2}: the reference's
    // direct/ChaineDirecte.cpp, TravailleurDirect.cpp
    DirectGpasmAbsent,
    DirectEchecAssemblage,     // {1}: the assembler's messages
    DirectProgrammeIllisible,  // {1}: why
    DirectArretPic,            // {1}: why
    DirectEchecEmulation,      // {1}: why
    // direct/VerificationMessages.cpp
    VerifDefilant,
    VerifProbleme,         // {1}: the message, {2}: the warnings
    VerifProblemeConseil,  // {1}: the message, {2}: the warnings, {3}: the hints
    VerifLigne,            // {1}: the message, {2}: its first warning
    VerifLigneUnAutre,     // {1}, {2}: as above, {3}: 1
    VerifLigneAutres,      // {1}, {2}: as above, {3}: how many more
    VerifHaut,
    VerifBas,
    VerifGauche,
    VerifDroite,
    VerifZoneTitres,
    VerifDebordeTrame,
    VerifDebordeTrameDefilant,
    ConseilAucuneVerticale,
    ConseilVerticaleAuPlus,   // {1}: the position, {2}: the size
    ConseilVerticaleAuMoins,  // {1}: the position, {2}: the size
    ConseilHorizontalePlusPetite,
    ConseilAucuneHorizontale,
    ConseilHorizontaleAuPlus,   // {1}: the position
    ConseilHorizontaleAuMoins,  // {1}: the position
    // direct/ConcordanceHex.cpp
    HexPerime,
    // preview/Apercu.cpp
    ApercuTaille,   // {1}: the size
    ApercuVitesse,  // {1}: the speed

    // The command line.
    UsageCourt,
    Aide,  // {1}: the usage
    Version,
    RenvoiAide,
    PrefixeErreur,  // {1}: the message
    UneSeuleCommande,
    OptionAttendFichier,   // {1}: the option
    OptionAttendDossier,   // {1}: the option
    OptionDonneeDeuxFois,  // {1}: the option
    OptionAttendLangue,    // {1}: the option
    LangueInconnue,        // {1}: the value given
    OptionInconnue,        // {1}: the option
    ArgumentInattendu,     // {1}: the argument
    DossierSansGenerer,
    DepuisMenuSansFenetre,
    EcritureImpossible,  // {1}: what could not be written, with its "de" ("du programme")
    QuoiSource,
    QuoiProgramme,
    QuoiAide,
    QuoiVersion,
    DossierInutilisable,  // {1}: the folder, {2}: why
    PasUnDossier,
    Introuvable,
    NomTropLong,
    AssemblageImpossible,  // {1}: the assembler's message
    // The window program could not be started.
    FenetreImpossible,       // {1}: why
    EmplacementInconnu,      // {1}: the system's message
    ProgrammeFenetreEchec,   // {1}: the program, {2}: the system's message
    ProgrammeFenetreAbsent,  // {1}: the program
    // --generer's last line when no new Kalvix.HEX came out.
    SansHex,  // {1}: the step that failed
    SansHexEcriture,
    SansHexSourceAbsente,
    SansHexArrete,
    SansHexShell,
    SansHexSansScript,
    SansHexSignal,  // {1}: the signal
    SansHexStatut,  // {1}: the exit status
    SansHexSansFichier,

    // Configuration files, the settings store, fonts and the generator.

    // Values files (the store's and configuration files' common form).
    FichierDefaut,          // {1}: the file, {2}: the fault
    FichierLigneDefaut,     // {1}: the file, {2}: the line, {3}: the fault
    ValeurDefaut,           // {1}: the value's name, {2}: the fault
    GuillemetOuvrantAvant,  // {1}: what should follow
    GuillemetFermantApres,  // {1}: what is not closed
    HexSansDeuxChiffres,    // {1}: where
    EchappementInconnu,     // {1}: where
    QuoiNom,
    QuoiChaine,
    ChiffresApresEntier,
    EntierHorsLimites,
    EgalApresNom,
    ValeurApresEgal,
    CaracteresEnTrop,
    VersionFormatInconnue,  // {1}: the version read, {2}: the version known
    PasUnFichierDe,         // {1}: the kind of file, {2}: the expected first line
    GenreFichierValeurs,
    GenreFichierConfiguration,
    FichierVide,
    ValeurDejaDefinie,        // {1}: the value's name, {2}: its first line
    AutresLignesEndommagees,  // {1}: how many
    // Configuration and font files.
    TropGrandPourConfiguration,  // {1}: the size, {2}: the limit
    TropGrandPourPolice,         // {1}: the size, {2}: the limit
    OuvertureImpossible,         // {1}: the system's message
    PasUnFichierOrdinaire,
    LectureImpossibleCar,  // {1}: the system's message
    DoitEtreEntier,        // {1}: the value's name
    DoitEtreTexte,         // {1}: the value's name
    ChaineAttendueEntierTrouve,
    EntierAttenduChaineTrouvee,
    AucunParametre,
    AutresAnomalies,           // {1}: how many
    EnregistrementImpossible,  // {1}: why
    AucunePolice,
    // The settings store.
    CleDefaut,          // {1}: the key, {2}: the fault
    ValeurNommee,       // {1}: the value's name, {2}: the fault
    DefautAvecFichier,  // {1}: the fault, {2}: the file to mend
    LectureImpossible,
    MiseDeCoteImpossible,  // {1}: the damaged file, {2}: its copy, {3}: the system's message
    AucunDossierParametres,
    CreationDossierImpossible,     // {1}: the folder, {2}: the system's message
    AccesImpossible,               // {1}: the system's message
    TropGrandPourValeurs,          // {1}: the size
    EnregistrementImpossibleDans,  // {1}: the file, {2}: why
    AucuneCleOuverte,
    AbsenteDeLaCle,  // {1}: the key
    Absente,
    LectureSeule,
    EntierAttendu,
    ChaineAttendue,
    ChaineEnPlaceEntierAEcrire,
    EntierEnPlaceChaineAEcrire,
    OuvertureOuCreationImpossible,
    ParametresEndommages,
    // The recovery copy of a configuration not saved at a close by signal.
    NomAbsoluAttendu,
    // The work folder.
    DossierTravailInconnu,
    CreationDossierTravailImpossible,  // {1}: the folder, {2}: the system's message
    DossierTravailPasUnDossier,        // {1}: the folder, {2}: the system's message
    CopieExempleImpossible,            // {1}: the folder, {2}: the system's message
    // Writing a file whole.
    CreationFichierImpossible,      // {1}: the file, {2}: the system's message
    EcritureFichierImpossible,      // {1}: the file, {2}: the system's message
    EcritureDisqueImpossible,       // {1}: the file, {2}: the system's message
    FermetureFichierImpossible,     // {1}: the file, {2}: the system's message
    RemplacementFichierImpossible,  // {1}: the target, {3}: the file, {2} and {4}: why
    // Fonts.
    PoliceSansVersion,
    PoliceVersionInconnue,     // {1}: the version read
    PoliceNombreChiffres,      // {1}: the digits read, {2}: the digits expected
    PoliceRangeeIllisible,     // {1}: the glyph, {2}: the row, {3}: the digits
    PoliceTropLongue,          // {1}: lines too many, {2}: the lines, {3}: the most
    PoliceTropLongueUneLigne,  // {1}: 1, {2}: the lines, {3}: the most
    // The generator.
    SourceNonCreee,
    LegendeSourceNonCreee,
    SourceAssemblee,
    LegendeSourceAssemblee,
    DossierSourceAssemblee,  // {1}: the folder, under the success box's text

    Fin,  // not a message: the number of them
};

struct EntreeCatalogue {
    Message message;
    const char* francais;
    const char* anglais;
};

// Every entry, in the order of Message.
std::span<const EntreeCatalogue> Catalogue();

// The text of `message` in `langue`, its {N} replaced by the N-th of
// `valeurs` (taken as they are: a value holding "{2}" stays as it is).
std::string Texte(Langue langue, Message message,
                  std::initializer_list<std::string_view> valeurs = {});

// The same in the program's language.
std::string Texte(Message message, std::initializer_list<std::string_view> valeurs = {});

}  // namespace kalvix
