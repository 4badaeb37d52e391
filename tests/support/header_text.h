// Helpers for tests of generated firmware files: line ends and sections.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace lumadex::test {

// The text of a generated file with its CR LF line ends turned back into "\n".
// A line feed without its carriage return, or a lone carriage return, fails
// the test that asked, since the 8051 tools get CR LF only.
inline std::string withLf(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r') {
            EXPECT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "lone CR at byte " << i;
            continue;
        }
        if (bytes[i] == '\n') {
            EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at byte " << i;
        }
        text += bytes[i];
    }
    return text;
}

inline std::string sectionHeader(std::string_view title) {
    return "\n//  The following data is for " + std::string(title) + ".\n";
}

// One section of a generated file (LF line ends): from its header up to the
// next section header or the end of the file. Empty when there is no such
// section.
inline std::string section(const std::string& text, std::string_view title) {
    const std::string header = sectionHeader(title);
    const auto start = text.find(header);
    if (start == std::string::npos) return {};
    const auto next = text.find("\n//  The following data is for ", start + header.size());
    return text.substr(start, next == std::string::npos ? std::string::npos : next - start);
}

}  // namespace lumadex::test
