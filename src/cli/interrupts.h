// Ctrl+C (SIGINT) and SIGTERM for the commands that run until they are
// stopped or done (monitor, show, keytest). While a guard lives the two
// signals are blocked, except while the command waits, so that one arriving
// in the middle of writing a command to the board is taken at the next wait
// and never splits what goes out on the wire.
#pragma once

#include <signal.h>

#include <chrono>
#include <optional>

namespace lumadex::cli {

class InterruptGuard {
public:
    InterruptGuard();
    ~InterruptGuard();
    InterruptGuard(const InterruptGuard&) = delete;
    InterruptGuard& operator=(const InterruptGuard&) = delete;

    // The signal that came (SIGINT or SIGTERM); 0 while none has.
    int signal() const;
    // The exit status a shell gives a command the signal ended: 128 + signal.
    int exitStatus() const { return 128 + signal(); }

    // Takes a signal that came meanwhile. False when one has come.
    bool check() { return sleep(std::chrono::nanoseconds(0)); }
    // Waits for the duration unless a signal comes first. False when one has
    // come, now or before.
    bool sleep(std::chrono::nanoseconds duration);

    enum class Wait { Readable, TimedOut, Interrupted, Failed };
    // Waits until fd has something to read, the timeout (none: no limit)
    // passes or a signal comes; Failed leaves errno set.
    Wait waitReadable(int fd, std::optional<std::chrono::nanoseconds> timeout);

private:
    struct sigaction oldInt_ {
    }, oldTerm_{};
    sigset_t oldMask_{};
    sigset_t waitMask_{};  // the mask in force while waiting
};

}  // namespace lumadex::cli
