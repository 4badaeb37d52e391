// Runs the built lumadex-cli as a real process.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

namespace lumadex::test {

// A running lumadex-cli and the pipes to its three standard streams.
struct CliProcess {
    pid_t pid = -1;
    int in = -1;   // the child's standard input
    int out = -1;  // its standard output
    int err = -1;  // its standard error
};

// Starts lumadex-cli with the arguments, in workingDir when one is given.
inline CliProcess spawnCli(const std::vector<std::string>& args,
                           const std::string& workingDir = {}) {
    int in[2], out[2], err[2];
    // Close-on-exec, so no child holds another's pipe (or a test's side of a
    // pseudo-terminal) open.
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0)
        std::abort();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(in[0], STDIN_FILENO);
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(err[1], STDERR_FILENO);
        if (!workingDir.empty() && ::chdir(workingDir.c_str()) != 0) ::_exit(126);
        std::vector<char*> argv;
        std::string program = LUMADEX_CLI;
        argv.push_back(program.data());
        std::vector<std::string> copy = args;
        for (auto& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    return {pid, in[1], out[0], err[0]};
}

struct CliResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs lumadex-cli to its end: stdinText is fed to its standard input,
// workingDir, when given, is the folder it runs in.
inline CliResult runCli(const std::vector<std::string>& args, const std::string& stdinText = {},
                        const std::string& workingDir = {}) {
    const CliProcess p = spawnCli(args, workingDir);
    // Small inputs only: written before reading, which is fine under the pipe buffer.
    if (!stdinText.empty() && ::write(p.in, stdinText.data(), stdinText.size()) < 0) {
    }
    ::close(p.in);
    CliResult r;
    auto drain = [](int fd, std::string& to) {
        std::array<char, 4096> buf{};
        for (ssize_t n; (n = ::read(fd, buf.data(), buf.size())) > 0;)
            to.append(buf.data(), static_cast<std::size_t>(n));
        ::close(fd);
    };
    drain(p.out, r.out);
    drain(p.err, r.err);
    int status = 0;
    ::waitpid(p.pid, &status, 0);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

}  // namespace lumadex::test
