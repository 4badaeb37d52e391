/*
 * Installs a handler for SIGINT and SIGTERM that records the signal number in a shared flag, and
 * keeps both signals blocked outside waits. sleep and waitReadable wait in ppoll with a mask that
 * unblocks them, so a signal is taken only there and ends the wait. Each wait checks the flag
 * before and after ppoll. The destructor restores the earlier mask and handlers.
 */
#include "cli/interrupts.h"

#include <poll.h>

#include <cerrno>
#include <csignal>

namespace lumadex::cli {

namespace {

// It is written by the handler and read by every wait; volatile sig_atomic_t lets a handler store
// to it.
volatile std::sig_atomic_t caught = 0;

void onInterrupt(int signal) {
    caught = signal;
}

timespec asTimespec(std::chrono::nanoseconds d) {
    // A negative time left becomes zero, so a passed deadline turns into a poll that still lets a
    // pending signal in.
    if (d.count() < 0) d = std::chrono::nanoseconds(0);
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(d);
    // For example, 1.5 s splits into 1 s and 500000000 ns.
    return {static_cast<time_t>(seconds.count()), static_cast<long>((d - seconds).count())};
}

}  // namespace

InterruptGuard::InterruptGuard() {
    caught = 0;
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &oldInt_);
    sigaction(SIGTERM, &action, &oldTerm_);
    sigset_t block;
    sigemptyset(&block);
    sigaddset(&block, SIGINT);
    sigaddset(&block, SIGTERM);
    sigprocmask(SIG_BLOCK, &block, &oldMask_);
    // The wait mask is the earlier mask without the two signals, so waits unblock them even if
    // they were blocked before the guard.
    waitMask_ = oldMask_;
    sigdelset(&waitMask_, SIGINT);
    sigdelset(&waitMask_, SIGTERM);
}

InterruptGuard::~InterruptGuard() {
    sigprocmask(SIG_SETMASK, &oldMask_, nullptr);
    sigaction(SIGINT, &oldInt_, nullptr);
    sigaction(SIGTERM, &oldTerm_, nullptr);
}

int InterruptGuard::signal() const {
    return caught;
}

bool InterruptGuard::sleep(std::chrono::nanoseconds duration) {
    const auto end = std::chrono::steady_clock::now() + duration;
    for (;;) {
        if (caught) return false;
        const auto left = end - std::chrono::steady_clock::now();
        const timespec t = asTimespec(left);
        // With no descriptors ppoll is a sleep that a signal cuts short; a
        // zero timeout still lets a pending signal in.
        if (::ppoll(nullptr, 0, &t, &waitMask_) < 0 && errno != EINTR) return !caught;
        if (caught) return false;
        // The time left is worked out again on each pass, so an early wakeup sleeps again for the
        // rest.
        if (std::chrono::steady_clock::now() >= end) return true;
    }
}

InterruptGuard::Wait InterruptGuard::waitReadable(int fd,
                                                  std::optional<std::chrono::nanoseconds> timeout) {
    // With no timeout, end is not used and ppoll gets a null timeout, so it waits without limit.
    const auto end = std::chrono::steady_clock::now() + timeout.value_or(std::chrono::hours(0));
    for (;;) {
        if (caught) return Wait::Interrupted;
        pollfd p{fd, POLLIN, 0};
        timespec t{};
        if (timeout) t = asTimespec(end - std::chrono::steady_clock::now());
        const int n = ::ppoll(&p, 1, timeout ? &t : nullptr, &waitMask_);
        if (caught) return Wait::Interrupted;
        if (n > 0) return Wait::Readable;
        if (n == 0) {
            // A zero result before the end polls again for the time that is left.
            if (std::chrono::steady_clock::now() >= end) return Wait::TimedOut;
            continue;
        }
        // EINTR loops; any other error returns Failed with errno as ppoll left it.
        if (errno != EINTR) return Wait::Failed;
    }
}

}  // namespace lumadex::cli
