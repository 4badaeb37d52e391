/*
 * Names a key code by searching the key name table in order, falling back to its hexadecimal
 * value.
 */
#include "core/firmware/key_names.h"

#include "core/board/hex_byte.h"

namespace lumadex {

std::string keyNameOf(const IrKeyNameTable& names, std::uint8_t code) {
    for (const auto& entry : names) {
        if (entry.keyType == 0) break;
        if (entry.keyCode == code) return entry.nameText();
    }
    return hexByte(code);
}

}  // namespace lumadex
