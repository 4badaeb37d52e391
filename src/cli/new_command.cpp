#include "cli/cli_command.h"
#include "core/model/project.h"
#include "core/model/project_file.h"

namespace lumadex::cli {

int runNew(const Args& args) {
    if (args.size() != 1 || args[0].empty() || args[0][0] == '-')
        return usageError("new", "new takes exactly one output file");
    const Project project;
    const Status s = saveProjectFile(args[0], project);
    if (!s) return fail(s.message());
    return kExitOk;
}

}  // namespace lumadex::cli
