#include <memory>

#include "cli/cli_command.h"
#include "core/check/design_check.h"
#include "core/model/file_writer.h"
#include "core/model/project.h"
#include "core/textform/design_file.h"
#include "core/textform/design_json.h"

namespace lumadex::cli {

namespace {

struct CheckOptions {
    std::string project;
    bool werror = false;
};

}  // namespace

// check DESIGN [--werror]: the design check, one line per finding on
// standard output; exit status 1 when there is an error (with --werror, any
// finding), else 0. Does not write the headers.
Run addCheck(CLI::App& parent, const Command& self) {
    auto o = std::make_shared<CheckOptions>();
    CLI::App* sub = addSubcommand(parent, self);
    addDesignArgument(sub, o->project);
    sub->add_flag("--werror", o->werror, "warnings count as errors for the exit status");
    return [o] {
        Project project;
        const Status loaded = loadDesignFile(o->project, project);
        if (!loaded) return fail(loaded.message());
        const std::vector<Finding> findings = checkDesign(project);
        std::string out;
        // The names are Latin-1 bytes; the terminal reads UTF-8.
        for (const Finding& f : findings) out += utf8FromLatin1(findingLine(f)) + "\n";
        const Status written = writeStandardOutput(asBytes(out));
        if (!written) return fail(written.message());
        return hasErrors(findings, o->werror) ? kExitFailure : kExitOk;
    };
}

}  // namespace lumadex::cli
