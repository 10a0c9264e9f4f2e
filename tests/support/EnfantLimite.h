#pragma once
// Test helper: runs `corps` in a child process whose files cannot grow past
// `limiteOctets` (RLIMIT_FSIZE, which binds root too): every write past it
// fails with EFBIG, as on a full disk. Returns the child's exit status, the
// value `corps` returned; -1 when the child did not end normally.
//
//   const int statut = test::DansUnEnfantLimite(100, [&] { ...; return 0; });

#include <functional>

namespace kalvix::test {

int DansUnEnfantLimite(unsigned long limiteOctets, const std::function<int()>& corps);

}  // namespace kalvix::test
