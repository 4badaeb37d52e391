#include <memory>

#include "cli/cli_command.h"
#include "core/firmware/key_file.h"
#include "core/model/file_writer.h"
#include "core/model/project.h"
#include "core/textform/design_file.h"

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
    sub->add_option("DESIGN", o->project, "the design, .vfd or text form")
        ->required()
        ->type_name("");
    sub->add_option("-o", o->out, "the file to write, - for standard output")
        ->required()
        ->type_name("FILE");
    return [o] {
        Project project;
        const Status loaded = loadDesignFile(o->project, project);
        if (!loaded) return fail(loaded.message());
        const Status written = writeOutput(o->out, asBytes(irKeyFileText(project)));
        if (!written) return fail(written.message());
        return kExitOk;
    };
}

}  // namespace lumadex::cli
