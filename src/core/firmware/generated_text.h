// The text of a generated firmware file, built piece by piece with the
// printf-style conversions the 8051 tool chain expects ("%d", "0x%x").
//
// Pieces are appended with plain "\n" line ends; bytes() turns every one of
// them into CR LF, as a C library writing in text mode on the desktop would,
// so the files are byte-identical on every platform.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lumadex {

class GeneratedText {
public:
    GeneratedText& operator<<(std::string_view s) {
        text_ += s;
        return *this;
    }
    // "%d"
    GeneratedText& dec(long value);
    // "0x%x": lower-case hexadecimal without leading zeros (5 -> 0x5, 255 -> 0xff).
    GeneratedText& hex(unsigned long value);
    // "0x%x," : one table byte.
    GeneratedText& byte(unsigned long value) { return hex(value) << ","; }

    // The text as built, with "\n" line ends.
    const std::string& text() const { return text_; }
    // The bytes of the file: every "\n" written as CR LF.
    std::string bytes() const;

    void reserve(std::size_t n) { text_.reserve(n); }

private:
    std::string text_;
};

}  // namespace lumadex
