/*
 * Formats numbers into the generated text with std::to_chars and turns the text into file bytes by
 * replacing each "\n" with CR LF.
 */
#include "core/firmware/generated_text.h"

#include <charconv>

namespace lumadex {

GeneratedText& GeneratedText::dec(long value) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    text_.append(buf, r.ptr);
    return *this;
}

GeneratedText& GeneratedText::hex(unsigned long value) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, 16);
    text_ += "0x";
    text_.append(buf, r.ptr);
    return *this;
}

std::string GeneratedText::bytes() const {
    std::string out;
    // One extra byte per 16 characters is a guess at the CR count; a text with more line ends just
    // grows the string.
    out.reserve(text_.size() + text_.size() / 16);
    // Whole runs between line ends are copied at once.
    std::size_t from = 0;
    for (auto lf = text_.find('\n'); lf != std::string::npos; lf = text_.find('\n', from)) {
        out.append(text_, from, lf - from);
        out += "\r\n";
        from = lf + 1;
    }
    // The tail after the last "\n" is copied as it is, so "a\nb" gives "a\r\nb".
    out.append(text_, from);
    return out;
}

}  // namespace lumadex
