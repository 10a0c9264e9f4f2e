#pragma once
// How the Generate command runs asm.bat: from a terminal, the script writes
// to that terminal and holds its foreground (Ctrl+C stops it, and it
// alone); without one (started from the desktop menu), its output is shown
// in the console window while it runs, whose close box or "Arrêter" button
// stops it. Either way the windows keep painting but take no input, a close
// of the main window is refused with a word saying how to stop the script,
// and a stop signal to the program stops the script (with all it started).
// A click on the main window meanwhile brings the console forward. Without
// an asm.bat in the folder nothing is run: the console (or the terminal)
// says so, naming the folder, and the console offers to copy the example.

#include <QCoreApplication>
#include <QString>
#include <filesystem>
#include <functional>
#include <string_view>

#include "generator/Plateforme.h"
#include "processus/ExecuteurPosix.h"

class QWidget;

namespace kalvix {

class ConsoleAssemblage;
class PreferencesProgramme;

// Whether the program's error channel is a terminal.
bool TerminalAttache();

class InterpreteurAssemblage : public InterpreteurCommandes {
    Q_DECLARE_TR_FUNCTIONS(kalvix::InterpreteurAssemblage)

  public:
    // The console window is a window of `proprietaire`, made at the first run
    // that needs it and used again by the next ones; it keeps its choice
    // "Fermer après un succès" in `preferences` when given.
    explicit InterpreteurAssemblage(QWidget* proprietaire, bool versTerminal = TerminalAttache(),
                                    PreferencesProgramme* preferences = nullptr);

    void ExecuterEtAttendre(const std::filesystem::path& dossier,
                            std::string_view nomScript) override;
    bool Arrete() const override { return dernier_.abandonne; }

    const ResultatExecution& Dernier() const { return dernier_; }
    // The console window of `proprietaire`, null when none was made.
    static ConsoleAssemblage* Console(QWidget* proprietaire);

    // What a refused close says.
    static QString TexteFermetureRefusee(bool versTerminal);
    // The main window's status line while asm.bat runs.
    static QString TexteEnCours(bool versTerminal);

    // Called with the status line as a run starts, with an empty text as it
    // ends (the main window shows it).
    std::function<void(const QString&)> surExecution;
    // The example asm.bat that the console offers to copy (the one installed
    // with the program unless set).
    std::filesystem::path exemple;

  private:
    QWidget* proprietaire_;
    bool versTerminal_;
    PreferencesProgramme* preferences_;
    ResultatExecution dernier_;
};

}  // namespace kalvix
