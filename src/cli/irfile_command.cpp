#include "cli/cli_command.h"
#include "core/firmware/key_file.h"
#include "cli/option_parser.h"
#include "core/model/project.h"
#include "core/model/project_file.h"

namespace lumadex::cli {

// irfile PROJECT.vfd -o FILE: the IR key table file.
int runIrfile(const Args& args) {
    const ParsedOptions parsed = parseOptions(args, {"-o"});
    if (!parsed.error.empty()) return usageError("irfile", parsed.error);
    if (parsed.positional.size() != 1)
        return usageError("irfile", "irfile takes exactly one project file");
    const auto out = parsed.value("-o");
    if (!out) return usageError("irfile", "irfile needs an output file (-o FILE)");

    Project project;
    const Status loaded = loadProjectFile(parsed.positional[0], project);
    if (!loaded) return fail(loaded.message());
    const Status written = writeIrKeyFile(project, *out);
    if (!written) return fail(written.message());
    return kExitOk;
}

}  // namespace lumadex::cli
