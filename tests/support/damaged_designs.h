// Files that are no design, though each looks like one or like a file of
// another kind: a text form with a NUL byte or with a number too large, the
// start of a text form cut into the length of a .vfd file, a program, a .vfd
// file cut short or with bytes after its end. A load refuses each with
// "not a Lumadex design: " and a reason that mentions what is listed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/project.h"
#include "core/model/project_file.h"
#include "core/textform/design_json.h"

namespace lumadex::test {

struct DamagedDesign {
    const char* name;  // the file name to write it under
    std::vector<std::uint8_t> bytes;
    std::vector<std::string> mentions;  // parts of the reason, as the message shows them
};

// "line L, column C" of the byte after offset, as the JSON reader counts.
inline std::string placeAfter(const std::string& text, std::size_t offset) {
    std::size_t line = 1, lineStart = 0;
    for (std::size_t i = 0; i < offset; ++i)
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    return "line " + std::to_string(line) + ", column " + std::to_string(offset + 1 - lineStart);
}

inline std::vector<DamagedDesign> damagedDesigns() {
    auto bytesOf = [](const std::string& s) {
        return std::vector<std::uint8_t>(s.begin(), s.end());
    };
    std::vector<DamagedDesign> designs;
    const std::string text = designJsonText(Project());

    // One NUL inside a name of the text form.
    std::string nul = text;
    const std::size_t title = nul.find("\"TITLE\"") + 3;
    nul.insert(title, 1, '\0');
    designs.push_back(
        {"nul.json",
         bytesOf(nul),
         {placeAfter(nul, title) + ": syntax error",
          "control character U+0000 (NUL) must be escaped", "last read: '\"TI\\x00'"}});

    // A number past what a double holds.
    std::string overflow = text;
    const std::size_t scan = overflow.find("\"keyScanSize\": 24") + 15;
    overflow.replace(scan, 2, "2e2222");
    designs.push_back({"overflow.json",
                       bytesOf(overflow),
                       {placeAfter(overflow, scan + 5) + ": number overflow parsing '2e2222'"}});

    // The start of a text form with a NUL and an escape character in it, cut
    // to the length of a .vfd file.
    std::string cut = text.substr(0, 12000);
    cut.replace(2, 2, std::string("\x1B\0", 2));
    designs.push_back({"cut.json", bytesOf(cut), {"line 2, column 1: syntax error", "\\x1B"}});

    // A program: an ELF header and zeros, as long as a small program and as
    // long as a .vfd file (whose settings record then holds zeros).
    std::string elf(
        "\x7F"
        "ELF\x02\x01\x01\x00",
        8);
    elf.resize(20000, '\0');
    designs.push_back(
        {"program", bytesOf(elf), {"the file is longer than the 16742 bytes of the largest"}});
    elf.resize(12000);
    designs.push_back({"program.vfd",
                       bytesOf(elf),
                       {"modeSet 0x00 is not allowed (allowed: 0x07 to 0x0F, the modes of the "
                        "16311)"}});

    // A .vfd file with both optional blocks, cut short and with bytes after it.
    Project both;
    both.header.keyNamesEdited = 1;
    both.header.crossDirectSet = 1;
    std::vector<std::uint8_t> image = projectFileImage(both);
    std::vector<std::uint8_t> truncated(image.begin(), image.begin() + 14000);
    designs.push_back({"truncated.vfd",
                       truncated,
                       {"announce the key name table and the direct-cross table, but the file "
                        "ends after 14000 of 16742 bytes"}});
    const std::string junk = "appended\n";
    image.insert(image.end(), junk.begin(), junk.end());
    designs.push_back(
        {"appended.vfd", image, {"the file is longer than the 16742 bytes of the largest"}});
    return designs;
}

// Whether a message is one line of printable text: no control character,
// no byte of broken UTF-8.
inline bool printableLine(const std::string& s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x20 || c == 0x7F) return false;
        if (c < 0x80) continue;
        std::size_t n = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC2 ? 1 : 0;
        if (n == 0 || c > 0xF4 || i + n >= s.size()) return false;
        if (c == 0xC2 && static_cast<unsigned char>(s[i + 1]) < 0xA0) return false;  // C1 control
        for (std::size_t k = 1; k <= n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

}  // namespace lumadex::test
