// One design fault of every kind the design check reports as an error: how
// to make it in the start-up design, how the finding says to mend it, and
// where the finding points.
#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

#include "core/model/project.h"

namespace lumadex::test {

struct DesignFault {
    const char* id;
    void (*breakIt)(Project&);
    void (*mend)(Project&);
    const char* place;  // findingPlace of the one error
    const char* says;   // part of its text
    // Whether the compiler itself complains (exit status or a message); the
    // others compile, but a value the firmware gets is cut.
    bool compilerSees = true;
    // For those: a piece of "vfd_cus.h" (with "\n" line ends) that shows the
    // cut value, and the piece that shows it whole after the mend.
    const char* cutShows = nullptr;
    const char* wholeShows = nullptr;
};

inline void PrintTo(const DesignFault& f, std::ostream* os) {
    *os << f.id;
}

// Direct-cross entries for the first messages, each with pairs pairs.
inline void crossEntries(Project& p, int entries, int pairs) {
    p.header.crossDirectSet = 1;
    for (int i = 0; i < entries; ++i) {
        auto& e = p.crossDirectTable[static_cast<std::size_t>(i)];
        e.number = static_cast<std::uint8_t>(i + 1);
        e.messageIndex = static_cast<std::uint8_t>(i);
        e.pairCount = static_cast<std::uint8_t>(pairs);
        for (int k = 0; k < pairs; ++k) e.pairs[k] = {static_cast<std::uint8_t>(k), 0x80};
    }
}

inline std::vector<DesignFault> designFaults() {
    return {
        {"CharacterNameNotAnIdentifier", [](Project& p) { p.char14Table[1].setName("SEG-CHAR_A"); },
         [](Project& p) { p.char14Table[1].setName("SEG_CHAR_A"); },
         "Char14Table record 2 \"SEG-CHAR_A\"", "no C identifier"},
        // IR_PLAY is printed once the key scan list holds its code.
        {"PrintedKeyNameNotAnIdentifier",
         [](Project& p) {
             p.vfdKeyTable[0] = p.irKeyNameTable[18].keyCode;
             p.irKeyNameTable[18].setName("IR PLAY");
         },
         [](Project& p) { p.irKeyNameTable[18].setName("IR_PLAY"); },
         "IrKeyNameTable entry 19 \"IR PLAY\"", "no C identifier"},
        // Every key name is defined by the firmware, printed or not.
        {"KeyNameNoDefineCanHave", [](Project& p) { p.irKeyNameTable[20].setName("9STOP"); },
         [](Project& p) { p.irKeyNameTable[20].setName("IR_STOP"); },
         "IrKeyNameTable entry 21 \"9STOP\"", "cannot be one"},
        {"IconNameNotAnIdentifier", [](Project& p) { p.iconTable[0].setName("TI.TLE"); },
         [](Project& p) { p.iconTable[0].setName("TITLE"); }, "IconTable record 1 \"TI.TLE\"",
         "\"VFD_MODE_TI.TLE\", which is no C identifier"},
        {"DigitNameNotAnIdentifier", [](Project& p) { p.digitTable[4].setName("SEG HR"); },
         [](Project& p) { p.digitTable[4].setName("SEG_HR"); }, "DigitTable record 5 \"SEG HR\"",
         "\"VFD_SEG HR\", which is no C identifier"},
        {"TextNameNotAnIdentifier", [](Project& p) { p.textTable[0].setName("st+op"); },
         [](Project& p) { p.textTable[0].setName("stop"); }, "TextTable record 1 \"st+op\"",
         "\"SEG_MSG_ST+OP\", which is no C identifier"},
        {"CharacterNamedLikeAKeyword", [](Project& p) { p.char14Table[1].setName("xdata"); },
         [](Project& p) { p.char14Table[1].setName("SEG_CHAR_A"); },
         "Char14Table record 2 \"xdata\"", "\"xdata\" is a name the compiler"},
        {"KeyNamedLikeATypedef", [](Project& p) { p.irKeyNameTable[3].setName("BYTE"); },
         [](Project& p) { p.irKeyNameTable[3].setName("IR_NUM3"); },
         "IrKeyNameTable entry 4 \"BYTE\"", "\"BYTE\" is a name the compiler"},
        {"DigitNamedLikeAFixedMacro", [](Project& p) { p.digitTable[4].setName("CONTROL"); },
         [](Project& p) { p.digitTable[4].setName("SEG_HR"); }, "DigitTable record 5 \"CONTROL\"",
         "\"VFD_CONTROL\" is a name the compiler"},
        // The preprocessor's own macros: redefining one draws a warning.
        {"CharacterNamedLikeABuiltinMacro",
         [](Project& p) { p.char14Table[2].setName("__COUNTER__"); },
         [](Project& p) { p.char14Table[2].setName("SEG_CHAR_B"); },
         "Char14Table record 3 \"__COUNTER__\"", "\"__COUNTER__\" is a name the compiler"},
        {"CharacterNamedLikeAFixedMacro", [](Project& p) { p.char14Table[2].setName("MODESET"); },
         [](Project& p) { p.char14Table[2].setName("SEG_CHAR_B"); },
         "Char14Table record 3 \"MODESET\"", "\"MODESET\" is a name the compiler"},
        // "stop" and "STOP" both become SEG_MSG_STOP.
        {"TextsCollideAfterUpperCasing", [](Project& p) { p.textTable[2].setName("STOP"); },
         [](Project& p) { p.textTable[2].setName("pause"); }, "TextTable record 3 \"STOP\"",
         "\"SEG_MSG_STOP\" is already defined as 0 by TextTable record 1 \"stop\" and here as 2"},
        {"IconAndDigitCollide",
         [](Project& p) {
             p.iconTable[0].setName("SEG_HR");
             p.digitTable[4].setName("MODE_SEG_HR");
         },
         [](Project& p) { p.digitTable[4].setName("SEG_HR"); },
         "DigitTable record 5 \"MODE_SEG_HR\"", "\"VFD_MODE_SEG_HR\" is already defined as 0"},
        // VFD_SEG_MAX holds digitCount, 9; the digit makes it 4.
        {"DigitNamedLikeTheDigitCount", [](Project& p) { p.digitTable[4].setName("SEG_MAX"); },
         [](Project& p) { p.digitTable[4].setName("SEG_HR"); }, "DigitTable record 5 \"SEG_MAX\"",
         "\"VFD_SEG_MAX\" is already defined as 9 by settings digitCount and here as 4"},
        {"CharacterCollidesWithAKeyName", [](Project& p) { p.char14Table[2].setName("IR_PLAY"); },
         [](Project& p) { p.char14Table[2].setName("SEG_CHAR_B"); },
         "Char14Table record 3 \"IR_PLAY\"", "\"IR_PLAY\" is already defined as 18"},
        // An entry of 7 pairs takes 15 bytes, one of 8 pairs 17: the 17th
        // entry would start at 15 + 15 x 17 = 270.
        {"DirectCrossOffsetPastAByte",
         [](Project& p) {
             crossEntries(p, 17, 8);
             p.crossDirectTable[0].pairCount = 7;
         },
         [](Project& p) { crossEntries(p, 17, 7); }, "CrossDirectTable record 17",
         "start at byte 270"},
        // The 16th starts at 255, the mark of a message without data.
        {"DirectCrossOffsetOnTheNoDataMark", [](Project& p) { crossEntries(p, 16, 8); },
         [](Project& p) { crossEntries(p, 16, 7); }, "CrossDirectTable record 16",
         "start at byte 255", false,
         // The 16th message's offset 255 reads as "no data".
         "\n  136,153,170,187,204,221,238,255,\n", "\n  120,135,150,165,180,195,210,225,\n"},
        {"MessageStartsPastCell15",
         [](Project& p) {
             p.header.digitCount = 20;
             p.header.fontCount = 20;
             p.textTable[1] = {2, "far", {}};
             p.textTable[1].cells[16] = 101;
         },
         [](Project& p) {
             p.textTable[1].cells[16] = 0;
             p.textTable[1].cells[15] = 101;
         },
         "TextTable record 2 \"far\"", "starts at cell 16", false,
         // Head byte: one cell, the first cell's 16 cut to 0.
         "\n  0x1,0xb,\n", "\n  0xf1,0xb,\n"},
        {"MessageSpans16Cells",
         [](Project& p) {
             p.header.digitCount = 20;
             p.header.fontCount = 20;
             p.textTable[1] = {2, "long", {}};
             for (int k = 0; k < 16; ++k) p.textTable[1].cells[k] = 101;
         },
         [](Project& p) { p.textTable[1].cells[15] = 0; }, "TextTable record 2 \"long\"",
         "spans 16 cells", false,
         // Head byte: the 16 cells cut to 0.
         "\n  0x0,0xb,0xb,", "\n  0xf,0xb,0xb,"},
        {"KeyScanSizeBelowTheKeySlots", [](Project& p) { p.header.keyScanSize = 2; },
         [](Project& p) { p.header.keyScanSize = 3; }, "settings keyScanSize",
         "set keyScanSize to at least 3"},
        {"SegmentSizeNeither8Nor14", [](Project& p) { p.header.segmentSize = 10; },
         [](Project& p) { p.header.segmentSize = 14; }, "settings segmentSize",
         "set it to 8 or 14"},
        // Without a digit block, an 8-segment cell of 246 gives the code 256.
        {"CharacterCodePastAByte",
         [](Project& p) {
             p.header.segmentSize = 8;
             p.char8Table[26].setName("SEG_NUMBER_0");
             p.textTable = {};
             p.textTable[0] = {1, "big", {}};
             p.textTable[0].cells[0] = 246;
         },
         [](Project& p) { p.textTable[0].cells[0] = 5; }, "TextTable record 1 \"big\"",
         "character code 256"},
    };
}

}  // namespace lumadex::test
