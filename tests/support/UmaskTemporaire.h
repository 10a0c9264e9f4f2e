#pragma once
// Test helper: sets the process's umask for the object's lifetime and puts
// the previous one back at its end. Children started meanwhile inherit it.
//
//   { test::UmaskTemporaire masque(077); /* new files: rw------- at most */ }

#include <sys/stat.h>

namespace kalvix::test {

class UmaskTemporaire {
  public:
    explicit UmaskTemporaire(mode_t masque) : ancien_(umask(masque)) {}
    ~UmaskTemporaire() { umask(ancien_); }
    UmaskTemporaire(const UmaskTemporaire&) = delete;
    UmaskTemporaire& operator=(const UmaskTemporaire&) = delete;

  private:
    mode_t ancien_;
};

}  // namespace kalvix::test
