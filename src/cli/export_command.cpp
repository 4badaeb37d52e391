#include <memory>

#include "cli/cli_command.h"
#include "core/model/file_writer.h"
#include "core/model/project.h"
#include "core/model/project_file.h"
#include "core/textform/design_file.h"
#include "core/textform/design_json.h"

namespace lumadex::cli {

namespace {

struct ConvertOptions {
    std::string design;
    std::string out;
};

}  // namespace

// export DESIGN -o DESIGN.json: the text form of a design (either form in).
Run addExport(CLI::App& parent, const Command& self) {
    auto o = std::make_shared<ConvertOptions>();
    CLI::App* sub = addSubcommand(parent, self);
    sub->add_option("DESIGN", o->design, "the design, .vfd or text form")
        ->required()
        ->type_name("");
    sub->add_option("-o", o->out, "the text form to write, - for standard output")
        ->required()
        ->type_name("FILE");
    return [o] {
        Project project;
        const Status loaded = loadDesignFile(o->design, project);
        if (!loaded) return fail(loaded.message());
        const Status written = writeOutput(o->out, asBytes(designJsonText(project)));
        if (!written) return fail(written.message());
        return kExitOk;
    };
}

// import DESIGN.json -o DESIGN.vfd: the .vfd project file of a design (either
// form in).
Run addImport(CLI::App& parent, const Command& self) {
    auto o = std::make_shared<ConvertOptions>();
    CLI::App* sub = addSubcommand(parent, self);
    sub->add_option("DESIGN", o->design, "the design, text form or .vfd")
        ->required()
        ->type_name("");
    sub->add_option("-o", o->out, "the project file to write, - for standard output")
        ->required()
        ->type_name("FILE");
    return [o] {
        Project project;
        const Status loaded = loadDesignFile(o->design, project);
        if (!loaded) return fail(loaded.message());
        const Status written = writeOutput(o->out, projectFileImage(project));
        if (!written) return fail(written.message());
        return kExitOk;
    };
}

}  // namespace lumadex::cli
