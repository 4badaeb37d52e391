// The board's end of a serial line for lumadex-cli runs, on a
// pseudo-terminal: the command opens the slave side by its /dev/pts path as
// it would a serial port, and the test reads what arrives on the master side
// (with the time each byte came) and answers from there. No Qt, no thread.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "support/cli_runner.h"

namespace lumadex::test {

// Generous: a limit for a stuck process, never a speed target.
inline constexpr auto kPtyPatience = std::chrono::seconds(20);

// The board's side, cooked as a terminal starts: a command that opens the
// line makes it raw, one that does not leaves it so.
struct PtyLine {
    PtyLine() {
        char name[256] = {};
        if (::openpty(&master, &slave, name, nullptr, nullptr) != 0) std::abort();
        ::fcntl(master, F_SETFD, FD_CLOEXEC);
        ::fcntl(slave, F_SETFD, FD_CLOEXEC);
        ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
        path = name;
    }
    ~PtyLine() {
        ::close(master);
        ::close(slave);
    }
    PtyLine(const PtyLine&) = delete;
    PtyLine& operator=(const PtyLine&) = delete;

    bool stillCooked() const {
        termios tio{};
        ::tcgetattr(slave, &tio);
        return (tio.c_lflag & ICANON) != 0;
    }
    // What the board sends: written to the master side.
    void send(const std::vector<std::uint8_t>& bytes) const {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(master, bytes.data() + done, bytes.size() - done);
            if (n > 0)
                done += static_cast<std::size_t>(n);
            else
                ::poll(nullptr, 0, 1);
        }
    }

    int master = -1, slave = -1;
    std::string path;
};

struct PtyRun {
    using Clock = std::chrono::steady_clock;
    // The exit status; 128 + the signal for a process a signal ended; -1
    // when it did not end in time.
    int status = -1;
    std::vector<std::uint8_t> line;          // what reached the board
    std::vector<Clock::time_point> arrived;  // when each byte of it was read
    Clock::time_point ended;
    std::string out, err;
};

// Runs lumadex-cli while reading the board's side, so that it never waits on
// a full line. After every look at the line `step` is called with what has
// come so far and the process id, to answer or to send a signal.
inline PtyRun runOnPty(const PtyLine& pty, const std::vector<std::string>& args,
                       const std::function<void(const PtyRun&, pid_t)>& step = {}) {
    CliProcess c = spawnCli(args);
    ::close(c.in);
    ::fcntl(c.out, F_SETFL, ::fcntl(c.out, F_GETFL) | O_NONBLOCK);
    ::fcntl(c.err, F_SETFL, ::fcntl(c.err, F_GETFL) | O_NONBLOCK);
    PtyRun r;
    auto readLine = [&] {
        unsigned char buffer[4096];
        for (ssize_t n; (n = ::read(pty.master, buffer, sizeof buffer)) > 0;) {
            r.line.insert(r.line.end(), buffer, buffer + n);
            r.arrived.insert(r.arrived.end(), static_cast<std::size_t>(n), PtyRun::Clock::now());
        }
    };
    auto readText = [](int fd, std::string& to) {
        char buffer[4096];
        for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
            to.append(buffer, static_cast<std::size_t>(n));
    };
    const auto deadline = PtyRun::Clock::now() + kPtyPatience;
    int status = 0;
    while (PtyRun::Clock::now() < deadline) {
        readLine();
        readText(c.out, r.out);
        readText(c.err, r.err);
        if (::waitpid(c.pid, &status, WNOHANG) == c.pid) {
            r.ended = PtyRun::Clock::now();
            r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            break;
        }
        if (step) step(r, c.pid);
        pollfd p{pty.master, POLLIN, 0};
        ::poll(&p, 1, 2);
    }
    if (r.status < 0) {
        ::kill(c.pid, SIGKILL);
        ::waitpid(c.pid, &status, 0);
    }
    readLine();
    ::fcntl(c.out, F_SETFL, ::fcntl(c.out, F_GETFL) & ~O_NONBLOCK);
    ::fcntl(c.err, F_SETFL, ::fcntl(c.err, F_GETFL) & ~O_NONBLOCK);
    readText(c.out, r.out);
    readText(c.err, r.err);
    ::close(c.out);
    ::close(c.err);
    return r;
}

}  // namespace lumadex::test
