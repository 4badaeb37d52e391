// The name of a key code, as the key windows, the key table files and the
// generated key scan list show it.
#pragma once

#include <cstdint>
#include <string>

#include "core/model/project.h"

namespace lumadex {

// The name of the first used entry of the key name table (those before the
// first entry with keyType 0) whose keyCode is code. A code that no used entry
// carries, possible with tables from a damaged or hand-made project file, is
// named by its value: "0x" and two upper-case hexadecimal digits, e.g. 0x7B.
std::string keyNameOf(const IrKeyNameTable& names, std::uint8_t code);

}  // namespace lumadex
