#pragma once
// Test helper: runs `corps` in a child process that can stop on its way and
// wait there while the test works beside it: a file held locked by another
// live process, a save stopped at a given step in another process. `corps`
// gets a function `pause`: called, it tells the parent that the child has
// come that far, then waits until the parent lets it go on.
//
//   test::EnfantEnPause enfant([&](const std::function<void()>& pause) {
//       ...; pause(); ...; return 0;
//   });
//   ASSERT_TRUE(enfant.AttendrePause());  // the child now waits in pause()
//   ...
//   EXPECT_EQ(enfant.Reprendre(), 0);

#include <sys/types.h>

#include <functional>

namespace kalvix::test {

class EnfantEnPause {
  public:
    using Corps = std::function<int(const std::function<void()>& pause)>;

    explicit EnfantEnPause(const Corps& corps);
    // Lets the child go on and waits for its end.
    ~EnfantEnPause();
    EnfantEnPause(const EnfantEnPause&) = delete;
    EnfantEnPause& operator=(const EnfantEnPause&) = delete;

    // Waits (a minute at most) until the child is in its pause: true; false
    // when it ended, or never got there.
    bool AttendrePause();
    // Lets the child go on and waits for its end. Returns its exit status:
    // what `corps` returned (125 when it threw), or 128 + the signal that
    // ended it, as a shell gives it; -1 when it could not be started.
    int Reprendre();

    pid_t Pid() const { return pid_; }

  private:
    pid_t pid_ = -1;
    int arrivee_ = -1;  // a byte comes when the child is in its pause
    int depart_ = -1;   // closed to let the child go on
    int statut_ = -1;
    bool fini_ = false;
};

}  // namespace kalvix::test
