/*
 * Checks the font editor on digit records, each holding 14 segment slots of RAM address and bit
 * mask plus a 14-bit mask of used segments, for an 8- or 14-segment panel. FontRig builds the
 * editor on a panel rig, so tests can click cells, set the current RAM bit and play shows to the
 * board. Assign, clean, copy and paste move pairs between the current RAM bit and the slots, and
 * paste shifts a copied digit so that its point A lands on the clicked bit. Every refusal must
 * leave the project and the clipboard as they were.
 */
#include "core/panel/font_editor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/panel/grid_cell.h"
#include "support/panel_rig.h"

namespace lumadex {
namespace {

using test::Bytes;
using test::command;
using test::concat;

// These are positions in the start-up list (see startNames): SEG_TITLE_HIGH is 0, SEG_MIN_LOW is 6
// and SEG_SEC_LOW is 8.
constexpr int kTitleHigh = 0;
constexpr int kMinLow = 6;
constexpr int kSecLow = 8;

struct FontRig : test::PanelRig {
    FontEditor editor{document, grid, setup};

    DigitRecord& digit(int p) { return project.digitTable[static_cast<std::size_t>(p)]; }
    // A record of the given name appended after the last one, with its
    // counts, as a loaded file would hold it.
    void fillTo(int records) {
        // Starts after the records tableCount already finds, so the nine start-up records keep
        // their names; each new record is cleared, numbered p + 1 and named D followed by p.
        for (int p = tableCount(project.digitTable); p < records; ++p) {
            digit(p) = {};
            digit(p).number = static_cast<std::uint8_t>(p + 1);
            digit(p).setName("D" + std::to_string(p));
        }
        // Both counts are set to the target, whatever they held before.
        project.header.digitCount = project.header.fontCount = static_cast<std::uint8_t>(records);
    }
    // Walks every slot up to kMaxDigits, not just up to digitCount, and lists only numbered
    // records, so any stray or freed record would show by its number.
    std::vector<std::string> numberedNames() {
        std::vector<std::string> out;
        for (int p = 0; p < kMaxDigits; ++p)
            if (digit(p).number != 0)
                out.push_back(std::to_string(digit(p).number) + ":" + digit(p).nameText());
        return out;
    }
};

// The nine records of a fresh project, in list order.
std::vector<std::string> startNames() {
    return {"SEG_TITLE_HIGH", "SEG_TITLE_LOW", "SEG_CHAP_HIGH", "SEG_CHAP_LOW", "SEG_HR",
            "SEG_MIN_HIGH",   "SEG_MIN_LOW",   "SEG_SEC_HIGH",  "SEG_SEC_LOW"};
}

TEST(FontEditorTest, ListsFollowTheCountsAndTheSegmentSize) {
    FontRig r;
    EXPECT_EQ(r.editor.names(), startNames());
    // digitCountItem reads 9 for a count of 9, and -1 for a count of 25, which no item holds;
    // segmentSizeItem is 1 for 14 segments and 0 for 8.
    EXPECT_EQ(r.editor.digitCountItem(), 9);
    EXPECT_EQ(r.editor.segmentSizeItem(), 1);

    const auto lines = r.editor.segmentLines(kSecLow);
    ASSERT_EQ(lines.size(), 14u);
    // Each line gives the pair as address,mask followed by its slot letter; on SEG_SEC_LOW, A is
    // at 0x00,0x01 and C is at 0x01,0x01.
    EXPECT_EQ(lines[0], "0x00,0x01  (A)");
    EXPECT_EQ(lines[2], "0x01,0x01  (C)");
    EXPECT_EQ(lines[13], "0x01,0x04  (R)");
    r.digit(kSecLow).segments[9] = {0x01, 0x00};
    EXPECT_EQ(r.editor.segmentLines(kSecLow)[9], "Empty  (K)");

    // Fewer listed than held: the list stops at digitCount.
    r.project.header.digitCount = 4;
    EXPECT_EQ(r.editor.names().size(), 4u);

    r.project.header.segmentSize = 8;
    EXPECT_EQ(r.editor.segmentSizeItem(), 0);
    // With 8 segments only the first eight slots are listed.
    const auto eight = r.editor.segmentLines(kSecLow);
    ASSERT_EQ(eight.size(), 8u);
    EXPECT_EQ(eight[7], "0x00,0x04  (H)");

    // Counts and sizes of a foreign file beyond the tables.
    r.project.header.segmentSize = 30;
    // A size other than 8, here 30, still lists 14 lines.
    EXPECT_EQ(r.editor.segmentLines(kSecLow).size(), 14u);
    r.fillTo(20);
    r.project.header.digitCount = 25;
    // A digitCount of 25 lists only the 20 records held.
    EXPECT_EQ(r.editor.names().size(), 20u);
    EXPECT_EQ(r.editor.digitCountItem(), -1);
}

TEST(FontEditorTest, DefineBoxesAndFigureFollowTheMaskInBitOrder) {
    FontRig r;
    const char* captions = "ABCDEFGHMJPNKR";
    // Define box j stands for mask bit j, and its captions run A to H and then M, J, P, N, K, R,
    // unlike the slot letters.
    for (int j = 0; j < kSegmentSlots; ++j)
        EXPECT_EQ(FontEditor::defineBoxCaption(j), std::string(1, captions[j])) << j;

    // Collects, in shape order, the names of the figure shapes that litShapes turns on for a mask
    // under the current segment size.
    auto litNames = [&](std::uint16_t mask) {
        std::vector<std::string> out;
        const auto lit = r.editor.litShapes(mask);
        for (int s = 0; s < kFigureShapes; ++s)
            if (lit[static_cast<std::size_t>(s)]) out.emplace_back(FontEditor::shapeName(s));
        return out;
    };
    struct Case {
        int segmentSize;
        std::uint16_t mask;
        std::vector<std::string> lit;
    };
    // On 14 segments, bits A to G and M, J, P light one shape each, while H, N, K and R light four
    // each. On 8 segments, bit 6 lights G together with M, bit 7 lights both the H and the N
    // diagonals, bits 8 to 13 light nothing, and 0x21 lights A and F.
    const Case cases[] = {
        {14, 0x0001, {"ShapeA"}},
        {14, 0x0040, {"ShapeG"}},
        {14, 0x0100, {"ShapeM"}},
        {14, 0x0200, {"ShapeJ"}},
        {14, 0x0400, {"ShapeP"}},
        {14, 0x0080, {"ShapeH1", "ShapeH2", "ShapeH3", "ShapeH4"}},
        {14, 0x0800, {"ShapeN1", "ShapeN2", "ShapeN3", "ShapeN4"}},
        {14, 0x1000, {"ShapeK1", "ShapeK2", "ShapeK3", "ShapeK4"}},
        {14, 0x2000, {"ShapeR1", "ShapeR2", "ShapeR3", "ShapeR4"}},
        {8, 0x0040, {"ShapeG", "ShapeM"}},
        {8,
         0x0080,
         {"ShapeH1", "ShapeH2", "ShapeH3", "ShapeH4", "ShapeN1", "ShapeN2", "ShapeN3", "ShapeN4"}},
        {8, 0x3F00, {}},
        {8, 0x0021, {"ShapeA", "ShapeF"}},
    };
    for (const Case& c : cases) {
        r.project.header.segmentSize = static_cast<std::uint8_t>(c.segmentSize);
        EXPECT_EQ(litNames(c.mask), c.lit) << c.segmentSize << " " << c.mask;
    }
    // 8 seg: A..F, G with M, H on the H and N diagonals.
    EXPECT_EQ(litNames(0x3FFF).size(), 16u);
    // On 14 segments the full mask 0x3FFF lights every shape.
    r.project.header.segmentSize = 14;
    EXPECT_EQ(litNames(0x3FFF).size(), static_cast<std::size_t>(kFigureShapes));

    r.project.header.segmentSize = 8;
    // With 8 segments only the first eight define boxes read as set, even for the full mask.
    const auto boxes = r.editor.defineBoxes(0x3FFF);
    for (int j = 0; j < kSegmentSlots; ++j) EXPECT_EQ(boxes[static_cast<std::size_t>(j)], j < 8);
}

// Every refusal names its fault and leaves the project (and the clipboard)
// as it was.
TEST(FontEditorTest, RefusalsChangeNothing) {
    // Each case gets a fresh rig: arrange prepares it (it may be empty), act makes the refused
    // call, and message is the text expected back.
    struct Case {
        const char* what;
        std::function<void(FontRig&)> arrange;
        std::function<EditOutcome(FontRig&)> act;
        std::string message;
    };
    // Copies SEG_SEC_LOW and fails the case at once if the copy itself is refused.
    auto copied = [](FontRig& r) { ASSERT_TRUE(r.editor.copy(kSecLow).accepted()); };
    ShowSequence steps;
    const std::vector<Case> cases = {
        {"assign without a record",
         {},
         [](FontRig& r) { return r.editor.assignSegment(-1, 0); },
         "Please select Char of font !"},
        {"assign without a line",
         {},
         [](FontRig& r) { return r.editor.assignSegment(0, -1); },
         "Please select Char of font !"},
        {"assign beyond the 8 shown lines", [](FontRig& r) { r.project.header.segmentSize = 8; },
         [](FontRig& r) { return r.editor.assignSegment(0, 8); }, "Please select Char of font !"},
        {"clean without a line",
         {},
         [](FontRig& r) { return r.editor.cleanSegment(0, -1); },
         "Please select font !"},
        {"show segment without a record",
         {},
         [&](FontRig& r) { return r.editor.showSegment(-1, 0, steps); },
         "Please select Font and Segment!"},
        {"show an empty segment",
         [](FontRig& r) {
             // A mask of 0 in slot 3 makes the slot empty, so showing it is refused.
             r.digit(0).segments[3] = {0x09, 0};
         },
         [&](FontRig& r) { return r.editor.showSegment(0, 3, steps); }, "This Icon is empty!"},
        {"show font without a record",
         {},
         [&](FontRig& r) { return r.editor.showFont(-1, steps); },
         "Please VFD Font to be show !"},
        {"copy without a record",
         {},
         [](FontRig& r) { return r.editor.copy(-1); },
         "Please select font, Copy fail!"},
        {"copy with an empty point A",
         [](FontRig& r) {
             // Point A of record 2 keeps an address but has mask 0, so a paste would have nothing
             // to line up with.
             r.digit(2).segments[0] = {0x0C, 0};
         },
         [](FontRig& r) { return r.editor.copy(2); },
         "Copy function fail, Point A can not be Empty !"},
        {"paste before copy", [](FontRig& r) { r.click(0x04, 0x01); },
         [](FontRig& r) { return r.editor.paste(kMinLow); },
         "Please first copy the font before Paste"},
        {"paste before point A is clicked", copied,
         [](FontRig& r) { return r.editor.paste(kMinLow); },
         "Paste function fail, Please  Select Point A "},
        {"paste on another bit column than the source's A",
         [&](FontRig& r) {
             copied(r);
             // Source A of SEG_SEC_LOW is bit 0x01; the click picks bit 0x02, another column, so
             // the paste cannot line up.
             r.click(0x04, 0x02);
         },
         [](FontRig& r) { return r.editor.paste(kMinLow); },
         "Select Point A error, Please Select Point A again"},
        {"paste below address 0",
         [&](FontRig& r) {
             // Source A at 0x01 with C one byte lower, at 0x00.
             r.digit(kSecLow).segments[0] = {0x01, 0x01};
             r.digit(kSecLow).segments[2] = {0x00, 0x01};
             copied(r);
             // Point A at 0x00 moves every pair down one byte, which would put C at address -1.
             r.click(0x00, 0x01);
         },
         [](FontRig& r) { return r.editor.paste(kMinLow); },
         "Paste function fail, Please try again!"},
        {"paste beyond address 0x3F",
         [&](FontRig& r) {
             copied(r);  // C lies one byte above A
             // Point A at 0x3F moves every pair up by 0x3F, which would put C at 0x40, past the
             // last address.
             r.click(0x3F, 0x01);
         },
         [](FontRig& r) { return r.editor.paste(kMinLow); },
         "Paste function fail, Please try again!"},
        {"add without a name",
         {},
         [](FontRig& r) { return r.editor.add(""); },
         "Please input new font name!"},
        {"add with 20 fonts", [](FontRig& r) { r.fillTo(20); },
         [](FontRig& r) { return r.editor.add("X"); }, "Too many Font,not more than 20"},
        {"add with digitCount 20", [](FontRig& r) { r.project.header.digitCount = 20; },
         [](FontRig& r) { return r.editor.add("X"); }, "Too many Font,not more than 20"},
        {"add with 20 records held but small counts",
         [](FontRig& r) {
             // Twenty records held refuse an add even though both counts read 5.
             r.fillTo(20);
             r.project.header.digitCount = r.project.header.fontCount = 5;
         },
         [](FontRig& r) { return r.editor.add("X"); }, "Too many Font,not more than 20"},
        {"insert without a name, also without a record",
         {},
         [](FontRig& r) { return r.editor.insert(-1, ""); },
         "Please input new font name!"},
        {"insert with 20 fonts", [](FontRig& r) { r.fillTo(20); },
         [](FontRig& r) { return r.editor.insert(3, "X"); }, "Too many Font,not more than 20"},
        {"insert with 20 records held",
         [](FontRig& r) {
             r.fillTo(20);
             // As with add, the records held count as well as fontCount.
             r.project.header.fontCount = 3;
         },
         [](FontRig& r) { return r.editor.insert(3, "X"); }, "Too many Font,not more than 20"},
        {"rename without a name",
         {},
         [](FontRig& r) { return r.editor.rename(1, ""); },
         "Please input new font name!"},
    };
    // Project and clipboard are saved before acting, then compared after the refusal, the
    // clipboard slot by slot.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FontRig r;
        if (c.arrange) c.arrange(r);
        const Project before = r.project;
        const auto clipboard = r.editor.clipboard();
        const EditOutcome outcome = c.act(r);
        EXPECT_TRUE(outcome.refused());
        EXPECT_EQ(outcome.text, c.message);
        EXPECT_TRUE(r.project == before);
        for (int s = 0; s < kSegmentSlots; ++s) {
            EXPECT_EQ(r.editor.clipboard()[s].ramAddress, clipboard[s].ramAddress);
            EXPECT_EQ(r.editor.clipboard()[s].bitMask, clipboard[s].bitMask);
        }
    }
}

TEST(FontEditorTest, SilentWithoutASelection) {
    FontRig r;
    const Project before = r.project;
    // With no record selected these calls neither refuse nor change anything. Insert checks the
    // name before the selection, which is why insert(-1, "") was refused above while insert(-1,
    // "X") is silent here.
    EXPECT_FALSE(r.editor.setDefineBit(-1, 3, false).changed);
    EXPECT_FALSE(r.editor.insert(-1, "X").changed);
    EXPECT_FALSE(r.editor.remove(-1).changed);
    EXPECT_FALSE(r.editor.rename(-1, "X").changed);
    r.editor.copy(kSecLow);
    r.click(0x04, 0x01);
    // A paste with a valid copy and point A but no target record is not refused either.
    EXPECT_FALSE(r.editor.paste(-1).refused());
    EXPECT_TRUE(r.project == before);
}

TEST(FontEditorTest, AssignAndCleanASlot) {
    FontRig r;
    // The click makes 0x20,0x08 the current RAM bit, and assign copies it into slot 4 (E).
    r.click(0x20, 0x08);
    EXPECT_TRUE(r.editor.assignSegment(kTitleHigh, 4).accepted());
    EXPECT_EQ(r.editor.segmentLines(kTitleHigh)[4], "0x20,0x08  (E)");
    // The current RAM bit goes in as it is, also with an empty mask.
    r.grid.setCurrentRamBit({0x21, 0});
    r.editor.assignSegment(kTitleHigh, 5);
    EXPECT_EQ(r.digit(kTitleHigh).segments[5].ramAddress, 0x21);
    EXPECT_EQ(r.editor.segmentLines(kTitleHigh)[5], "Empty  (F)");

    // Clean zeroes the pair but leaves the segment mask at 0x3FFF.
    EXPECT_TRUE(r.editor.cleanSegment(kTitleHigh, 4).accepted());
    EXPECT_EQ(r.digit(kTitleHigh).segments[4].ramAddress, 0);
    EXPECT_EQ(r.digit(kTitleHigh).segments[4].bitMask, 0);
    EXPECT_EQ(r.digit(kTitleHigh).segmentMask(), 0x3FFF);
}

TEST(FontEditorTest, DefineBoxesSetAndClearMaskBits) {
    FontRig r;
    // Clearing box 8 drops bit 0x100, so 0x3FFF becomes 0x3EFF; then clearing box 0 and setting
    // box 8 again gives 0x3FFE.
    r.editor.setDefineBit(1, 8, false);
    EXPECT_EQ(r.digit(1).segmentMask(), 0x3EFF);
    r.editor.setDefineBit(1, 0, false);
    r.editor.setDefineBit(1, 8, true);
    EXPECT_EQ(r.digit(1).segmentMask(), 0x3FFE);
}

TEST(FontEditorTest, SegmentSizeBoxSetsTheCharAndTextKinds) {
    FontRig r;
    // Item 0 means 8 segments and item 1 means 14. The choice goes into the header and into both
    // the char and text segment kinds of the setup, and item 0 selects row 0.
    const EditOutcome eight = r.editor.chooseSegmentSize(0);
    EXPECT_EQ(eight.select, Selection::row(0));
    EXPECT_EQ(r.project.header.segmentSize, 8);
    EXPECT_EQ(r.setup.charSegmentKind(), 8);
    EXPECT_EQ(r.setup.textSegmentKind(), 8);
    r.editor.chooseSegmentSize(1);
    EXPECT_EQ(r.project.header.segmentSize, 14);
    EXPECT_EQ(r.setup.charSegmentKind(), 14);
    EXPECT_EQ(r.setup.textSegmentKind(), 14);
}

TEST(FontEditorTest, CopyAndPasteMoveEveryPairByPointA) {
    FontRig r;
    r.grid.setCurrentRamBit({0x30, 0x40});
    ASSERT_TRUE(r.editor.copy(kSecLow).accepted());
    // The user has to click the target's segment A: the mask is gone.
    EXPECT_EQ(r.grid.currentRamBit().ramAddress, 0x30);
    EXPECT_EQ(r.grid.currentRamBit().bitMask, 0);

    // SEG_SEC_LOW has A at 0x00,0x01, so point A at 0x04,0x01 shifts every pair by +4.
    r.click(0x04, 0x01);
    const DigitRecord source = r.digit(kSecLow);
    // The start-up SEG_MIN_LOW is SEG_SEC_LOW four bytes on already; a slot
    // of its own shows the paste replacing it.
    r.digit(kMinLow).segments[3] = {0x30, 0x02};
    const EditOutcome pasted = r.editor.paste(kMinLow);
    ASSERT_TRUE(pasted.accepted());
    EXPECT_TRUE(pasted.changed);
    EXPECT_EQ(pasted.line, Selection::row(0));
    for (int s = 0; s < kSegmentSlots; ++s) {
        // Every slot moves by the same 4 and keeps its mask, and slot 3's own pair is overwritten.
        EXPECT_EQ(r.digit(kMinLow).segments[s].ramAddress, source.segments[s].ramAddress + 4);
        EXPECT_EQ(r.digit(kMinLow).segments[s].bitMask, source.segments[s].bitMask);
    }
    EXPECT_EQ(r.editor.segmentLines(kMinLow)[0], "0x04,0x01  (A)");
    EXPECT_EQ(r.editor.segmentLines(kMinLow)[2], "0x05,0x01  (C)");
    // After the paste the current RAM bit holds the target A's address with its mask cleared, as
    // it does after copy.
    EXPECT_EQ(r.grid.currentRamBit().ramAddress, 0x04);
    EXPECT_EQ(r.grid.currentRamBit().bitMask, 0);

    // Each Copy serves one Paste.
    r.click(0x04, 0x01, false);
    // The paste used up the clipboard, so a second paste is refused as if nothing had been copied.
    EXPECT_EQ(r.editor.paste(kMinLow).text, "Please first copy the font before Paste");
}

// An 8-segment digit leaves slots 8 to 13 empty at 0,0. Pasting it onto a
// Point A below the source's must not take those empty pairs below address
// 0: they arrive empty and the paste goes through.
TEST(FontEditorTest, EmptyPairsPasteAsEmptyWhereverPointALies) {
    FontRig r;
    DigitRecord& source = r.digit(kTitleHigh);
    for (int s = 8; s < kSegmentSlots; ++s) source.segments[s] = {0, 0};
    r.digit(kMinLow).segments[12] = {0x33, 0x22};
    ASSERT_TRUE(r.editor.copy(kTitleHigh).accepted());
    r.click(0x02, 0x01);  // source A is 0x08,0x01
    ASSERT_TRUE(r.editor.paste(kMinLow).accepted());
    for (int s = 0; s < 8; ++s) {
        // Point A at 0x02 against source A at 0x08 gives an offset of -6 for each non-empty pair.
        EXPECT_EQ(r.digit(kMinLow).segments[s].ramAddress, source.segments[s].ramAddress - 6);
        EXPECT_EQ(r.digit(kMinLow).segments[s].bitMask, source.segments[s].bitMask);
    }
    // Slot 12's stray pair 0x33,0x22 is overwritten with the empty pair.
    for (int s = 8; s < kSegmentSlots; ++s) {
        EXPECT_EQ(r.digit(kMinLow).segments[s].ramAddress, 0) << s;
        EXPECT_EQ(r.digit(kMinLow).segments[s].bitMask, 0) << s;
    }
}

// A paste refused for its range keeps the clipboard, so that the user can
// click another Point A and paste again.
TEST(FontEditorTest, RefusedPasteKeepsTheClipboardForTheNextTry) {
    FontRig r;
    ASSERT_TRUE(r.editor.copy(kSecLow).accepted());  // C lies one byte above A
    r.click(0x3F, 0x01);
    EXPECT_TRUE(r.editor.paste(kMinLow).refused());
    r.click(0x10, 0x01);
    ASSERT_TRUE(r.editor.paste(kMinLow).accepted());
    // C of SEG_SEC_LOW sits at 0x01, so point A at 0x10 puts it at 0x11.
    EXPECT_EQ(r.editor.segmentLines(kMinLow)[2], "0x11,0x01  (C)");
}

TEST(FontEditorTest, AddInsertDeleteKeepRecordsNumberedAndCounted) {
    FontRig r;
    // Add appends after the nine records: slot 9 is numbered 10 with the full mask 0x3FFF, and
    // both counts go to 10.
    const EditOutcome added = r.editor.add("SEG_EXTRA");
    EXPECT_EQ(added.select, Selection::row(9));
    EXPECT_EQ(r.digit(9).number, 10);
    EXPECT_EQ(r.digit(9).segmentMask(), 0x3FFF);
    EXPECT_EQ(r.project.header.digitCount, 10);
    EXPECT_EQ(r.project.header.fontCount, 10);
    EXPECT_EQ(r.editor.names().back(), "SEG_EXTRA");
    // Ten more adds reach the limit of 20 records.
    for (int i = 10; i < 20; ++i) ASSERT_TRUE(r.editor.add("N").accepted()) << i;
    EXPECT_EQ(r.project.header.fontCount, 20);
    EXPECT_EQ(r.editor.names().size(), 20u);

    FontRig s;
    const DigitRecord old2 = s.digit(2);
    // Insert at 2 shifts records 2 onward up one slot and renumbers them all; the new record has
    // empty pairs and the full mask.
    const EditOutcome inserted = s.editor.insert(2, "SEG_NEW");
    EXPECT_EQ(inserted.select, Selection::row(2));
    EXPECT_EQ(s.editor.names(),
              (std::vector<std::string>{"SEG_TITLE_HIGH", "SEG_TITLE_LOW", "SEG_NEW",
                                        "SEG_CHAP_HIGH", "SEG_CHAP_LOW", "SEG_HR", "SEG_MIN_HIGH",
                                        "SEG_MIN_LOW", "SEG_SEC_HIGH", "SEG_SEC_LOW"}));
    for (int p = 0; p < 10; ++p) EXPECT_EQ(s.digit(p).number, p + 1);
    for (const RamPair& pair : s.digit(2).segments) EXPECT_EQ(pair.bitMask, 0);
    EXPECT_EQ(s.digit(2).segmentMask(), 0x3FFF);
    EXPECT_EQ(s.digit(3).segments[0].ramAddress, old2.segments[0].ramAddress);
    EXPECT_EQ(s.project.header.digitCount, 10);
    EXPECT_EQ(s.project.header.fontCount, 10);

    FontRig d;
    // Remove selects row 0, closes the gap, renumbers records 1 to 8 and zeroes the slot left at
    // the end.
    const EditOutcome removed = d.editor.remove(3);
    EXPECT_EQ(removed.select, Selection::row(0));
    auto expected = startNames();
    expected.erase(expected.begin() + 3);
    EXPECT_EQ(d.editor.names(), expected);
    for (int p = 0; p < 8; ++p) EXPECT_EQ(d.digit(p).number, p + 1);
    const DigitRecord freed = d.digit(8);
    EXPECT_EQ(freed.number, 0);
    EXPECT_EQ(freed.nameText(), "");
    EXPECT_EQ(freed.segmentMask(), 0);
    EXPECT_EQ(freed.segments[0].ramAddress, 0);
    EXPECT_EQ(d.project.header.digitCount, 8);
    EXPECT_EQ(d.project.header.fontCount, 8);

    // A count of 0 from a foreign file does not wrap.
    d.project.header.fontCount = 0;
    d.editor.remove(0);
    EXPECT_EQ(d.project.header.fontCount, 0);
    // digitCount still drops from 8 to 7, while fontCount stays 0 instead of wrapping to 255.
    EXPECT_EQ(d.project.header.digitCount, 7);

    FontRig n;
    EXPECT_EQ(n.editor.rename(4, "SEG_HOUR").select, Selection::row(4));
    EXPECT_EQ(n.editor.names()[4], "SEG_HOUR");
}

TEST(FontEditorTest, MovesKeepEveryRecordWhole) {
    FontRig r;
    const DigitRecord moved = r.digit(8);
    // moveTo(8, 2) takes SEG_SEC_LOW out and puts it at position 2, which shifts records 2 to 7 up
    // one; then all nine are renumbered.
    const EditOutcome up = r.editor.moveTo(8, 2);
    EXPECT_TRUE(up.changed);
    EXPECT_EQ(up.select, Selection::row(2));
    EXPECT_EQ(r.numberedNames(),
              (std::vector<std::string>{"1:SEG_TITLE_HIGH", "2:SEG_TITLE_LOW", "3:SEG_SEC_LOW",
                                        "4:SEG_CHAP_HIGH", "5:SEG_CHAP_LOW", "6:SEG_HR",
                                        "7:SEG_MIN_HIGH", "8:SEG_MIN_LOW", "9:SEG_SEC_HIGH"}));
    // The moved record keeps its slots.
    EXPECT_EQ(r.digit(2).segments[2].ramAddress, moved.segments[2].ramAddress);

    // Moving down: SEG_TITLE_HIGH leaves position 0, the next three records shift back one, and it
    // lands at 3.
    const EditOutcome down = r.editor.moveTo(0, 3);
    EXPECT_EQ(down.select, Selection::row(3));
    EXPECT_EQ(r.numberedNames(),
              (std::vector<std::string>{"1:SEG_TITLE_LOW", "2:SEG_SEC_LOW", "3:SEG_CHAP_HIGH",
                                        "4:SEG_TITLE_HIGH", "5:SEG_CHAP_LOW", "6:SEG_HR",
                                        "7:SEG_MIN_HIGH", "8:SEG_MIN_LOW", "9:SEG_SEC_HIGH"}));

    // No move: the same place, a place past the list, no selection. The
    // list is refilled without a selection.
    const Project before = r.project;
    // Position 9 equals digitCount, one past the last record.
    for (auto [record, q] : {std::pair{4, 4}, std::pair{4, 9}, std::pair{-1, 2}}) {
        const EditOutcome none = r.editor.moveTo(record, q);
        EXPECT_TRUE(none.accepted());
        EXPECT_FALSE(none.changed);
        EXPECT_EQ(none.select, Selection::none());
    }
    // Beyond digitCount the box does nothing at all: the record stays
    // selected.
    const EditOutcome beyond = r.editor.moveTo(4, 10);
    EXPECT_FALSE(beyond.changed);
    EXPECT_EQ(beyond.select, Selection::keep());
    // A loaded digitCount above the records held never moves a free record.
    r.project.header.digitCount = 12;
    EXPECT_FALSE(r.editor.moveTo(4, 11).changed);
    r.project.header.digitCount = 9;
    // Compares the project only after restoring digitCount, so the check covers the moves alone.
    EXPECT_TRUE(r.project == before);
}

TEST(FontEditorTest, ShowSegmentTogglesAndWalksTheLines) {
    FontRig r;
    ShowSequence steps;
    // Showing a line toggles its cell against the grid's state and selects the next line; slot A
    // of SEG_TITLE_HIGH is 0x08,0x01.
    const EditOutcome first = r.editor.showSegment(kTitleHigh, 0, steps);
    EXPECT_EQ(first.line, Selection::row(1));
    const int cellA = *GridCell::cellOf({0x08, 0x01});
    EXPECT_EQ(steps, ShowSequence{ShowStep::set(cellA, true)});
    playShow(steps, r.grid, r.board);
    // Once the first show is played the cell is lit, so the second show turns it off.
    r.editor.showSegment(kTitleHigh, 0, steps);
    EXPECT_EQ(steps, ShowSequence{ShowStep::set(cellA, false)});

    // The last line, 13 on 14 segments and 7 on 8, keeps the selection instead of moving past the
    // end.
    EXPECT_EQ(r.editor.showSegment(kTitleHigh, 13, steps).line, Selection::keep());
    r.project.header.segmentSize = 8;
    EXPECT_EQ(r.editor.showSegment(kTitleHigh, 6, steps).line, Selection::row(7));
    EXPECT_EQ(r.editor.showSegment(kTitleHigh, 7, steps).line, Selection::keep());
}

// "ShowFont" on SEG_TITLE_HIGH at a board: slots in slot order, one Write RAM
// byte per cell that changes, a pause of weight 127 after every slot. J and P
// share bit 0x08/0x02, so P sends nothing but still pauses.
TEST(FontEditorTest, ShowFontOnTitleHighAtTheBoard) {
    FontRig r;
    ShowSequence steps;
    ASSERT_TRUE(r.editor.showFont(kTitleHigh, steps).accepted());
    playShow(steps, r.grid, r.board);

    // A sets 0x08 to 0x01, and each later slot adds its bit to the byte its address already holds,
    // so 0x08 grows to 0xFF and 0x09 to 0x1F.
    const Bytes expected = concat({
        command(0x21, 0x08, 0x01),  // A
        command(0x21, 0x08, 0x11),  // B
        command(0x21, 0x09, 0x01),  // C
        command(0x21, 0x09, 0x11),  // D
        command(0x21, 0x09, 0x13),  // E
        command(0x21, 0x08, 0x31),  // F
        command(0x21, 0x08, 0xB1),  // G
        command(0x21, 0x08, 0xB5),  // H
        command(0x21, 0x08, 0xB7),  // J
        command(0x21, 0x08, 0xBF),  // K
        command(0x21, 0x08, 0xFF),  // M
        command(0x21, 0x09, 0x1B),  // N
                                    // P: already on
        command(0x21, 0x09, 0x1F),  // R
    });
    EXPECT_EQ(r.board.bytes, expected);
    ASSERT_EQ(r.board.pauses.size(), 14u);
    for (const auto pause : r.board.pauses) EXPECT_EQ(pause, 127 * kPauseUnit);
    // Each command is 6 bytes, so pauses fall after every 6th byte; the pause after P repeats 72
    // because P sent nothing.
    EXPECT_EQ(r.board.pauseAfterByte,
              (std::vector<std::size_t>{6, 12, 18, 24, 30, 36, 42, 48, 54, 60, 66, 72, 72, 78}));
}

TEST(FontEditorTest, ShowFontPausesForEmptySlotsAndTurnsNothingOff) {
    FontRig r;
    // This cell is lit before the show and must still be lit after it.
    r.click(0x30, 0x80);
    r.project.header.segmentSize = 8;
    // Only slot 0 (0x00,0x01) keeps a bit; slots 1 onward are emptied.
    for (int s = 1; s < kSegmentSlots; ++s) r.digit(kSecLow).segments[s] = {0x00, 0};
    ShowSequence steps;
    r.editor.showFont(kSecLow, steps);
    // One set step for slot 0, then a pause of weight 127 for each of the 8 slots shown, empty
    // ones included.
    ShowSequence expected{ShowStep::set(*GridCell::cellOf({0x00, 0x01}), true)};
    for (int s = 0; s < 8; ++s) expected.push_back(ShowStep::pause(127));
    EXPECT_EQ(steps, expected);
    playShow(steps, r.grid, r.board);
    EXPECT_TRUE(r.grid.cellOn(*GridCell::cellOf({0x30, 0x80})));
}

}  // namespace
}  // namespace lumadex
