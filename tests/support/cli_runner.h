// Runs the built lumadex-cli with arguments and captures what it prints.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace lumadex::test {

struct CliResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// stdinText is fed to the command's standard input; workingDir, when given, is
// the folder the command runs in.
inline CliResult runCli(const std::vector<std::string>& args, const std::string& stdinText = {},
                        const std::string& workingDir = {}) {
    int in[2], out[2], err[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0 || ::pipe(err) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) ::close(fd);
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
    // Small inputs only: written before reading, which is fine under the pipe buffer.
    if (!stdinText.empty() && ::write(in[1], stdinText.data(), stdinText.size()) < 0) {}
    ::close(in[1]);
    CliResult r;
    auto drain = [](int fd, std::string& to) {
        std::array<char, 4096> buf{};
        for (ssize_t n; (n = ::read(fd, buf.data(), buf.size())) > 0;)
            to.append(buf.data(), static_cast<std::size_t>(n));
        ::close(fd);
    };
    drain(out[0], r.out);
    drain(err[0], r.err);
    int status = 0;
    ::waitpid(pid, &status, 0);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

}  // namespace lumadex::test
