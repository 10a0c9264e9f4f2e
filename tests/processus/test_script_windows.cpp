// Telling the output of a Windows batch file run by /bin/sh, as dash and
// bash report it, from an ordinary failed run.

#include <gtest/gtest.h>

#include <string>

#include "processus/ExecuteurPosix.h"
#include "processus/ScriptWindows.h"
#include "support/DossierTemporaire.h"

namespace kalvix {
namespace {

TEST(ScriptWindows, LignesIntrouvablesDUnFichierDeCommandesWindows) {
    const struct {
        const char* sortie;
        bool windows;
    } cas[] = {
        {"asm.bat: 1: @echo: not found\n", true},
        {"asm.bat: 2: REM: not found\n", true},
        {"asm.bat: line 2: rem: command not found\n", true},
        {"asm.bat: 3: pause\r: not found\n", true},
        {"asm.bat: 4: ::: not found\n", true},
        {"asm.bat: 5: mpasmwin.exe: not found\r\n", true},
        {"gpasm ok\nasm.bat: 1: cls: not found", true},
        // A Linux tool that is missing is no sign of Windows.
        {"asm.bat: 3: gpasm: not found\n", false},
        {"Kalvix.ASM:12:Error [113] Symbol not previously defined (REM).\n", false},
        {"echo: not found\n", false},
        {"", false},
    };
    for (const auto& c : cas) EXPECT_EQ(SortieDeScriptWindows(c.sortie), c.windows) << c.sortie;
}

// The real shell on a batch file of Windows (CR LF line ends included).
TEST(ScriptWindows, SortieReelleDeBinSh) {
    test::DossierTemporaire dossier;
    test::EcrireFichier(dossier / "asm.bat",
                        "@echo off\r\nREM Assemblage\r\nmpasmwin Kalvix.ASM\r\n");
    std::string sortie;
    OptionsExecution options;
    options.dossier = dossier.Chemin();
    options.heriterEntree = false;
    options.surSortie = [&sortie](std::string_view octets) { sortie += octets; };
    Executer({"/bin/sh", "asm.bat"}, options);
    EXPECT_TRUE(SortieDeScriptWindows(sortie)) << sortie;

    test::EcrireFichier(dossier / "asm.bat", "echo 'Kalvix.ASM:3:Error' >&2\nexit 1\n");
    sortie.clear();
    Executer({"/bin/sh", "asm.bat"}, options);
    EXPECT_FALSE(SortieDeScriptWindows(sortie)) << sortie;
}

}  // namespace
}  // namespace kalvix
