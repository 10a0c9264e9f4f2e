/*
 * Runs the script through /bin/sh and keeps the result in dernier_, in one of two ways fixed at
 * construction. Towards a terminal, it simply executes the command. Otherwise it routes the output
 * through a decoder to a console window, keeps the windows painting during the wait, and compares
 * Kalvix.HEX before and after the run to tell whether a new one was produced.
 */
#include "ui/InterpreteurAssemblage.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QWidget>
#include <optional>
#include <string>
#include <system_error>

#include "generator/Assembleur.h"
#include "ui/ConsoleAssemblage.h"
#include "ui/DecodageSortie.h"

namespace kalvix {

namespace {

// What tells one Kalvix.HEX from another without reading it.
struct EtatHex {
    std::filesystem::file_time_type date;
    std::uintmax_t taille = 0;
    bool operator==(const EtatHex&) const = default;
};

// Gives no value when the path is not a regular file or when its date or size cannot be read, so
// callers treat these cases alike.
std::optional<EtatHex> LireEtatHex(const std::filesystem::path& chemin) {
    std::error_code erreur;
    if (!std::filesystem::is_regular_file(chemin, erreur)) return std::nullopt;
    EtatHex etat;
    etat.date = std::filesystem::last_write_time(chemin, erreur);
    if (erreur) return std::nullopt;
    etat.taille = std::filesystem::file_size(chemin, erreur);
    if (erreur) return std::nullopt;
    return etat;
}

}  // namespace

bool TerminalAttache() { return isatty(STDERR_FILENO) == 1; }

InterpreteurAssemblage::InterpreteurAssemblage(QWidget* proprietaire, bool versTerminal)
    : proprietaire_(proprietaire), versTerminal_(versTerminal) {}

ConsoleAssemblage* InterpreteurAssemblage::Console(QWidget* proprietaire) {
    // Searched among the direct children at each call instead of being remembered, so a console
    // that has been destroyed is simply not found and a new one is made.
    return proprietaire->findChild<ConsoleAssemblage*>(QString(), Qt::FindDirectChildrenOnly);
}

void InterpreteurAssemblage::ExecuterEtAttendre(const std::filesystem::path& dossier,
                                                std::string_view nomScript) {
    // The script name is an argument of its own, not text for the shell to parse, so spaces in it
    // need no quoting.
    const std::vector<std::string> commande = {"/bin/sh", std::string(nomScript)};
    OptionsExecution options;
    options.dossier = dossier;
    if (versTerminal_) {
        dernier_ = Executer(commande, options);
        return;
    }

    ConsoleAssemblage* console = Console(proprietaire_);
    if (console == nullptr) console = new ConsoleAssemblage(proprietaire_);
    console->Commencer();
    // Lets the console appear in its starting state before the script runs.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    // Has to be read before the run, since the script may overwrite the file.
    const std::optional<EtatHex> avant = LireEtatHex(dossier / kNomHex);
    DecodeurSortie decodeur;
    options.surSortie = [&](std::string_view octets) {
        console->Ajouter(decodeur.Decoder(octets));
    };
    // The windows paint, but take no input until the script has ended.
    options.pendantAttente = [] {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    // Nobody can answer a script that waits for a key: it reads an empty input.
    options.heriterEntree = false;
    dernier_ = Executer(commande, options);
    console->Ajouter(decodeur.Terminer());

    const std::optional<EtatHex> apres = LireEtatHex(dossier / kNomHex);
    // A file left over from an earlier run does not count: with the same date and size before and
    // after, the result is false. A file that was absent before, or whose date or size changed,
    // gives true.
    const bool hexProduit = apres.has_value() && (!avant.has_value() || *apres != *avant);
    console->Terminer(hexProduit, dernier_.demarre, dernier_.statut);
}

}  // namespace kalvix
