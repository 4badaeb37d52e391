/*
 * Answers two questions about a name: whether it has the form of a C identifier, and whether it
 * appears in a fixed list of C and preprocessor keywords, SDCC's 8051 keywords and macros, the
 * firmware's typedefs, and the names the generated headers and key table files define themselves.
 * The list is written in groups for reading and sorted once at compile time, so each lookup is a
 * binary search.
 */
#include "core/check/reserved_names.h"

#include <algorithm>
#include <array>

namespace lumadex {

namespace {

// In groups; sorted below for a binary search.
// clang-format off
constexpr auto kReserved = std::to_array<std::string_view>({
    // C keywords, and the preprocessor's own names.
    "auto", "break", "case", "char", "const", "continue", "default", "do", "double", "else",
    "enum", "extern", "float", "for", "goto", "if", "inline", "int", "long", "register",
    "restrict", "return", "short", "signed", "sizeof", "static", "struct", "switch", "typedef",
    "union", "unsigned", "void", "volatile", "while", "_Alignas", "_Alignof", "_Atomic", "_Bool",
    "_Complex", "_Generic", "_Imaginary", "_Noreturn", "_Static_assert", "_Thread_local",
    "defined", "__VA_ARGS__", "__FILE__", "__LINE__", "__DATE__", "__TIME__", "__COUNTER__",
    "__TIMESTAMP__", "__INCLUDE_LEVEL__", "__BASE_FILE__", "_Pragma",
    // SDCC's 8051 keywords, with and without their underscores.
    "at", "banked", "bit", "code", "critical", "data", "far", "idata", "interrupt", "naked",
    "near", "nonbanked", "pdata", "reentrant", "sbit", "sfr", "sfr16", "sfr32", "shadowregs",
    "using", "wparam", "xdata", "_asm", "_endasm", "_naked", "__asm", "__at", "__banked", "__bit",
    "__code", "__critical", "__data", "__endasm", "__far", "__idata", "__interrupt", "__naked",
    "__near", "__nonbanked", "__pdata", "__reentrant", "__sbit", "__sfr", "__sfr16", "__sfr32",
    "__shadowregs", "__trap", "__using", "__wparam", "__xdata",
    // The macros SDCC defines for the 8051.
    "SDCC", "__SDCC", "__SDCCCALL", "__SDCC_CHAR_UNSIGNED", "__SDCC_FLOAT_REENT",
    "__SDCC_MODEL_SMALL", "__SDCC_REVISION", "__SDCC_VERSION_MAJOR", "__SDCC_VERSION_MINOR",
    "__SDCC_VERSION_PATCH", "__SDCC_mcs51", "__STDC__", "__STDC_HOSTED__", "__STDC_ISO_10646__",
    "__STDC_NO_ATOMICS__", "__STDC_NO_COMPLEX__", "__STDC_NO_THREADS__", "__STDC_NO_VLA__",
    "__STDC_UTF_16__", "__STDC_UTF_32__", "__STDC_VERSION__",
    // The firmware's typedefs, and the macro that switches the headers on.
    "BYTE", "WORD", "VFD_SUPPORT",
    // What the generated headers define and declare themselves.
    "_VFD_CUS_H_", "TEST_VFD", "VFD_16311", "VFD_16312", "VFD_16315", "LCD_HT1621", "LCD_HT1622",
    "VFD_LED", "MAX_SEG_SEQ_NUM", "VFD_CONTROL", "MAX_DISC_NUM", "SEG_SIZE", "_bCon_Key_flag",
    "MODESET", "TEST_MAX_VFD_ADDR", "MAX_VFD_ADDR", "DIRECT_CROSS_TABLE", "MAX_WHEEL_NUM",
    "_pbVfdMode", "_pbVfdDisc", "_pbVfdSeg", "_pbSegSequence", "_pbVfdMsg", "_pwMsgTable",
    "_pbMsgDirectTable", "_pbVfdDirectMsg", "_pbSegUnit", "_pbSegUnitHi", "_pbVfdKeyScan",
    // What the key table files define and declare.
    "VFD_KEY_TBL_SIZE", "_pbVFDKeyTbl", "IR_CUSTOM_CODE", "IR_CUSTOM_SUB_CODE", "_pbIRSysCode",
    "IR_KEY_CODE_MAX", "IR_KEY_GAP_START", "IR_KEY_GAP_SIZE", "IR_KEY_TBL_SIZE", "_pbIRKeyTbl",
});
// clang-format on

constexpr std::array<std::string_view, kReserved.size()> sorted() {
    // The copy is needed because kReserved is const. std::sort is constexpr since C++20, and
    // kSorted is constexpr, so this sort runs at compile time.
    auto a = kReserved;
    std::sort(a.begin(), a.end());
    return a;
}

// Sorted by string_view's byte-wise order: uppercase names come before those starting with '_',
// which come before lowercase ones. This is the same order binary_search compares by, which it
// requires.
constexpr auto kSorted = sorted();

// Only ASCII letters and the underscore count, so any byte outside ASCII makes a name fail
// isIdentifier.
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

}  // namespace

// The match is exact and case-sensitive: "int" is reserved, "Int" and "INT" are not.
bool isReservedName(std::string_view name) {
    return std::binary_search(kSorted.begin(), kSorted.end(), name);
}

// Checks only the form, not the list: isIdentifier("int") is true. An empty name, or one whose
// first character is a digit ("7SEG"), is rejected, while "SEG7" passes.
bool isIdentifier(std::string_view name) {
    if (name.empty() || !isLetter(name.front())) return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return isLetter(c) || (c >= '0' && c <= '9'); });
}

}  // namespace lumadex
