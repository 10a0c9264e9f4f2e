#pragma once
// How the Generate command runs asm.bat: from a terminal, the script writes
// to that terminal; without one (started from the desktop menu), its output
// is shown in the console window while it runs. The main window takes no
// input meanwhile but keeps painting.

#include <QPointer>
#include <filesystem>
#include <string_view>

#include "generator/ExecuteurPosix.h"
#include "generator/Plateforme.h"

class QWidget;

namespace kalvix {

class ConsoleAssemblage;

// Whether the program's error channel is a terminal.
bool TerminalAttache();

class InterpreteurAssemblage : public InterpreteurCommandes {
  public:
    // The console window is a window of `proprietaire`, made at the first run
    // that needs it and used again by the next ones.
    explicit InterpreteurAssemblage(QWidget* proprietaire, bool versTerminal = TerminalAttache());

    void ExecuterEtAttendre(const std::filesystem::path& dossier,
                            std::string_view nomScript) override;

    const ResultatExecution& Dernier() const { return dernier_; }
    // The console window of `proprietaire`, null when none was made.
    static ConsoleAssemblage* Console(QWidget* proprietaire);

  private:
    QWidget* proprietaire_;
    bool versTerminal_;
    ResultatExecution dernier_;
};

}  // namespace kalvix
