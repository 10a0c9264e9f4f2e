#pragma once
// Test helper: while it lives, the files this process writes cannot grow past
// `octets` (RLIMIT_FSIZE, which binds root too): writes beyond fail with
// EFBIG, the way a full disk or a quota stops a write halfway.
//
//   { test::LimiteTailleFichiers limite(20000); /* writes fail past 20 kB */ }

#include <signal.h>
#include <sys/resource.h>

namespace kalvix::test {

class LimiteTailleFichiers {
  public:
    explicit LimiteTailleFichiers(rlim_t octets) {
        ancienSignal_ = signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &ancienne_);
        rlimit limite = ancienne_;
        limite.rlim_cur = octets;
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~LimiteTailleFichiers() {
        setrlimit(RLIMIT_FSIZE, &ancienne_);
        signal(SIGXFSZ, ancienSignal_);
    }
    LimiteTailleFichiers(const LimiteTailleFichiers&) = delete;
    LimiteTailleFichiers& operator=(const LimiteTailleFichiers&) = delete;

  private:
    rlimit ancienne_{};
    sighandler_t ancienSignal_;
};

}  // namespace kalvix::test
