// One design of every kind the design check reports as a warning: a change
// to the start-up design and the one finding it adds there. A warning never
// stops the firmware build: each of these designs compiles.
#pragma once

#include <ostream>
#include <vector>

#include "core/model/project.h"

namespace lumadex::test {

// One row of the table that designWarnings returns. It holds a label, a change to make to a
// Project, and the exact text of the single finding that the change should add.
struct DesignWarning {
    // The label that PrintTo writes, so it is what a failing parameterized case is reported by.
    const char* what;
    // A plain function pointer. The table's captureless lambdas convert to it, so a lambda that
    // captures anything would not compile in an entry.
    void (*change)(Project&);
    const char* line;  // the one finding the change adds to the start-up design's
};

// googletest finds this overload by argument-dependent lookup in lumadex::test and uses it to
// print a DesignWarning parameter. Only the label is written, not the change or the expected line.
inline void PrintTo(const DesignWarning& c, std::ostream* os) {
    *os << c.what;
}

// The expected lines count records from 1, while each change indexes its table from 0. For
// example, digitTable[3] is "DigitTable record 4" and textTable[0] is "TextTable record 1".
inline std::vector<DesignWarning> designWarnings() {
    // Every entry is braced as a DesignWarning so that each one reads as a single case, whatever
    // fields it sets.
    return {
        DesignWarning{"digit segment on another digit's bit",
                      [](Project& p) { p.digitTable[3].segments[2] = p.digitTable[2].segments[0]; },
                      "warning: DigitTable record 4 \"SEG_CHAP_LOW\": Segment C lights RAM bits "
                      "that digit record 3 \"SEG_CHAP_HIGH\" uses too; give each segment its own "
                      "bit."},
        DesignWarning{
            "8-segment character on a 14-segment panel",
            [](Project& p) { p.textTable[0].cells[1] = 5; },
            "warning: TextTable record 1 \"stop\": Cell 1 holds an 8-segment character on "
            "a 14-segment panel; choose characters of the panel's table."},
        DesignWarning{"character past the table",
                      [](Project& p) {
                          // Two neighbouring cells set past the table give one finding that names
                          // both ("Cells 6 and 7"), not one finding per cell.
                          p.textTable[1].cells[6] = 170;
                          // Cell 7 is the second cell of the pair that the single finding reports.
                          p.textTable[1].cells[7] = 179;
                      },
                      "warning: TextTable record 2 \"hold\": Cells 6 and 7 name a character past "
                      "the 49 patterns of the table; choose existing characters."},
        DesignWarning{"no digit block",
                      [](Project& p) { p.char14Table[35].setName("SEG_NUMBER_0"); },
                      "warning: Char14Table SEG_DIGIT_0: No character is named SEG_DIGIT_0..., so "
                      "the character codes of texts and constants do not match the order of "
                      "_pbSegUnit; name the first of ten digit patterns SEG_DIGIT_0."},
        DesignWarning{"icon past the active bytes",
                      [](Project& p) { p.iconTable[2].ramAddress = 0x20; },
                      "warning: IconTable record 3 \"RANDOM\": Its RAM bit 0x20,0x80 is not driven "
                      "by the display, so the icon never lights: the 16312 in display mode 0x03 "
                      "drives RAM addresses 0x00 to 0x0D; bind a driven bit on the Icon page."},
        // Mode 0x03 drives 14 bytes, addresses 0x00 to 0x0D.
        DesignWarning{"wheel point past the active bytes",
                      [](Project& p) { p.wheelTable[0].ramAddress = 0x0E; },
                      "warning: WheelTable record 1: Its RAM bit 0x0E,0x40 is not driven by the "
                      "display, so the wheel point never lights: the 16312 in display mode 0x03 "
                      "drives RAM addresses 0x00 to 0x0D; bind a driven bit on the Wheel page."},
        DesignWarning{
            "digit segment past the active bytes",
            [](Project& p) {
                // Address 0x0E is one past 0x0D, the last address that mode 0x03 drives according
                // to the expected text. Segment slot 0 is reported as "Segment A".
                p.digitTable[8].segments[0] = {0x0E, 0x01};
            },
            "warning: DigitTable record 9 \"SEG_SEC_LOW\": Segment A lies on a RAM bit the "
            "display does not drive, so it never lights: the 16312 in display mode 0x03 "
            "drives RAM addresses 0x00 to 0x0D; bind a driven bit on the Font page."},
        // Segment D of SEG_CHAP_LOW is bit 0x10 of its second byte, 0x0B.
        DesignWarning{
            "icon on a digit segment's bit", [](Project& p) { p.iconTable[0].bitMask = 0x10; },
            "warning: IconTable record 1 \"TITLE\": Its RAM bit 0x0B,0x10 is also segment D "
            "of digit record 4 \"SEG_CHAP_LOW\", so each lights with the other; give the "
            "icon a bit of its own on the Icon page."},
        DesignWarning{
            "icon on another icon's bit", [](Project& p) { p.iconTable[1].bitMask = 0x80; },
            "warning: IconTable record 2 \"CHAPTER\": Its RAM bit 0x0B,0x80 is also icon "
            "record 1 \"TITLE\", so each lights with the other; give the icon a bit of its "
            "own on the Icon page."},
        DesignWarning{
            "text past the digit positions", [](Project& p) { p.textTable[8].cells[9] = 101; },
            "warning: TextTable record 9 \"nodisc\": Cell 9 lies past the 9 digit positions "
            "of the panel, so the firmware never shows its character; shorten the message "
            "or add digit positions on the Font page."},
        DesignWarning{
            "digit position without a bit",
            [](Project& p) {
                // The loop binds by reference, so each RamPair in the table is cleared to address
                // 0 and mask 0. A copy would leave record 9 unchanged and add no finding.
                for (RamPair& s : p.digitTable[8].segments) s = {0x00, 0x00};
            },
            "warning: DigitTable record 9 \"SEG_SEC_LOW\": The digit position has no RAM "
            "bit for any segment, so the firmware lights nothing there; bind its segments "
            "on the Font page."},
        DesignWarning{"digit position without a record",
                      [](Project& p) {
                          // Both counts are raised together to 10. This keeps them equal, so the
                          // only new finding is the missing tenth digit record, not the count
                          // mismatch that the fontCount entry below reports.
                          p.header.digitCount = 10;
                          // If this were left at 9, the design would gain a second finding, and
                          // the test expects exactly one.
                          p.header.fontCount = 10;
                      },
                      "warning: DigitTable record 10: The panel has 10 digit positions, but "
                      "position 10 has no digit record, so the firmware lights nothing there; make "
                      "the digit count equal to the number of digit records."},
        DesignWarning{"mode not in the driver's list", [](Project& p) { p.header.modeSet = 9; },
                      "warning: settings modeSet: The display mode 0x09 is not one of the 16312's "
                      "modes, so MAX_VFD_ADDR is 0; choose a mode in the panel editor."},
        DesignWarning{"font count and digit count differ",
                      [](Project& p) { p.header.fontCount = 8; },
                      "warning: settings fontCount: The digit constants are made for 8 digit "
                      "positions but the panel has 9; make the two counts equal."},
        DesignWarning{"icon without a bit", [](Project& p) { p.iconTable[1].bitMask = 0; },
                      "warning: IconTable record 2 \"CHAPTER\": The icon has no RAM bit, so the "
                      "firmware cannot light it; bind one on the Icon page."},
        DesignWarning{"wheel point without a bit", [](Project& p) { p.wheelTable[4].bitMask = 0; },
                      "warning: WheelTable record 5: The wheel point has no RAM bit, so the "
                      "firmware lights nothing for it; bind one on the Wheel page."},
        DesignWarning{"direct-cross entry without its message",
                      [](Project& p) {
                          // The aggregate fills the fields in the order number, messageIndex,
                          // pairCount, pairs, so this is entry 1 for message 30 with one pair
                          // {0x01, 0x01}. The finding reports message 30 as not existing.
                          p.crossDirectTable[0] = {1, 30, 1, {{0x01, 0x01}}};
                      },
                      "warning: CrossDirectTable record 1: The entry belongs to message 30, which "
                      "does not exist, so the firmware never uses it; delete it or add the "
                      "message."}};
}

}  // namespace lumadex::test
