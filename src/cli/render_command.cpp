// lumadex-cli render: the panel picture of a design as SVG, for reviews and
// scripts that have no board: lit as the panel is after a show action on a
// freshly started board, or all dark without one. Every element bound to RAM
// bits carries its kind, record name, segment letter, bits and lit state.
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cli/cli_command.h"
#include "core/model/file_writer.h"
#include "core/model/project.h"
#include "core/panel/panel_show.h"
#include "core/panel/show_image.h"
#include "core/picture/panel_picture.h"
#include "core/picture/panel_svg.h"
#include "core/textform/design_file.h"

namespace lumadex::cli {

namespace {

struct RenderOptions {
    std::string design;
    std::vector<std::string> what;  // WHAT and its NAME, or nothing
    std::string out;
};

int runRender(const RenderOptions& o, const Command& self) {
    if (!o.what.empty())
        if (const std::string problem = showWordsProblem(o.what); !problem.empty())
            return usageError(self.name, problem);

    Project project;
    const Status loaded = loadDesignFile(o.design, project);
    if (!loaded) return fail(loaded.message());
    const PanelPicture picture = checkedPanelPicture(project);

    DisplayImage image{};
    if (!o.what.empty()) {
        const ShowWhat what = *showWhatFromWord(o.what[0]);
        const auto checked =
            choosePanelShow(project, what, showWhatTakesName(what) ? o.what[1] : std::string());
        if (const auto* refusal = std::get_if<PanelShowRefusal>(&checked))
            return fail(showRefusalText(o.design, o.what[0], *refusal));
        image = displayImageAfterShow(project, std::get<PanelShowChoice>(checked));
    }

    const Status written = writeOutput(o.out, asBytes(panelSvg(picture, image)));
    if (!written) return fail(written.message());
    return kExitOk;
}

}  // namespace

// render DESIGN [WHAT [NAME]] -o FILE.svg
Run addRender(CLI::App& parent, const Command& self) {
    auto o = std::make_shared<RenderOptions>();
    CLI::App* sub = addSubcommand(parent, self);
    addDesignArgument(sub, o->design);
    sub->add_option("WHAT", o->what, "the show action to light, with its NAME where it takes one")
        ->type_name("");
    addOutputOption(sub, o->out, "the SVG picture to write");
    return [o, &self] { return runRender(*o, self); };
}

}  // namespace lumadex::cli
