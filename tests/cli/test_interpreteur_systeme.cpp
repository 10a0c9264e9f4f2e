// The command line's interpreter for the generator: "/bin/sh <script>" in
// the folder it is given, "." being the caller's own.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cli/InterpreteurSysteme.h"
#include "support/DossierTemporaire.h"

namespace kalvix::test {
namespace {

TEST(InterpreteurSysteme, InheritsTheCallersFolderWhenGivenDot) {
    DossierTemporaire dossier;
    EcrireFichier(dossier / "asm.bat", "pwd > ici.txt\n");
    const auto avant = std::filesystem::current_path();
    std::filesystem::current_path(dossier.Chemin());
    InterpreteurSysteme executeur;
    executeur.ExecuterEtAttendre(".", "asm.bat");
    std::filesystem::current_path(avant);
    EXPECT_EQ(executeur.Dernier().statut, 0);
    EXPECT_EQ(LireFichier(dossier / "ici.txt"),
              std::filesystem::canonical(dossier.Chemin()).string() + "\n");
}

}  // namespace
}  // namespace kalvix::test
