#include <memory>

#include "cli/cli_command.h"
#include "core/firmware/key_file.h"
#include "core/model/project.h"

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
    addDesignArgument(sub, o->project);
    sub->add_option("--ic", o->ic, "the key IC: F16311 or F16312")
        ->check(CLI::IsMember({"F16311", "F16312"}))
        ->type_name("IC");
    addOutputOption(sub, o->out, "the file to write");
    return [o] {
        return writeDesignAs(o->project, o->out, [&ic = o->ic](const Project& project) {
            const int keyIc = !ic.empty() ? (ic == "F16311" ? kKeyIcF16311 : kKeyIcF16312)
                                          : keyIcTypeForDriver(project.header.driverIc);
            return vfdKeyFileText(project, keyIc);
        });
    };
}

}  // namespace lumadex::cli
