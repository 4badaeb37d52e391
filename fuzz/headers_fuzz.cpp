// Loads arbitrary bytes as a design and, when the load succeeds, makes every
// file the firmware gets from it in memory: both headers and both key table
// files. Whatever the settings and tables hold, generation stays inside the
// tables, ends "vfd_cus.h" with its closing conditionals, and a second run on
// the design it leaves (text names upper-cased) gives the same bytes. The
// design check runs over it too.
//
// The load refuses settings no window shows; the generator and the check
// still stay inside the tables with any, so the tables are loaded under
// allowed settings and the input's own settings put back over them.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/check/design_check.h"
#include "core/firmware/header_generator.h"
#include "core/firmware/key_file.h"
#include "core/model/project.h"
#include "core/model/project_file.h"
#include "core/picture/panel_picture.h"
#include "core/picture/panel_svg.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lumadex;
    std::vector<std::uint8_t> image(data, data + size);
    std::optional<ProjectHeader> stored;
    if (image.size() >= kFixedBlocksSize) {
        const auto settings =
            std::span(image).subspan(kHeaderOffset).first<ProjectHeader::kImageSize>();
        stored = ProjectHeader::fromImage(settings);
        ProjectHeader loadable;
        loadable.keyNamesEdited = stored->keyNamesEdited;
        loadable.crossDirectSet = stored->crossDirectSet;
        const auto allowed = loadable.image();
        std::copy(allowed.begin(), allowed.end(), settings.begin());
    }
    Project project;
    if (!loadProjectImage(image, project)) return 0;
    if (stored) {
        project.header = *stored;
        if (project.header.fontCount == 0) project.header.fontCount = 11;
    }

    const GeneratedHeaders headers = HeaderGenerator::generate(project);
    const std::string ending = "\r\n#endif\r\n#endif";
    if (!headers.vfdCus.ends_with(ending)) std::abort();
    const GeneratedHeaders again = HeaderGenerator::generate(project);
    if (again.vfdCus != headers.vfdCus || again.vfdFunc != headers.vfdFunc) std::abort();

    for (const int keyIc : {kKeyIcF16311, kKeyIcF16312}) {
        if (vfdKeyFileText(project, keyIc).empty()) std::abort();
    }
    if (irKeyFileText(project).empty()) std::abort();

    for (const Finding& f : checkDesign(project))
        if (findingLine(f).empty()) std::abort();

    const PanelPicture picture = checkedPanelPicture(project);
    DisplayImage lit{};
    for (std::size_t i = 0; i < lit.size() && i < size; ++i) lit[i] = data[i];
    if (!panelSvg(picture, lit).ends_with("</svg>\n")) std::abort();
    return 0;
}
