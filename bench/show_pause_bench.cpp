// Pause timing of lumadex-cli show: the real command against a pseudo-terminal
// board, timed from spawn to exit, beside the same action as a dry run (no
// pauses, so the process, loading and sending alone). The difference is what
// the pauses cost; the counters give it against the pauses' nominal sum.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/board/board.h"
#include "core/model/project.h"
#include "core/model/project_file.h"
#include "draining_pty.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A design whose wheel has all 50 points, each on a cell of its own. The
// file has no name: it is unlinked as soon as it is written and lumadex-cli
// opens it through the descriptor it inherits (/dev/fd/N), so that nothing is
// left behind however the benchmark ends (an interrupt, a kill, a crash).
const fs::path& designFile() {
    struct File {
        File() {
            lumadex::Project project;
            for (int i = 0; i < 50; ++i)
                project.wheelTable[static_cast<std::size_t>(i)] = {
                    static_cast<std::uint8_t>(i + 1), static_cast<std::uint8_t>(i / 8),
                    static_cast<std::uint8_t>(0x80 >> (i % 8))};
            const std::vector<std::uint8_t> image = lumadex::projectFileImage(project);
            std::string name = (fs::temp_directory_path() / "lumadex-show-bench-XXXXXX").string();
            const int fd = ::mkstemp(name.data());
            if (fd < 0) std::abort();
            ::unlink(name.c_str());
            if (::write(fd, image.data(), image.size()) != static_cast<ssize_t>(image.size()))
                std::abort();
            path = "/dev/fd/" + std::to_string(fd);
        }
        fs::path path;
    };
    static const File file;
    return file.path;
}

double runCli(std::vector<std::string> args) {
    args.insert(args.begin(), LUMADEX_CLI);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, LUMADEX_CLI, &quiet, nullptr, argv.data(), environ) != 0) return -1;
    posix_spawn_file_actions_destroy(&quiet);
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One case: the action's arguments and the nominal sum of its pauses.
void Show(benchmark::State& state, std::vector<std::string> action, double nominalMs, bool dryRun) {
    DrainingPty board;
    std::vector<std::string> args = {"show", designFile().string()};
    if (dryRun)
        args.push_back("--dry-run");
    else
        args.insert(args.end(), {"--port", board.path()});
    args.insert(args.end(), action.begin(), action.end());
    for (auto _ : state) {
        const double seconds = runCli(args);
        if (seconds < 0) {
            state.SkipWithError("lumadex-cli show failed");
            break;
        }
        state.SetIterationTime(seconds);
    }
    if (!dryRun) state.counters["nominal_pauses_ms"] = nominalMs;
}

constexpr double kWeight32Ms =
    32 * std::chrono::duration<double, std::milli>(lumadex::kPauseUnit).count();

}  // namespace

// The wheel: 50 points, a pause of weight 32 after each.
BENCHMARK_CAPTURE(Show, wheel_dry_run, std::vector<std::string>{"wheel"}, 50 * kWeight32Ms, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Show, wheel_on_a_port, std::vector<std::string>{"wheel"}, 50 * kWeight32Ms, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
// Ten intervals of 20 ms between eleven runs of "all-on".
BENCHMARK_CAPTURE(Show, all_on_repeat_dry_run,
                  std::vector<std::string>{"all-on", "--repeat", "11", "--interval", "20"}, 200,
                  true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Show, all_on_repeat_on_a_port,
                  std::vector<std::string>{"all-on", "--repeat", "11", "--interval", "20"}, 200,
                  false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
// Eleven runs of "all-on", each held 20 ms: before each of the ten "Turn All
// Off" between them and before the end.
BENCHMARK_CAPTURE(Show, all_on_hold_dry_run,
                  std::vector<std::string>{"all-on", "--repeat", "11", "--hold", "20"}, 220, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Show, all_on_hold_on_a_port,
                  std::vector<std::string>{"all-on", "--repeat", "11", "--hold", "20"}, 220, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
