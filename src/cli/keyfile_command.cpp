#include "cli/cli_command.h"
#include "core/firmware/key_file.h"
#include "cli/option_parser.h"
#include "core/model/project.h"
#include "core/model/project_file.h"

namespace lumadex::cli {

// keyfile PROJECT.vfd [--ic F16311|F16312] -o FILE: the front-panel key table
// file. Without --ic, the key IC that loading the project selects.
int runKeyfile(const Args& args) {
    const ParsedOptions parsed = parseOptions(args, {"-o", "--ic"});
    if (!parsed.error.empty()) return usageError("keyfile", parsed.error);
    if (parsed.positional.size() != 1)
        return usageError("keyfile", "keyfile takes exactly one project file");
    const auto out = parsed.value("-o");
    if (!out) return usageError("keyfile", "keyfile needs an output file (-o FILE)");
    const auto ic = parsed.value("--ic");
    if (ic && *ic != "F16311" && *ic != "F16312")
        return usageError("keyfile", "unknown key IC '" + *ic + "' (F16311 or F16312)");

    Project project;
    const Status loaded = loadProjectFile(parsed.positional[0], project);
    if (!loaded) return fail(loaded.message());
    const int keyIc = ic ? (*ic == "F16311" ? kKeyIcF16311 : kKeyIcF16312)
                         : keyIcTypeForDriver(project.header.driverIc);
    const Status written = writeVfdKeyFile(project, keyIc, *out);
    if (!written) return fail(written.message());
    return kExitOk;
}

}  // namespace lumadex::cli
