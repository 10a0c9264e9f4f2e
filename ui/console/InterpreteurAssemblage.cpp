/*
 * Runs a folder's script through /bin/sh and returns when it has ended, serving Qt events during
 * the wait. A missing script is reported and ends the call early. Otherwise the run takes one of
 * two paths: with a terminal, no console is made; without one, output flows to the console through
 * a callback and its stop request flows back through another. The outcome stays in dernier_, which
 * Arrete() reads afterwards.
 */
#include "ui/console/InterpreteurAssemblage.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QString>
#include <QWidget>
#include <cstdio>
#include <optional>
#include <string>
#include <system_error>

#include "generator/Assembleur.h"
#include "ui/commun/ArretSurSignal.h"
#include "ui/console/ConsoleAssemblage.h"
#include "ui/console/GardeExecution.h"

namespace kalvix {

namespace {

// What tells one Kalvix.HEX from another without reading it.
struct EtatHex {
    // Both fields count in the comparison: a rebuilt file of the same size still differs by its
    // date.
    std::filesystem::file_time_type date;
    std::uintmax_t taille = 0;
    bool operator==(const EtatHex&) const = default;
};

// Empty when the path is absent, is not a regular file or can't be queried. The error_code
// overloads keep a file that vanishes between two calls from throwing.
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

// The windows paint and the console answers, between two slices of output.
void Servir() { QCoreApplication::processEvents(QEventLoop::AllEvents, 10); }

}  // namespace

bool TerminalAttache() { return isatty(STDERR_FILENO) == 1; }

InterpreteurAssemblage::InterpreteurAssemblage(QWidget* proprietaire, bool versTerminal,
                                               PreferencesProgramme* preferences)
    : exemple(ConsoleAssemblage::ExempleInstalle()),
      proprietaire_(proprietaire),
      versTerminal_(versTerminal),
      preferences_(preferences) {}

ConsoleAssemblage* InterpreteurAssemblage::Console(QWidget* proprietaire) {
    // The console is looked up among the owner's children at each run instead of being kept in a
    // member, so no pointer to a deleted window can remain.
    return proprietaire->findChild<ConsoleAssemblage*>(QString(), Qt::FindDirectChildrenOnly);
}

QString InterpreteurAssemblage::TexteFermetureRefusee(bool versTerminal) {
    return versTerminal ? tr("Kalvix reste ouvert tant que asm.bat s'exécute : Ctrl+C dans ce "
                             "terminal l'arrête.")
                        : tr("Kalvix reste ouvert tant que asm.bat s'exécute : fermez cette "
                             "fenêtre ou cliquez sur Arrêter pour l'arrêter.");
}

QString InterpreteurAssemblage::TexteEnCours(bool versTerminal) {
    return versTerminal ? tr("asm.bat en cours — Ctrl+C dans le terminal l'arrête")
                        : tr("asm.bat en cours — Arrêter dans la console");
}

void InterpreteurAssemblage::ExecuterEtAttendre(const std::filesystem::path& dossier,
                                                std::string_view nomScript) {
    // Cleared before any early return, so that Arrete() doesn't report the stop of an earlier run.
    dernier_ = ResultatExecution();
    // Nothing to run: said in words of the program's, not the shell's.
    std::error_code erreur;
    // symlink_status doesn't follow links: a dangling asm.bat link counts as present and is left
    // to the shell to report.
    if (!std::filesystem::exists(std::filesystem::symlink_status(dossier / nomScript, erreur))) {
        if (versTerminal_) {
            QString ligne = ConsoleAssemblage::TexteScriptAbsent(dossier);
            if (std::filesystem::is_regular_file(exemple, erreur))
                ligne += QLatin1Char('\n') + tr("L'exemple installé avec Kalvix, pour gpasm : %1")
                                                 .arg(QString::fromLocal8Bit(exemple.c_str()));
            const std::string texte = ligne.toLocal8Bit().toStdString() + "\n";
            std::fputs(texte.c_str(), stderr);
            std::fflush(stderr);
            return;
        }
        ConsoleAssemblage* console = Console(proprietaire_);
        if (console == nullptr) console = new ConsoleAssemblage(proprietaire_, preferences_);
        console->Commencer();
        console->ScriptAbsent(dossier, exemple);
        return;
    }
    // Clears the status line from its destructor, whichever return ends the run. Declared before
    // the guards, it is destroyed after them, so the line empties once input is allowed again.
    struct Annonce {
        const std::function<void(const QString&)>& dire;
        Annonce(const std::function<void(const QString&)>& f, const QString& texte) : dire(f) {
            if (dire) dire(texte);
        }
        ~Annonce() {
            if (dire) dire(QString());
        }
    } annonce(surExecution, TexteEnCours(versTerminal_));

    // The run takes the stop signals itself: the window's answer waits for its end.
    const ArretSurSignal::Sursis sursis;
    // Passed to sh as an argument, the script needs no execute permission, and spaces in its name
    // are not split.
    const std::vector<std::string> commande = {"/bin/sh", std::string(nomScript)};
    OptionsExecution options;
    options.dossier = dossier;
    options.arreterSurSignal = true;
    options.delaiArretMs = 500;
    // Without these calls during the wait, the windows would not repaint and the console's stop
    // button would never be seen.
    options.pendantAttente = Servir;
    if (versTerminal_) {
        const GardeExecution garde(proprietaire_, nullptr, [] {
            const std::string texte = TexteFermetureRefusee(true).toStdString() + "\n";
            std::fputs(texte.c_str(), stderr);
            std::fflush(stderr);
        });
        dernier_ = Executer(commande, options);
        return;
    }

    ConsoleAssemblage* console = Console(proprietaire_);
    if (console == nullptr) console = new ConsoleAssemblage(proprietaire_, preferences_);
    console->Commencer();
    const GardeExecution garde(proprietaire_, console, [console] {
        console->AjouterLigne(TexteFermetureRefusee(false));
        console->show();
        console->raise();
    });
    // Gives the console a chance to appear before the script starts.
    Servir();

    // Must be read before Executer, since the script may overwrite the file.
    const std::optional<EtatHex> avant = LireEtatHex(dossier / kNomHex);
    options.surSortie = [console](std::string_view octets) { console->AjouterOctets(octets); };
    options.abandonner = [console] { return console->ArretDemande(); };
    // Nobody can answer a script that waits for a key: it reads an empty input.
    options.heriterEntree = false;
    dernier_ = Executer(commande, options);

    // A file left by an earlier run doesn't count as produced. Absent before and present after
    // gives true; 3000 bytes dated 10:00 both times gives false; 3000 bytes now dated 10:05 gives
    // true; deleted by the script gives false.
    const std::optional<EtatHex> apres = LireEtatHex(dossier / kNomHex);
    const bool hexProduit = apres.has_value() && (!avant.has_value() || *apres != *avant);
    console->Terminer(hexProduit, dernier_.demarre, dernier_.statut, dernier_.abandonne);
}

}  // namespace kalvix
