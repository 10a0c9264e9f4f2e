#pragma once
// Test helper: a real program of the build started in a test's folder, as a
// child of the test, and waited for without any fixed sleep.
//
//   const pid_t pid = test::DemarrerProgramme(KALVIX_PROGRAMME, dossier, {"--generer",
//   "a.kalvix"}); ASSERT_TRUE(test::AttendreQue([&] { return fs::exists(dossier / "pret"); }));
//   EXPECT_EQ(test::FinProgramme(pid), 0);

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/DossierTemporaire.h"

namespace kalvix::test {

// Polls `condition` until it holds (true) or a minute has gone by (false).
bool AttendreQue(const std::function<bool()>& condition);

// Starts `programme` with `arguments` in `dossier`, with its own settings
// (dossier/config) and temporary (dossier/tmp) folders, the offscreen
// platform and no display; its standard output and error go to the files
// dossier/sortie and dossier/erreurs. argv[0] is `programme`. Returns its pid.
pid_t DemarrerProgramme(const std::filesystem::path& programme, const DossierTemporaire& dossier,
                        const std::vector<std::string>& arguments);

// The program's exit status once it has ended; -1 when it ended on a signal,
// or was still running after a minute (it is then killed).
int FinProgramme(pid_t pid);

// The files mapped into the memory of the running process `pid` (its
// libraries among them), one per line as /proc/<pid>/maps names them.
std::string FichiersProjetes(pid_t pid);

}  // namespace kalvix::test
