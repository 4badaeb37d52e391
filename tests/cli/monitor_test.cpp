// lumadex-cli monitor, run as a real process: on standard input, and on a
// pseudo-terminal that stands in for the board's serial line.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "core/model/project.h"
#include "core/model/project_file.h"
#include "support/cli_runner.h"
#include "support/temp_dir.h"

namespace {

// Generous: a limit for a stuck process, never a speed target.
constexpr auto kPatience = std::chrono::seconds(20);

using Child = lumadex::test::CliProcess;

Child spawn(const std::vector<std::string>& args) {
    return lumadex::test::spawnCli(args);
}

// Reads from fd until `done` holds for what was read, the stream ends or
// patience runs out.
template <class Done>
std::string readUntil(int fd, std::string sofar, Done done) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!done(sofar) && std::chrono::steady_clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        char buffer[4096];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        sofar.append(buffer, size_t(n));
    }
    return sofar;
}

std::string readAll(int fd) {
    return readUntil(fd, {}, [](const std::string&) { return false; });
}

// Waits for the child to end; its exit status, or -1 when it did not end.
int waitExit(pid_t pid) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        const pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        poll(nullptr, 0, 20);
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}

struct Result {
    int status;
    std::string out, err;
};

Result runWithInput(const std::vector<std::string>& args, const std::string& input) {
    Child c = spawn(args);
    if (!input.empty() && write(c.in, input.data(), input.size()) != ssize_t(input.size()))
        std::abort();
    close(c.in);
    Result r;
    r.out = readAll(c.out);
    r.err = readAll(c.err);
    r.status = waitExit(c.pid);
    close(c.out);
    close(c.err);
    return r;
}

std::string bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s.push_back(char(v));
    return s;
}

struct MonitorCase {
    const char* name;
    std::string input;
    std::string output;
};

void PrintTo(const MonitorCase& c, std::ostream* os) {
    *os << c.name;
}

class MonitorStdin : public ::testing::TestWithParam<MonitorCase> {};

TEST_P(MonitorStdin, PrintsEveryByteThenWhatItCompleted) {
    const MonitorCase& c = GetParam();
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"monitor", "-"}, std::vector<std::string>{"monitor"}}) {
        const Result r = runWithInput(args, c.input);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, c.output);
        EXPECT_EQ(r.err, "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MonitorStdin,
    ::testing::Values(
        MonitorCase{"empty", "", ""},
        MonitorCase{"acknowledgement", bytes({0x26, 0x26}), "0x26\n0x26\nack\n"},
        MonitorCase{"panel_key", bytes({0x01, 0x02, 0x0F, 0x0F, 0xAB, 0x00}),
                    "0x01\n0x02\n0x0F\n0x0F\n0xAB\n0x00\nkey 0xAB\n"},
        MonitorCase{"custom_code_and_key_value_in_that_order",
                    bytes({0x00, 0x00, 0xF1, 0xF3, 0x12, 0x00}),
                    "0x00\n0x00\n0xF1\n0xF3\n0x12\n0x00\nircustom 0x12\nirkey 0x12\n"},
        MonitorCase{"sub_code", bytes({0x00, 0x00, 0x00, 0xF2, 0x7f, 0xFF}),
                    "0x00\n0x00\n0x00\n0xF2\n0x7F\n0xFF\nirsub 0x7F\n"},
        // Unrecognised: stuck, so the report that follows is only listed.
        MonitorCase{"stuck_receiver_lists_but_recognises_nothing",
                    bytes({0, 0, 0x0F, 0x10, 0, 0, 0, 0, 0x0F, 0x0F, 0x01, 0}),
                    "0x00\n0x00\n0x0F\n0x10\n0x00\n0x00\n0x00\n0x00\n0x0F\n0x0F\n0x01\n0x00\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Monitor, ADesignNamesTheKeyOfEachKeyReport) {
    lumadex::test::TempDir dir;
    lumadex::Project design;
    design.vfdKeyTable[0x05] = 0x14;  // IR_STOP
    design.irKeyTable[0x25] = 0x13;   // IR_PAUSE, key value 0x45
    const std::string file = (dir / "panel.vfd").string();
    ASSERT_TRUE(lumadex::saveProjectFile(file, design));
    const std::string input = bytes({0, 0, 0x0F, 0x0F, 0x05, 0, 0, 0, 0x0F, 0x0F, 0x06, 0,  //
                                     0, 0, 0xF1, 0xF3, 0x45, 0});
    const Result r = runWithInput({"monitor", "--design", file}, input);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "0x00\n0x00\n0x0F\n0x0F\n0x05\n0x00\nkey 0x05 IR_STOP\n"
              "0x00\n0x00\n0x0F\n0x0F\n0x06\n0x00\nkey 0x06 (not assigned)\n"
              "0x00\n0x00\n0xF1\n0xF3\n0x45\n0x00\nircustom 0x45\nirkey 0x45 IR_PAUSE\n");

    const Result missing =
        runWithInput({"monitor", "--design", (dir / "none.vfd").string()}, input);
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err.rfind("lumadex-cli: ", 0), 0u) << missing.err;
}

TEST(Monitor, BadArgumentsAndDevices) {
    Result r = runWithInput({"monitor", "a", "b"}, "");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("usage: lumadex-cli monitor"), std::string::npos) << r.err;

    r = runWithInput({"monitor", "/dev/lumadex-no-such-port"}, "");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.rfind("lumadex-cli: /dev/lumadex-no-such-port: cannot open", 0), 0u) << r.err;
    EXPECT_EQ(r.out, "");

    // Lines that cannot be written: a failure with the reason, not a silent success.
    {
        lumadex::test::TempDir dir;
        const std::string command = std::string("printf '\\046\\046' | ") + LUMADEX_CLI +
                                    " monitor > /dev/full 2> " + (dir / "err").string();
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
        EXPECT_EQ(lumadex::test::readFile(dir / "err"),
                  "lumadex-cli: Cannot write standard output: No space left on device\n");
    }

    // Not a serial line: it takes no line settings.
    r = runWithInput({"monitor", "/dev/null"}, "");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.rfind("lumadex-cli: /dev/null: not a serial device", 0), 0u) << r.err;
}

// The board's side of a pseudo-terminal; the monitor opens the other side.
// The line starts as a terminal (canonical, echoing, CR to NL): the monitor
// has to make it a raw serial line itself.
struct Pty {
    Pty() {
        char name[256] = {};
        if (openpty(&master, &slave, name, nullptr, nullptr) != 0) std::abort();
        // The monitor must not inherit the board's side: it would keep the
        // line up after the board has gone.
        fcntl(master, F_SETFD, FD_CLOEXEC);
        fcntl(slave, F_SETFD, FD_CLOEXEC);
        path = name;
    }
    ~Pty() {
        if (master >= 0) close(master);
        close(slave);
    }
    // Waits until the monitor has set its line settings; they are shared by
    // every open of the device.
    termios waitForRawLine() {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        termios tio{};
        while (std::chrono::steady_clock::now() < deadline) {
            tcgetattr(slave, &tio);
            if (!(tio.c_lflag & (ICANON | ECHO))) break;
            poll(nullptr, 0, 10);
        }
        return tio;
    }
    void send(const std::string& s) {
        if (write(master, s.data(), s.size()) != ssize_t(s.size())) std::abort();
    }
    int master = -1, slave = -1;
    std::string path;
};

TEST(Monitor, SerialDeviceUntilInterrupted) {
    Pty pty;
    Child c = spawn({"monitor", pty.path});
    const termios tio = pty.waitForRawLine();
    EXPECT_EQ(tio.c_lflag & (ICANON | ECHO | ISIG), 0u);
    EXPECT_EQ(tio.c_iflag & (ICRNL | IXON | IXOFF | INPCK | ISTRIP), 0u);
    EXPECT_EQ(tio.c_cflag & (CSIZE | PARENB | CSTOPB | CRTSCTS), tcflag_t(CS8));
    EXPECT_EQ(cfgetispeed(&tio), speed_t(B115200));
    EXPECT_EQ(cfgetospeed(&tio), speed_t(B115200));
    // 0x0D and 0x0A must come through as they are.
    pty.send(bytes({0x21, 0x21, 0x00, 0x00, 0x0F, 0x0F, 0x0A}));
    const auto endsWith = [](std::string tail) {
        return [tail](const std::string& s) {
            return s.size() >= tail.size() &&
                   s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
        };
    };
    std::string out = readUntil(c.out, {}, endsWith("0x0A\n"));
    EXPECT_EQ(out, "0x21\n0x21\nack\n0x00\n0x00\n0x0F\n0x0F\n0x0A\n");
    // Lines come as the bytes do, not when the monitor ends.
    pty.send(bytes({0x0D}));
    out = readUntil(c.out, {}, endsWith("key 0x0A\n"));
    EXPECT_EQ(out, "0x0D\nkey 0x0A\n");

    kill(c.pid, SIGINT);
    EXPECT_EQ(waitExit(c.pid), 0);
    EXPECT_EQ(readAll(c.err), "");
    close(c.in);
    close(c.out);
    close(c.err);
}

TEST(Monitor, DeviceThatGoesAwayEndsTheMonitorWithAFailure) {
    Pty pty;
    Child c = spawn({"monitor", pty.path});
    pty.waitForRawLine();
    pty.send(bytes({0x22}));
    EXPECT_EQ(readUntil(c.out, {}, [](const std::string& s) { return s.size() >= 5; }), "0x22\n");
    // The line does not echo: the board hears nothing back.
    pollfd p{pty.master, POLLIN, 0};
    EXPECT_EQ(poll(&p, 1, 0), 0);
    close(pty.master);
    pty.master = -1;
    EXPECT_EQ(waitExit(c.pid), 1);
    EXPECT_EQ(readAll(c.err), "lumadex-cli: " + pty.path + ": the device was closed\n");
    close(c.in);
    close(c.out);
    close(c.err);
}

}  // namespace
