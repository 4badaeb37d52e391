// Loads arbitrary bytes as a project file. A load either refuses the bytes and
// leaves the project as it was, or gives a project whose saved image loads
// back to the same project.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "core/model/project.h"
#include "core/model/project_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lumadex;
    Project project;
    const Project before = project;
    const Status s = loadProjectImage(std::span<const std::uint8_t>(data, size), project);
    if (!s) {
        if (!(project == before)) std::abort();
        return 0;
    }
    const auto image = projectFileImage(project);
    Project again;
    if (!loadProjectImage(image, again) || !(again == project)) std::abort();
    return 0;
}
