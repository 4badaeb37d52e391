// Loads arbitrary bytes as a design file, as the program and every command
// do: the step that tells the text form from a .vfd image, then the form's
// own reader. A load either refuses the bytes with one line of printable
// text and leaves the design as it was, or gives a design that both of its
// forms load back to, exactly.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "core/model/project.h"
#include "core/model/project_file.h"
#include "core/textform/design_file.h"
#include "core/textform/design_json.h"

namespace {

// No control character and no broken UTF-8: what a terminal shows as text.
bool printableLine(const std::string& s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x20 || c == 0x7F) return false;
        if (c < 0x80) continue;
        const std::size_t n = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC2 ? 1 : 0;
        if (n == 0 || c > 0xF4 || i + n >= s.size()) return false;
        if (c == 0xC2 && static_cast<unsigned char>(s[i + 1]) < 0xA0) return false;
        for (std::size_t k = 1; k <= n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lumadex;
    Project project;
    project.iconTable[0].setName("BEFORE");
    const Project before = project;
    const Status s = loadDesignBytes(std::span<const std::uint8_t>(data, size), project);
    if (!s) {
        if (!(project == before) || s.message().empty() || !printableLine(s.message()))
            std::abort();
        return 0;
    }
    const auto image = projectFileImage(project);
    const std::string text = designJsonText(project);
    // A .vfd file's fontCount 0 loads as 11 (the text form keeps it).
    Project expected = project;
    if (expected.header.fontCount == 0) expected.header.fontCount = 11;
    Project fromImage, fromText;
    if (!loadDesignBytes(image, fromImage) || !(fromImage == expected)) std::abort();
    const std::span<const std::uint8_t> textBytes(
        reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    if (!loadDesignBytes(textBytes, fromText) || !(fromText == project)) std::abort();
    return 0;
}
