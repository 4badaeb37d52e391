#include <memory>

#include "cli/cli_command.h"
#include "core/model/project.h"
#include "core/model/project_file.h"

namespace lumadex::cli {

// new OUT.vfd: the start-up project, to a file or to standard output ("-").
Run addNew(CLI::App& parent, const Command& self) {
    auto out = std::make_shared<std::string>();
    CLI::App* sub = addSubcommand(parent, self);
    sub->add_option("OUT.vfd", *out, "the project file to write, - for standard output")
        ->required()
        ->type_name("");
    return [out] {
        if (out->empty()) return usageError("new", "the output file name is empty");
        const Status s = writeOutput(*out, projectFileImage(Project()));
        if (!s) return fail(s.message());
        return kExitOk;
    };
}

}  // namespace lumadex::cli
