// The commands of lumadex-cli. Each takes the arguments after its name and
// returns the exit status: 0 success, 1 failure (one line on stderr naming the
// file and the reason), 2 wrong usage.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumadex::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

using Args = std::vector<std::string>;

struct Command {
    std::string_view name;
    std::string_view usage;    // arguments, shown after the name
    std::string_view summary;  // one line
    int (*run)(const Args& args);
};

// Prints "lumadex-cli: <message>" on stderr and returns kExitFailure.
int fail(const std::string& message);
// Prints the usage of one command on stderr and returns kExitUsage.
int usageError(std::string_view command, const std::string& problem);

int runNew(const Args& args);
int runHeaders(const Args& args);
int runKeyfile(const Args& args);
int runIrfile(const Args& args);
int runMonitor(const Args& args);

}  // namespace lumadex::cli
