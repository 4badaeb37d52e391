// The error codes of the serial link and the texts of the box titled "Error"
// that shows them. The link reports codes 4, 5 and 7; the editors use 9 to 11.
#pragma once

#include <string>

namespace lumadex {

inline constexpr int kLinkErrorOpen = 4;      // the port is absent or held by another program
inline constexpr int kLinkErrorSettings = 5;  // the port refused the line settings
inline constexpr int kLinkErrorReader = 7;    // the receiver could not be started

// The text for a code; empty for a code without one.
std::string linkErrorText(int code);

}  // namespace lumadex
