// The commands of lumadex-cli. main.cpp parses the command line with CLI11;
// each command adds its subcommand with its options and returns the function
// that runs it once the arguments are parsed. A run returns the exit status:
// 0 success, 1 failure (one line on stderr naming the file and the reason),
// 2 wrong usage.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/status.h"

namespace lumadex {
class Project;
struct PanelShowRefusal;
}  // namespace lumadex

namespace lumadex::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// The name that stands for standard output (or input) in place of a file.
inline constexpr std::string_view kStandardStream = "-";

using Run = std::function<int()>;

struct Command {
    std::string_view name;
    std::string_view usage;    // the arguments, shown after the name
    std::string_view summary;  // what it does, for the help
    // Adds the subcommand to the parser; its options go into state the
    // returned function reads.
    Run (*add)(CLI::App& parent, const Command& self);
};

// Every command, in the order the help lists them.
std::span<const Command> commands();

// Prints "lumadex-cli: <message>" on stderr and returns kExitFailure.
int fail(const std::string& message);
// Prints "lumadex-cli: <problem>" and the command's usage line on stderr and
// returns kExitUsage.
int usageError(std::string_view command, const std::string& problem);

// A subcommand with the command's name, summary and usage in its help.
CLI::App* addSubcommand(CLI::App& parent, const Command& command);

// Writes bytes to the file, or to standard output when the path is "-".
Status writeOutput(const std::string& path, std::span<const std::uint8_t> bytes);

// The required DESIGN argument of the commands that read a design, and the
// -o option of those that turn it into one file.
void addDesignArgument(CLI::App* sub, std::string& design);
void addOutputOption(CLI::App* sub, std::string& out, const std::string& what);

// The run of such a command: loads the design (either form), makes the file's
// bytes from it and writes them to OUT ("-": standard output).
int writeDesignAs(const std::string& design, const std::string& out,
                  const std::function<std::string(const Project&)>& render);

// The WHAT [NAME] words of show and render: empty when they name an action
// and its record as it needs, else the problem ("unknown WHAT 'x'").
std::string showWordsProblem(const std::vector<std::string>& what);
// Why show or render refuses an action on a design: the page's own words, or
// for an unknown name "no text named 'x'; the texts in DESIGN are:" and one
// name a line.
std::string showRefusalText(const std::string& design, const std::string& word,
                            const PanelShowRefusal& refusal);

Run addNew(CLI::App& parent, const Command& self);
Run addHeaders(CLI::App& parent, const Command& self);
Run addKeyfile(CLI::App& parent, const Command& self);
Run addIrfile(CLI::App& parent, const Command& self);
Run addMonitor(CLI::App& parent, const Command& self);
Run addKeytest(CLI::App& parent, const Command& self);
Run addCheck(CLI::App& parent, const Command& self);
Run addExport(CLI::App& parent, const Command& self);
Run addImport(CLI::App& parent, const Command& self);
Run addShow(CLI::App& parent, const Command& self);
Run addRender(CLI::App& parent, const Command& self);

}  // namespace lumadex::cli
