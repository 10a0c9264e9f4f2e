/*
 * Goes through a script's output line by line, extracts the command that the shell reports as not
 * found, and checks it against the names and forms typical of batch files. The first match settles
 * the answer.
 */
#include "processus/ScriptWindows.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace kalvix {

namespace {

std::string Minuscules(std::string_view texte) {
    std::string resultat(texte);
    // The unsigned char parameter matters: tolower is undefined for negative values other than
    // EOF, which bytes above 127 can give.
    std::transform(resultat.begin(), resultat.end(), resultat.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return resultat;
}

// Commands of Windows' interpreter that a Debian system does not have.
bool CommandeWindows(std::string_view commande) {
    // In a file with CRLF line ends the shell takes the '\r' as part of the command, so "pause\r"
    // must lose it to match. A blank line leaves only "\r", which becomes empty and does not
    // count.
    while (!commande.empty() && (commande.back() == '\r' || commande.back() == ' '))
        commande.remove_suffix(1);
    if (commande.empty()) return false;
    // "@echo off", "@rem", labels and "::" comments.
    if (commande.front() == '@' || commande.front() == ':') return true;
    const std::string nom = Minuscules(commande);
    constexpr std::array<std::string_view, 10> kCommandes = {
        "rem", "cls", "pause", "goto", "del", "copy", "ren", "echo.", "setlocal", "endlocal"};
    if (std::find(kCommandes.begin(), kCommandes.end(), nom) != kCommandes.end()) return true;
    return nom.ends_with(".exe") || nom.ends_with(".bat") || nom.ends_with(".cmd");
}

// The command a line of the shell says was not found; empty otherwise.
std::string_view CommandeIntrouvable(std::string_view ligne) {
    for (std::string_view fin :
         {std::string_view(": command not found"), std::string_view(": not found")}) {
        if (!ligne.ends_with(fin)) continue;
        ligne.remove_suffix(fin.size());
        // "<script>: <line>: <command>" or "<script>: line <n>: <command>".
        const std::size_t place = ligne.find(": ");
        if (place == std::string_view::npos) return {};
        // "asm.bat: 1: @echo" becomes "1: @echo" here, then "@echo" once the line number is
        // skipped. A message with no line number, such as "sh: foo: not found", gives an empty
        // result.
        ligne.remove_prefix(place + 2);
        const std::size_t numero = ligne.find(": ");
        if (numero == std::string_view::npos) return {};
        return ligne.substr(numero + 2);
    }
    return {};
}

}  // namespace

bool SortieDeScriptWindows(std::string_view sortie) {
    std::size_t debut = 0;
    while (debut < sortie.size()) {
        std::size_t fin = sortie.find('\n', debut);
        // The last line may lack its '\n'; it is examined all the same.
        if (fin == std::string_view::npos) fin = sortie.size();
        std::string_view ligne = sortie.substr(debut, fin - debut);
        while (!ligne.empty() && ligne.back() == '\r') ligne.remove_suffix(1);
        const std::string_view commande = CommandeIntrouvable(ligne);
        if (!commande.empty() && CommandeWindows(commande)) return true;
        debut = fin + 1;
    }
    return false;
}

}  // namespace kalvix
