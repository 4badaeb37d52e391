#include <memory>

#include "cli/cli_command.h"
#include "core/firmware/key_file.h"
#include "core/model/file_writer.h"
#include "core/model/project.h"
#include "core/textform/design_file.h"

namespace lumadex::cli {

namespace {

struct KeyfileOptions {
    std::string project;
    std::string ic;  // empty: the one the project's display driver selects
    std::string out;
};

}  // namespace

// keyfile DESIGN [--ic F16311|F16312] -o FILE: the front-panel key table
// file. Without --ic, the key IC that loading the project selects.
Run addKeyfile(CLI::App& parent, const Command& self) {
    auto o = std::make_shared<KeyfileOptions>();
    CLI::App* sub = addSubcommand(parent, self);
    sub->add_option("DESIGN", o->project, "the design, .vfd or text form")
        ->required()
        ->type_name("");
    sub->add_option("--ic", o->ic, "the key IC: F16311 or F16312")
        ->check(CLI::IsMember({"F16311", "F16312"}))
        ->type_name("IC");
    sub->add_option("-o", o->out, "the file to write, - for standard output")
        ->required()
        ->type_name("FILE");
    return [o] {
        Project project;
        const Status loaded = loadDesignFile(o->project, project);
        if (!loaded) return fail(loaded.message());
        const int keyIc = !o->ic.empty() ? (o->ic == "F16311" ? kKeyIcF16311 : kKeyIcF16312)
                                         : keyIcTypeForDriver(project.header.driverIc);
        const Status written = writeOutput(o->out, asBytes(vfdKeyFileText(project, keyIc)));
        if (!written) return fail(written.message());
        return kExitOk;
    };
}

}  // namespace lumadex::cli
