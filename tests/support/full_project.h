// A project with every table filled to capacity, names that are valid C
// identifiers, and settings that use all of it: the largest design the file
// format holds, for tests that must stay inside the tables and for benchmarks.
#pragma once

#include <cstdint>
#include <string>

#include "core/model/project.h"

namespace lumadex::test {

inline Project fullProject() {
    Project p;
    auto u8 = [](int v) { return static_cast<std::uint8_t>(v); };
    for (int i = 0; i < 50; ++i) p.wheelTable[i] = {u8(i + 1), u8(i % 64), u8(1 << (i % 8))};
    for (int i = 0; i < 100; ++i) {
        auto& r = p.iconTable[i];
        r.number = u8(i + 1);
        r.setName("ICON" + std::to_string(i));
        r.ramAddress = u8(i % 64);
        r.bitMask = u8(i % 9 == 8 ? 0 : 1 << (i % 9));
    }
    for (int i = 0; i < 20; ++i) {
        auto& r = p.digitTable[i];
        r.number = u8(i + 1);
        r.setName("SEG_DIGIT_POS" + std::to_string(i));
        r.setSegmentMask(0x3FFF);
        for (int s = 0; s < kSegmentSlots; ++s)
            r.segments[s] = {u8(2 * i + s / 8), u8(1 << (s % 8))};
    }
    // The digit block sits in the middle of each character table.
    for (CharTable* t : {&p.char8Table, &p.char14Table}) {
        const int base = t == &p.char14Table ? 101 : 1;
        for (int i = 0; i < 80; ++i) {
            auto& r = (*t)[i];
            r.number = u8(i + base);
            const bool digit = i >= 30 && i < 40;
            r.setName(digit ? "SEG_DIGIT_" + std::to_string(i - 30)
                            : "SEG_CHAR_C" + std::to_string(i));
            r.setPattern(static_cast<std::uint16_t>((i * 0x0123) & 0x3FFF));
        }
    }
    for (int i = 0; i < 100; ++i) {
        auto& r = p.textTable[i];
        r.number = u8(i + 1);
        r.setName("text" + std::to_string(i));
        for (int k = 0; k < kTextCells; ++k) r.cells[k] = u8(100 + (i + k) % 80);
    }
    for (int i = 0; i < 20; ++i) {
        auto& r = p.crossDirectTable[i];
        r.number = u8(i + 1);
        r.messageIndex = u8(i * 5);
        r.pairCount = kCrossPairs;
        for (int k = 0; k < kCrossPairs; ++k) r.pairs[k] = {u8(i + k), u8(0x81)};
    }
    for (int i = 0; i < 150; ++i) {
        auto& r = p.irKeyNameTable[i];
        r.setName("IR_KEY" + std::to_string(i));
        r.keyCode = u8(i);
        r.keyType = u8(1 + i % 14);
    }
    for (int i = 0; i < 48; ++i) p.vfdKeyTable[i] = u8(i * 3);
    for (int i = 0; i < 64; ++i) p.irKeyTable[i] = u8(i * 2);
    p.header.digitCount = 20;
    p.header.fontCount = 20;
    p.header.segmentSize = 14;
    p.header.keyScanSize = 48;
    p.header.keyNamesEdited = 1;
    p.header.crossDirectSet = 1;
    return p;
}

}  // namespace lumadex::test
