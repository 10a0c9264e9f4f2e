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
