// Start-up cost: wall time and peak memory from process start to the first
// shown main window (with all four windows created), against an empty Qt main
// window. Each run is a fresh process on the offscreen platform that quits
// once its window is shown; the time is taken around spawn and wait, the peak
// resident size from the child's own resource usage.
//
// The clock stops when the process has ended, for both programs alike. An
// empty window draws no text, and Qt's font setup (reading the system's font
// configuration, the largest single cost of either start) would be left out
// of its time if the clock stopped at the shown window; its application object
// loads that configuration while it ends instead, so the time to the end
// holds the font setup once for each program. The runs of the two programs
// take turns in random order, so that both meet the same load on a shared
// machine.
//
// The runs keep their settings in a folder of the benchmark's own, so that
// the program reads no port or window places of the user's and leaves
// nothing in the user's settings.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

namespace {

// The settings folder of every run; made and removed by main().
std::string settingsHome;

struct Run {
    bool ok = false;
    double seconds = 0;
    long maxRssKiB = 0;
};

Run runToFirstWindow(const char* program) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        if (entry.rfind("QT_QPA_PLATFORM=", 0) == 0 || entry.rfind("XDG_CONFIG_HOME=", 0) == 0)
            continue;
        env.push_back(entry);
    }
    env.emplace_back("QT_QPA_PLATFORM=offscreen");
    env.emplace_back("XDG_CONFIG_HOME=" + settingsHome);
    env.emplace_back("LUMADEX_EXIT_WHEN_SHOWN=1");
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);

    std::string path(program);
    char* argv[] = {path.data(), nullptr};
    Run run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &quiet, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return run;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.maxRssKiB = usage.ru_maxrss;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

void StartUp(benchmark::State& state, const char* program) {
    long maxRss = 0;
    for (auto _ : state) {
        const Run run = runToFirstWindow(program);
        if (!run.ok) {
            state.SkipWithError("the program did not start and quit cleanly");
            break;
        }
        state.SetIterationTime(run.seconds);
        if (run.maxRssKiB > maxRss) maxRss = run.maxRssKiB;
    }
    state.counters["max_rss_KiB"] = static_cast<double>(maxRss);
}

}  // namespace

BENCHMARK_CAPTURE(StartUp, empty_main_window, EMPTY_WINDOW_PROGRAM)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(30)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartUp, lumadex, LUMADEX_PROGRAM)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(30)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    std::string folder =
        (std::filesystem::temp_directory_path() / "lumadex-startup-XXXXXX").string();
    if (!::mkdtemp(folder.data())) return 1;
    settingsHome = folder;
    std::vector<char*> args(argv, std::next(argv, argc));
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    args.insert(std::next(args.begin()), interleave.data());
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) {
        std::filesystem::remove_all(settingsHome);
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(settingsHome, ec);
    return 0;
}
