// Helpers for tests of "vfd_cus.h": its text with "\n" line ends, its
// sections, and records set in a few words.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/firmware/header_generator.h"
#include "support/header_text.h"

namespace lumadex::test {

inline std::string cusText(const Project& p) {
    return withLf(HeaderGenerator::vfdCus(p));
}
inline std::string cusSection(const Project& p, std::string_view title) {
    return section(cusText(p), title);
}

inline void setIcon(Project& p, int i, const char* name, std::uint8_t address, std::uint8_t mask) {
    auto& r = p.iconTable[static_cast<std::size_t>(i)];
    r.number = static_cast<std::uint8_t>(i + 1);
    r.setName(name);
    r.ramAddress = address;
    r.bitMask = mask;
}

inline void setChar(CharTable& t, int i, int numberBase, const std::string& name,
                    std::uint16_t pattern) {
    auto& r = t[static_cast<std::size_t>(i)];
    r.number = static_cast<std::uint8_t>(i + numberBase);
    r.setName(name);
    r.setPattern(pattern);
}

// How often a piece of text occurs, not overlapping.
inline std::size_t count(const std::string& text, std::string_view what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

}  // namespace lumadex::test
