#include <filesystem>

#include "cli/cli_command.h"
#include "core/firmware/header_files.h"
#include "cli/option_parser.h"
#include "core/model/project.h"
#include "core/model/project_file.h"

namespace lumadex::cli {

// headers [PROJECT.vfd] [-o DIR]: the firmware headers of a project, or of the
// start-up project when none is named, written into DIR (default: here).
int runHeaders(const Args& args) {
    const ParsedOptions parsed = parseOptions(args, {"-o"});
    if (!parsed.error.empty()) return usageError("headers", parsed.error);
    if (parsed.positional.size() > 1)
        return usageError("headers", "headers takes at most one project file");

    Project project;
    if (!parsed.positional.empty()) {
        const Status loaded = loadProjectFile(parsed.positional[0], project);
        if (!loaded) return fail(loaded.message());
    }
    const std::filesystem::path folder = parsed.value("-o").value_or(".");
    const Status written = writeHeaderFiles(project, folder);
    if (!written) return fail(written.message());
    return kExitOk;
}

}  // namespace lumadex::cli
