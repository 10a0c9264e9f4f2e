#pragma once
// Runs a program and waits for it, on POSIX systems: fork, chdir, exec.
// Folders are paths (bytes), never converted to text, so a folder named in
// any encoding works. Used for asm.bat (the Generate command and the command
// line) and for gpasm.
//
//   OptionsExecution options;
//   options.dossier = "/some/folder";            // empty: the caller's folder
//   options.surSortie = [](std::string_view o) { ... };  // stdout + stderr
//   const ResultatExecution r = Executer({"/bin/sh", "asm.bat"}, options);

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "generator/Plateforme.h"

namespace kalvix {

struct OptionsExecution {
    // Working folder of the child; empty: it inherits the caller's.
    std::filesystem::path dossier;
    // When set, the child's standard output and error go through a pipe to
    // this function, in the order they come; otherwise the child writes to
    // the caller's own channels.
    std::function<void(std::string_view)> surSortie;
    // When set, called about every `periodeAttenteMs` while the child runs,
    // so that a window can paint meanwhile.
    std::function<void()> pendantAttente;
    // When set, asked about every `periodeAttenteMs` while the child runs;
    // once it answers true the child is killed and the call returns as soon
    // as it has ended, with `abandonne` set.
    std::function<bool()> abandonner;
    int periodeAttenteMs = 20;
    // Standard input: the caller's (true) or /dev/null (false).
    bool heriterEntree = true;
};

struct ResultatExecution {
    bool demarre = false;  // the program could be started at all
    int statut = -1;       // exit status; -1 when killed by a signal or not started

    bool abandonne = false;  // killed because `abandonner` asked for it
};

// Runs `arguments[0]` (an absolute path or a name looked up on PATH) with the
// given arguments and the caller's environment; returns when it has ended.
ResultatExecution Executer(const std::vector<std::string>& arguments,
                           const OptionsExecution& options = {});

// The command interpreter of this system: "/bin/sh <script>" in the folder.
// With a folder of "." (or empty) the child inherits the working folder as it
// is, without its name ever being spelt out.
class ExecuteurPosix : public InterpreteurCommandes {
  public:
    ExecuteurPosix() = default;
    explicit ExecuteurPosix(OptionsExecution options) : options_(std::move(options)) {}

    void ExecuterEtAttendre(const std::filesystem::path& dossier,
                            std::string_view nomScript) override;

    const ResultatExecution& Dernier() const { return dernier_; }

  private:
    OptionsExecution options_;
    ResultatExecution dernier_;
};

}  // namespace kalvix
