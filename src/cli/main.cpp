#include <array>
#include <iostream>

#include "cli/cli_command.h"

namespace lumadex::cli {
namespace {

constexpr std::array kCommands = {
    Command{"new", "OUT.vfd", "write the start-up project to OUT.vfd", runNew},
    Command{"headers", "[PROJECT.vfd] [-o DIR]",
            "write the firmware headers vfd_cus.h and vfd_func.h into DIR (default: here);\n"
            "      without a project, those of the start-up project",
            runHeaders},
    Command{"keyfile", "PROJECT.vfd [--ic F16311|F16312] -o FILE",
            "write the front-panel key table file; the key IC defaults to the one the\n"
            "      project's display driver selects",
            runKeyfile},
    Command{"irfile", "PROJECT.vfd -o FILE", "write the IR key table file", runIrfile},
    Command{"monitor", "[DEVICE|-]",
            "list the board's bytes and reports from a serial device (until interrupted) or "
            "from standard input",
            runMonitor},
};

void printHelp(std::ostream& out) {
    out << "lumadex-cli: the command-line companion of Lumadex, the front-panel design tool.\n\n"
           "Usage: lumadex-cli COMMAND [ARGUMENTS]\n\nCommands:\n";
    for (const auto& c : kCommands)
        out << "  " << c.name << " " << c.usage << "\n      " << c.summary << "\n";
    out << "\nExit status: 0 success, 1 failure, 2 wrong usage.\n";
}

}  // namespace

int fail(const std::string& message) {
    std::cerr << "lumadex-cli: " << message << "\n";
    return kExitFailure;
}

int usageError(std::string_view command, const std::string& problem) {
    std::cerr << "lumadex-cli: " << problem << "\n";
    for (const auto& c : kCommands)
        if (c.name == command)
            std::cerr << "usage: lumadex-cli " << c.name << " " << c.usage << "\n";
    return kExitUsage;
}

}  // namespace lumadex::cli

int main(int argc, char** argv) {
    using namespace lumadex::cli;
    if (argc < 2) {
        printHelp(std::cerr);
        return kExitUsage;
    }
    const std::string name = argv[1];
    if (name == "--help" || name == "-h" || name == "help") {
        printHelp(std::cout);
        return kExitOk;
    }
    for (const auto& c : kCommands) {
        if (c.name == name) {
            Args args(argv + 2, argv + argc);
            try {
                return c.run(args);
            } catch (const std::exception& e) {
                return fail(e.what());
            }
        }
    }
    std::cerr << "lumadex-cli: unknown command '" << name << "' (see lumadex-cli --help)\n";
    return kExitUsage;
}
