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
    EcritureImpossible,  // {1}: what could not be written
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
