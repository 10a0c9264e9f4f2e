#pragma once
// Test helper: runs a script the way the desktop program does on Linux,
// "/bin/sh <script>" with the given folder as working directory, and waits
// for it to end. Counts its runs; the exit status of the last one is kept
// (-1 when the shell could not be started or did not exit normally).
//
//   kalvix::test::InterpreteurPosix interpreteur;
//   interpreteur.ExecuterEtAttendre(dossier.Chemin(), "asm.bat");

#include <filesystem>
#include <string_view>

#include "generator/Plateforme.h"

namespace kalvix::test {

class InterpreteurPosix : public InterpreteurCommandes {
  public:
    void ExecuterEtAttendre(const std::filesystem::path& dossier,
                            std::string_view nomScript) override;

    int nombreExecutions = 0;
    int dernierStatut = -1;
};

}  // namespace kalvix::test
