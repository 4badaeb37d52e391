/*
 * Holds the command table and the entry point that turns the arguments into one command run.
 * runCommandLine handles a missing command, "help" and unknown command words itself, then builds a
 * CLI11 app in which each table entry's add function registers its subcommand and returns a Run
 * closure bound to that subcommand's options. After parsing, the closure of the one subcommand
 * that was parsed is called. HelpFormatter and problemText put CLI11's help and parse errors into
 * the program's own wording, while fail and usageError print to standard error and return the
 * failure or usage exit status. The helpers for taking a design and writing to a file or standard
 * output are shared with the command files.
 */
#include <array>
#include <csignal>
#include <iostream>
#include <sstream>

#include "cli/cli_command.h"
#include "core/model/file_writer.h"
#include "core/model/project.h"
#include "core/textform/design_file.h"

namespace lumadex::cli {
namespace {

// The order here is the order of the program help and of subcommand registration; names must
// differ, since findCommand returns the first match. Each usage and summary feeds the program
// help, the command's own help and the usage line printed after a usage error.
constexpr std::array kCommands = {
    Command{"new", "OUT.vfd|-", "write the start-up project to OUT.vfd (- for standard output)",
            addNew},
    Command{"headers", "[DESIGN] [-o DIR]",
            "write the firmware headers vfd_cus.h and vfd_func.h into DIR (default: here; made "
            "when missing); without a project, those of the start-up project",
            addHeaders},
    Command{"keyfile", "DESIGN [--ic F16311|F16312] -o FILE|-",
            "write the front-panel key table file; the key IC defaults to the one the "
            "project's display driver selects",
            addKeyfile},
    Command{"irfile", "DESIGN -o FILE|-", "write the IR key table file", addIrfile},
    Command{"export", "DESIGN -o FILE.json|-",
            "write the readable JSON text form of a design (.vfd or text form)", addExport},
    Command{"import", "DESIGN.json -o FILE.vfd|-",
            "write the .vfd project file of a design in the text form (or .vfd)", addImport},
    Command{"check", "DESIGN [--werror]",
            "check the design for what would stop the firmware build or lose a value (errors) "
            "and what is probably wrong (warnings), one line each on standard output; exit "
            "status 1 when there is an error, with --werror also for a warning",
            addCheck},
    Command{"monitor", "[DEVICE|-] [--design DESIGN]",
            "list the board's bytes and reports from a serial device (until interrupted) or "
            "from standard input; with --design each key report names the key the design "
            "assigns to it",
            addMonitor},
    Command{"keytest", "DESIGN --port DEVICE [--ir] [--timeout S] [--json]",
            "test the keys on a board: send \"Connect Key\", list the front-panel keys (with "
            "--ir: the remote's keys) the design assigns and tell each as it is pressed; exit "
            "status 0 once every one has been seen, 1 after S seconds (default 60) naming those "
            "not seen; --json prints one JSON object per event",
            addKeytest},
    Command{"show",
            "DESIGN (--port DEVICE | --dry-run) WHAT [NAME] [--repeat N] [--interval MS] "
            "[--hold MS] [--verbose]",
            "light part of a design on a board: text NAME, digit NAME, icon NAME (NAME as "
            "stored, or #N for position N), wheel, cross, all-on or all-off, or walk through "
            "texts, icons, digits or segments (every bound RAM bit alone) with \"Turn All Off\" "
            "between two; --hold leaves each lit MS; --repeat runs it N times with \"Turn All "
            "Off\" between, waiting --interval MS after each; --verbose prints each walk element "
            "as it lights; --dry-run prints the commands instead",
            addShow},
    Command{"render", "DESIGN [WHAT [NAME]] -o FILE.svg|-",
            "write the panel picture of a design as SVG, lit as the panel is after the show "
            "action WHAT (the words and names of show) on a freshly started board; without "
            "WHAT nothing is lit",
            addRender},
};

// A linear search that gives nullptr for any word not in the table, such as "--version" or a
// mistyped command; each caller has its own fallback for that case.
const Command* findCommand(std::string_view name) {
    for (const Command& c : kCommands)
        if (c.name == name) return &c;
    return nullptr;
}

// Breaks text into lines of at most width characters, each indented.
std::string wrapped(std::string_view text, std::size_t indent, std::size_t width = 78) {
    // Words are split on whitespace, so runs of spaces and line breaks collapse to one space, and
    // text with no words gives an empty string.
    std::istringstream words{std::string(text)};
    std::string out, line, word;
    while (words >> word) {
        // A line is ended before a word that would pass the width. With indent 6, a 60-character
        // line and a 12-character word, 6 + 60 + 1 + 12 = 79 > 78, so the word starts a new line.
        // A word longer than the width still goes whole onto an empty line.
        if (!line.empty() && indent + line.size() + 1 + word.size() > width) {
            out += std::string(indent, ' ') + line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty()) out += std::string(indent, ' ') + line + "\n";
    return out;
}

// This text goes to standard output for "help", to standard error when no command is given, and it
// replaces CLI11's help for the top-level --help.
std::string programHelp() {
    std::string out =
        "lumadex-cli: the command-line companion of Lumadex, the front-panel design tool.\n\n"
        "Usage: lumadex-cli COMMAND [ARGUMENTS]\n"
        "       lumadex-cli COMMAND --help\n"
        "       lumadex-cli --version\n\nCommands:\n";
    for (const Command& c : kCommands) {
        out += "  " + std::string(c.name) + " " + std::string(c.usage) + "\n";
        out += wrapped(c.summary, 6);
    }
    out += "\nExit status: 0 success, 1 failure, 2 wrong usage.\n";
    return out;
}

// The program's help lists the commands with their arguments; a command's
// help starts with its own usage line, then CLI11's list of its options.
class HelpFormatter : public CLI::Formatter {
public:
    // Only the top-level app has no parent, so only it gets programHelp. A subcommand's help is
    // CLI11's own, which draws on make_description and make_usage below.
    std::string make_help(const CLI::App* app, std::string name,
                          CLI::AppFormatMode mode) const override {
        if (app->get_parent() == nullptr) return programHelp();
        return CLI::Formatter::make_help(app, name, mode);
    }
    std::string make_description(const CLI::App* app) const override {
        // The subcommand's name is looked up in the table, so an unlisted subcommand gets no
        // description.
        const Command* c = findCommand(app->get_name());
        if (!c) return {};
        return "Usage: lumadex-cli " + std::string(c->name) + " " + std::string(c->usage) + "\n\n" +
               wrapped(c->summary, 0);
    }
    // Left empty because make_description already opens with the usage line; otherwise a second
    // one from CLI11 would follow.
    std::string make_usage(const CLI::App*, std::string) const override { return {}; }
};

// CLI11's message for a parse error, in the words the commands use.
std::string problemText(const CLI::ParseError& e) {
    const std::string what = e.what();
    // CLI11's message is read as "OPTION: detail", and the text before the first ": " is taken as
    // the option's name.
    const auto colon = what.find(": ");
    const std::string option = colon == std::string::npos ? std::string() : what.substr(0, colon);
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&e) && !option.empty()) {
        // Which mismatch it is gets told apart by the words in CLI11's message: one with "missing"
        // lacked a value, and one with "received" got too many.
        if (what.find("missing") != std::string::npos)
            return "option '" + option + "' needs a value";
        if (what.find("received") != std::string::npos)
            return "option '" + option + "' given more than once";
    }
    if (dynamic_cast<const CLI::ExtrasError*>(&e) && colon != std::string::npos) {
        const std::string extra = what.substr(colon + 2);
        // The text after the colon is the leftover word. "--foo" becomes an unknown option, while
        // "-" alone (the standard stream) or a plain word becomes an unexpected argument.
        if (!extra.empty() && extra[0] == '-' && extra != "-")
            return "unknown option '" + extra + "'";
        return "unexpected argument '" + extra + "'";
    }
    if (dynamic_cast<const CLI::RequiredError*>(&e)) {
        const auto is = what.find(" is required");
        // "X is required" is turned into "missing X"; any message matching none of these shapes is
        // passed on unchanged.
        if (is != std::string::npos) return "missing " + what.substr(0, is);
    }
    return what;
}

}  // namespace

std::span<const Command> commands() {
    // The table has static storage, so the span stays valid for the whole run.
    return kCommands;
}

int fail(const std::string& message) {
    // The status is returned so that callers can end with "return fail(...)".
    std::cerr << "lumadex-cli: " << message << "\n";
    return kExitFailure;
}

// The command is the first argument as typed, so it may not be a command at all; then the user is
// pointed to the program help instead of a usage line.
int usageError(std::string_view command, const std::string& problem) {
    std::cerr << "lumadex-cli: " << problem << "\n";
    if (const Command* c = findCommand(command))
        std::cerr << "usage: lumadex-cli " << c->name << " " << c->usage << "\n";
    else
        std::cerr << "see lumadex-cli --help\n";
    return kExitUsage;
}

CLI::App* addSubcommand(CLI::App& parent, const Command& command) {
    CLI::App* sub = parent.add_subcommand(std::string(command.name), std::string(command.summary));
    // Each subcommand gets the formatter, so its --help opens with the table's usage line and
    // summary.
    sub->formatter(std::make_shared<HelpFormatter>());
    return sub;
}

Status writeOutput(const std::string& path, std::span<const std::uint8_t> bytes) {
    // The standard-stream name writes to standard output; any other path goes through
    // writeFileSafely.
    if (path == kStandardStream) return writeStandardOutput(bytes);
    return writeFileSafely(path, bytes);
}

void addDesignArgument(CLI::App* sub, std::string& design) {
    // The empty type name keeps CLI11 from printing a type after DESIGN in the option list.
    sub->add_option("DESIGN", design, "the design, .vfd or text form")->required()->type_name("");
}

void addOutputOption(CLI::App* sub, std::string& out, const std::string& what) {
    sub->add_option("-o", out, what + ", - for standard output")->required()->type_name("FILE");
}

int writeDesignAs(const std::string& design, const std::string& out,
                  const std::function<std::string(const Project&)>& render) {
    Project project;
    const Status loaded = loadDesignFile(design, project);
    if (!loaded) return fail(loaded.message());
    // Rendering starts only after the design has loaded; a load or write failure is reported with
    // fail.
    const Status written = writeOutput(out, asBytes(render(project)));
    if (!written) return fail(written.message());
    return kExitOk;
}

int runCommandLine(int argc, char** argv) {
    // With no command, the program help goes to standard error and the result is a usage error,
    // not success.
    if (argc < 2) {
        std::cerr << programHelp();
        return kExitUsage;
    }
    const std::string first = argv[1];
    if (first == "help") {
        std::cout << programHelp();
        return kExitOk;
    }
    // Only words not starting with '-' are checked here, so options such as --version and --help
    // reach CLI11.
    if (!first.empty() && first[0] != '-' && !findCommand(first)) {
        std::cerr << "lumadex-cli: unknown command '" << first << "' (see lumadex-cli --help)\n";
        return kExitUsage;
    }

    CLI::App app("the command-line companion of Lumadex", "lumadex-cli");
    app.formatter(std::make_shared<HelpFormatter>());
    app.set_version_flag("--version", "lumadex-cli " LUMADEX_VERSION);
    // Exactly one subcommand is required, so at most one closure below can be the parsed one.
    app.require_subcommand(1);
    std::vector<std::pair<const CLI::App*, Run>> runs;
    for (const Command& c : kCommands) {
        // Each add function binds its options to state owned by the returned closure; pairing the
        // closure with its subcommand lets the parsed one be found after parsing.
        Run run = c.add(app, c);
        runs.emplace_back(app.get_subcommand(std::string(c.name)), std::move(run));
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help and version come as parse "errors" with exit code zero; app.exit prints them.
        if (e.get_exit_code() == 0) return app.exit(e);  // --help, --version
        // CLI11 looks for what is missing before what is left over, so a
        // mistyped option ("--output" for "-o") would be reported as the
        // missing one; the word the user typed is the better lead.
        if (dynamic_cast<const CLI::RequiredError*>(&e)) {
            // The leftover words are gathered from the top-level app and from every subcommand
            // that was parsed, to look for one that looks like an option.
            std::vector<std::string> extras = app.remaining();
            for (const auto& [sub, run] : runs)
                if (sub->parsed())
                    for (std::string& extra : sub->remaining()) extras.push_back(std::move(extra));
            // One dash alone is skipped because it names the standard stream, not an option.
            for (const std::string& extra : extras)
                if (extra.size() > 1 && extra[0] == '-')
                    return usageError(first, "unknown option '" + extra + "'");
        }
        return usageError(first, problemText(e));
    }
    for (const auto& [sub, run] : runs)
        if (sub->parsed()) return run();
    // Reached only if no subcommand was marked parsed.
    return usageError(first, "no command given");
}

}  // namespace lumadex::cli

int main(int argc, char** argv) {
    // A write past a file size limit fails with a message instead of ending
    // the program; the writer reports it and removes its temporary file.
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    // Any std::exception escaping a command is reported through fail instead of ending the program
    // uncaught.
    try {
        return lumadex::cli::runCommandLine(argc, argv);
    } catch (const std::exception& e) {
        return lumadex::cli::fail(e.what());
    }
}
