#include <memory>

#include "cli/cli_command.h"
#include "core/firmware/key_file.h"
#include "core/model/project.h"

namespace lumadex::cli {

namespace {

struct IrfileOptions {
    std::string project;
    std::string out;
};

}  // namespace

// irfile DESIGN -o FILE: the IR key table file.
Run addIrfile(CLI::App& parent, const Command& self) {
    auto o = std::make_shared<IrfileOptions>();
    CLI::App* sub = addSubcommand(parent, self);
    addDesignArgument(sub, o->project);
    addOutputOption(sub, o->out, "the file to write");
    return [o] { return writeDesignAs(o->project, o->out, irKeyFileText); };
}

}  // namespace lumadex::cli
