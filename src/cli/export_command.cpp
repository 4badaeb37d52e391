#include <memory>

#include "cli/cli_command.h"
#include "core/model/project.h"
#include "core/model/project_file.h"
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
    addDesignArgument(sub, o->design);
    addOutputOption(sub, o->out, "the text form to write");
    return [o] { return writeDesignAs(o->design, o->out, designJsonText); };
}

// import DESIGN.json -o DESIGN.vfd: the .vfd project file of a design (either
// form in).
Run addImport(CLI::App& parent, const Command& self) {
    auto o = std::make_shared<ConvertOptions>();
    CLI::App* sub = addSubcommand(parent, self);
    addDesignArgument(sub, o->design);
    addOutputOption(sub, o->out, "the project file to write");
    return [o] {
        return writeDesignAs(o->design, o->out, [](const Project& project) {
            const std::vector<std::uint8_t> image = projectFileImage(project);
            return std::string(image.begin(), image.end());
        });
    };
}

}  // namespace lumadex::cli
