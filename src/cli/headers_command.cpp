#include <memory>

#include "cli/cli_command.h"
#include "core/firmware/header_files.h"
#include "core/model/project.h"
#include "core/textform/design_file.h"

namespace lumadex::cli {

namespace {

struct HeadersOptions {
    std::string project;  // empty: the start-up project
    std::string folder = ".";
};

}  // namespace

// headers [DESIGN] [-o DIR]: the firmware headers of a project, or of the
// start-up project when none is named, written into DIR (default: here), which
// is made when it does not exist.
Run addHeaders(CLI::App& parent, const Command& self) {
    auto o = std::make_shared<HeadersOptions>();
    CLI::App* sub = addSubcommand(parent, self);
    sub->add_option("DESIGN", o->project,
                    "the design, .vfd or text form; the start-up design when omitted")
        ->type_name("");
    sub->add_option("-o", o->folder, "the folder for the two headers (default: here)")
        ->type_name("DIR");
    return [o] {
        if (o->folder == kStandardStream)
            return usageError("headers",
                              "headers writes two files into a folder, not to standard output");
        Project project;
        if (!o->project.empty()) {
            const Status loaded = loadDesignFile(o->project, project);
            if (!loaded) return fail(loaded.message());
        }
        const Status written = writeHeaderFilesMakingFolder(project, o->folder);
        if (!written) return fail(written.message());
        return kExitOk;
    };
}

}  // namespace lumadex::cli
