// Reads arbitrary bytes as the text form of a design. A read either refuses
// the text and leaves the design as it was, or gives a design whose own text
// form reads back to the same design and the same text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/model/project.h"
#include "core/textform/design_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lumadex;
    Project project;
    const Project before = project;
    const Status s =
        parseDesignJson(std::string_view(reinterpret_cast<const char*>(data), size), project);
    if (!s) {
        if (!(project == before)) std::abort();
        return 0;
    }
    const std::string text = designJsonText(project);
    Project again;
    if (!parseDesignJson(text, again) || !(again == project) || designJsonText(again) != text)
        std::abort();
    return 0;
}
