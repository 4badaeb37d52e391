// Names a design must not give a constant: the firmware's compiler and
// headers already use them. Kept in one place, so the design check and its
// tests agree.
#pragma once

#include <string_view>

namespace lumadex {

// Whether name is a C keyword, a keyword of SDCC for the 8051 (with and
// without its underscores, "code", "xdata", "bit", ...), a macro the compiler
// defines itself, one of the firmware's typedefs BYTE and WORD, or a fixed
// name that the generated headers and key table files define or declare
// (VFD_SUPPORT, MODESET, SEG_SIZE, _pbVfdMode, ...).
bool isReservedName(std::string_view name);

// Whether name is a C identifier: a letter or underscore, then letters,
// digits and underscores (ASCII only).
bool isIdentifier(std::string_view name);

}  // namespace lumadex
