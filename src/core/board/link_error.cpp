/*
 * Maps the link's numeric error codes to the texts of the error box.
 */
#include "core/board/link_error.h"

#include <array>
#include <string_view>

namespace lumadex {

std::string linkErrorText(int code) {
    static constexpr std::array<std::string_view, 12> kTexts = {
        "Program Initial.",
        "Not enough memory.",
        "File Processing.",
        "Not enough memory buffer.",
        "Please check if RS232 COM has been used or this port not exist!",
        "The serial port refused the line settings (115200 baud, 8 data bits, no parity, "
        "1 stop bit). Please check the port or pick another one.",
        "",
        "The serial port is open but its receiver could not be started. Please pick the port "
        "again.",
        "",
        "Digits and Segment of VFD found Error, Please input again!",
        "Input Invalidate.",
        "Not Found.",
    };
    // Negative codes and codes of 12 or more give an empty string instead of reading past the
    // table.
    if (code < 0 || code >= static_cast<int>(kTexts.size())) return {};
    // The text is copied out of the static table into a new string.
    return std::string(kTexts[static_cast<std::size_t>(code)]);
}

}  // namespace lumadex
