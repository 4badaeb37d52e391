/*
 * Tests VfdKeyEditor, which assigns key names to the front-panel key table from the scan codes a
 * board reports. The code reported last picks the slot that assignKey fills with the selected
 * name's key code. The chosen key IC limits the listed and accepted slots to 48 or 24 without
 * erasing values beyond them. The editor also drives the board's LEDs, sends the key-connect
 * command that resets the receive frame, and writes the table through vfdKeyFileText.
 */
#include "core/keys/vfd_key_editor.h"

#include <gtest/gtest.h>

#include <string>

#include "core/edit/project_document.h"
#include "core/firmware/key_file.h"
#include "support/recording_board.h"
#include "support/temp_dir.h"

namespace lumadex {
namespace {

using test::Bytes;
using test::command;
using test::concat;

// Name-table row whose entry's key code, 0x12, is what lands in the table.
constexpr int kIrPlay = 18;  // row and keyCode 0x12
constexpr int kIrStop = 20;

// Keeps each forwarded report in order so a test can compare kind and value.
struct RecordingReports : KeyReportListener {
    void keyReported(KeyReport kind, std::uint8_t value) override {
        reports.push_back({kind, value});
    }
    std::vector<std::pair<KeyReport, std::uint8_t>> reports;
};

class VfdKeyEditorTest : public ::testing::Test {
protected:
    Project project;
    ProjectDocument document{project};
    test::RecordingBoard board;
    ReceiveFrame frame;
    KeyNameEditor names{document};
    VfdKeyEditor editor{document, names, board, frame};
};

TEST_F(VfdKeyEditorTest, AssignKeyTakesTheSlotOfTheLastReport) {
    struct Case {
        const char* what;
        int keyIc;
        std::optional<std::uint8_t> report;  // none: no key was ever reported
        int nameRow;
        bool boxEmpty;
        const char* refusal;  // null: assigned to the reported code's slot
    };
    // Key IC 1 takes scan codes 0-23 and key IC 0 takes 0-47; anything above is refused with the
    // driver message. The cases also show the order of checks: a missing or free name row comes
    // before an empty box.
    const Case cases[] = {
        {"F16312 refuses scan code 24", 1, 24, kIrPlay, false,
         "Driver Ic setup error,Please setup against!"},
        {"F16311 takes scan code 24", 0, 24, kIrPlay, false, nullptr},
        {"F16312 takes its last slot", 1, 23, kIrPlay, false, nullptr},
        {"F16311 refuses scan code 48", 0, 48, kIrPlay, false,
         "Driver Ic setup error,Please setup against!"},
        {"F16311 refuses scan code 255", 0, 0xFF, kIrPlay, false,
         "Driver Ic setup error,Please setup against!"},
        {"typed text with no report assigns slot 0", 1, std::nullopt, kIrPlay, false, nullptr},
        {"no name selected", 1, 5, -1, false, "Please select Key Name !"},
        {"a free entry is no name", 1, 5, 102, false, "Please select Key Name !"},
        {"empty report box", 1, 5, kIrPlay, true, "Please Input VFD Key Name !"},
        {"no name comes before an empty box", 1, 5, -1, true, "Please select Key Name !"},
    };
    for (const Case& c : cases) {
        Project fresh;
        ProjectDocument freshDocument{fresh};
        KeyNameEditor freshNames{freshDocument};
        VfdKeyEditor e{freshDocument, freshNames, board, frame};
        e.selectKeyIc(c.keyIc);
        if (c.report) e.keyReported(*c.report);
        const Project before = fresh;
        const EditOutcome o = e.assignKey(c.nameRow, c.boxEmpty);
        if (c.refusal) {
            EXPECT_TRUE(o.refused()) << c.what;
            EXPECT_EQ(o.text, c.refusal) << c.what;
            EXPECT_TRUE(fresh == before) << c.what;
            continue;
        }
        // With no report the received code is 0, so typed text assigns slot 0.
        const int slot = c.report.value_or(0);
        ASSERT_TRUE(o.accepted()) << c.what;
        EXPECT_TRUE(o.changed) << c.what;
        EXPECT_EQ(o.select, Selection::row(slot)) << c.what;
        VfdKeyTable expected;
        expected.fill(kUnassignedKey);
        expected[static_cast<std::size_t>(slot)] = 0x12;
        EXPECT_EQ(fresh.vfdKeyTable, expected) << c.what;
        // Panel slot lines count from 0, unlike the IR list that starts at 1.
        EXPECT_EQ(e.slotLines()[static_cast<std::size_t>(slot)],
                  (SlotLine{"(" + std::to_string(slot) + ")  IR_PLAY", true}))
            << c.what;
    }
    // Assigning only edits the design; nothing goes to the board.
    EXPECT_TRUE(board.bytes.empty());
}

TEST_F(VfdKeyEditorTest, AssignedThenClearedSlotLine) {
    editor.keyReported(5);
    ASSERT_TRUE(editor.assignKey(kIrPlay, false).accepted());
    EXPECT_EQ(editor.slotLines()[5], (SlotLine{"(5)  IR_PLAY", true}));
    // Another name before the next report overwrites the same slot.
    ASSERT_TRUE(editor.assignKey(kIrStop, false).accepted());
    EXPECT_EQ(editor.slotLines()[5], (SlotLine{"(5)  IR_STOP", true}));
    // The report stays after both assignments, which is why the second one hit slot 5 again.
    EXPECT_EQ(editor.receivedKeyCode(), 5);

    const EditOutcome cleared = editor.clearKey(5);
    ASSERT_TRUE(cleared.accepted());
    EXPECT_EQ(cleared.select, Selection::row(5));
    EXPECT_EQ(editor.slotLines()[5], (SlotLine{"(5)  IR_NONE", false}));
    EXPECT_EQ(project.vfdKeyTable[5], kUnassignedKey);

    for (const int row : {-1, 48}) {  // nothing selected; past the last line
        const EditOutcome o = editor.clearKey(row);
        EXPECT_TRUE(o.refused()) << row;
        EXPECT_EQ(o.text, "Please select the Key to be clear!");
    }
}

TEST_F(VfdKeyEditorTest, KeyIcDecidesTheListedSlotsWithoutErasingTheOthers) {
    EXPECT_EQ(editor.keyIcType(), 0);  // F16311 at start
    ASSERT_EQ(editor.slotLines().size(), 48u);
    EXPECT_EQ(editor.slotLines()[0], (SlotLine{"(0)  IR_NONE", false}));
    EXPECT_EQ(editor.slotLines()[47].text, "(47)  IR_NONE");

    // Slot 30 exists only on the 48-slot list; the 24-slot IC hides it but keeps its value in the
    // project, and going back shows it again.
    editor.keyReported(30);
    ASSERT_TRUE(editor.assignKey(kIrPlay, false).accepted());
    editor.selectKeyIc(1);
    EXPECT_EQ(editor.slotLines().size(), 24u);
    EXPECT_EQ(project.vfdKeyTable[30], 0x12);
    // Positions off the list leave the choice.
    editor.selectKeyIc(-1);
    editor.selectKeyIc(2);
    EXPECT_EQ(editor.keyIcType(), 1);
    editor.selectKeyIc(0);
    EXPECT_EQ(editor.slotLines()[30], (SlotLine{"(30)  IR_PLAY", true}));
    // A value no used entry carries, as a hand-made project file may hold.
    project.vfdKeyTable[3] = 0x7B;
    // A value with no matching name shows as its hex code and still counts as assigned.
    EXPECT_EQ(editor.slotLines()[3], (SlotLine{"(3)  0x7B", true}));
}

TEST_F(VfdKeyEditorTest, ProjectLoadTakesTheKeyIcFromTheDriver) {
    // projectLoaded picks key IC 0 for driver 0 and key IC 1 for drivers 1-4, with slotCount 48 or
    // 24.
    for (int driverIc = 0; driverIc <= 4; ++driverIc) {
        project.header.driverIc = static_cast<std::uint8_t>(driverIc);
        editor.projectLoaded();
        EXPECT_EQ(editor.keyIcType(), driverIc == 0 ? 0 : 1) << driverIc;
        EXPECT_EQ(editor.slotCount(), driverIc == 0 ? 48 : 24) << driverIc;
    }
    // An LCD driver: scan code 24 is outside the table the firmware gets.
    editor.keyReported(24);
    EXPECT_EQ(editor.assignKey(kIrPlay, false).text, "Driver Ic setup error,Please setup against!");
    // A driver change elsewhere does not touch the key IC until the next load.
    project.header.driverIc = 0;
    EXPECT_EQ(editor.keyIcType(), 1);
}

TEST_F(VfdKeyEditorTest, LedBoxesSendTheWholeStateInBothBytes) {
    struct Step {
        int box;
        bool ticked;
        std::uint8_t state;
    };
    // Boxes 0-3 set bits 0-3 of one state byte and box 4 sets none; after boxes 2, 1 and 3 are
    // ticked the state is 0x04|0x02|0x08 = 0x0E. Each change sends kCmdSetLeds with the whole
    // state in both bytes, even when nothing changed.
    const Step steps[] = {
        {0, true, 0x01},                    // "Led 1"
        {2, true, 0x05},                    // "Led 3"
        {0, false, 0x04}, {4, true, 0x04},  // "Led5" has no bit but still sends
        {1, true, 0x06},                    // "Led 2 "
        {3, true, 0x0E},                    // "Led 4"
        {4, false, 0x0E},
    };
    Bytes expected;
    for (const Step& s : steps) {
        const EditOutcome o = editor.setLed(s.box, s.ticked);
        EXPECT_TRUE(o.accepted());
        EXPECT_FALSE(o.changed);  // not part of the design
        EXPECT_EQ(editor.ledState(), s.state);
        expected = concat({expected, command(kCmdSetLeds, s.state, s.state)});
    }
    EXPECT_EQ(board.bytes, expected);
}

TEST_F(VfdKeyEditorTest, ReportsReachTheWindowAndConnectKeyFreesTheReceiver) {
    RecordingReports window;
    editor.setListener(&window);
    // The code is stored and forwarded as a PanelKey report.
    editor.keyReported(0x1C);
    EXPECT_EQ(editor.receivedKeyCode(), 0x1C);
    ASSERT_EQ(window.reports.size(), 1u);
    EXPECT_EQ(window.reports[0], std::make_pair(KeyReport::PanelKey, std::uint8_t{0x1C}));

    // Kind bytes 0x0F,0x10 leave the receive frame stuck; connectKey sends the bytes below and
    // resets the frame's count to 0.
    for (std::uint8_t b : {0x00, 0x00, 0x0F, 0x10, 0x00, 0x00}) frame.OnByteReceived(b);
    ASSERT_TRUE(frame.stuck());
    EXPECT_TRUE(editor.connectKey().accepted());
    EXPECT_EQ(board.bytes,
              (Bytes{0x50, 0x26, 0x50, 0x01, 0x50, 0x01, 0x02, 0x00, 0x00, 0x13, 0x01, 0x00}));
    EXPECT_EQ(frame.count(), 0);
}

TEST_F(VfdKeyEditorTest, KeyFileIsTheWritersTextAndAFailureNamesTheFile) {
    test::TempDir dir;
    editor.selectKeyIc(1);
    editor.keyReported(5);
    editor.assignKey(kIrPlay, false);
    const auto path = dir / "keys.h";
    // The file is exactly the writer's text for the current key IC, here F16312.
    ASSERT_TRUE(editor.writeKeyFile(path).accepted());
    EXPECT_EQ(test::readFile(path), vfdKeyFileText(project, kKeyIcF16312));
    EXPECT_NE(test::readFile(path).find("  /*0x05 */  IR_PLAY,\r\n"), std::string::npos);

    // A missing folder makes the write fail; the refusal names the file and carries the error
    // text.
    const EditOutcome failed = editor.writeKeyFile(dir / "no-such-folder" / "keys.h");
    EXPECT_TRUE(failed.refused());
    EXPECT_NE(failed.text.find("keys.h"), std::string::npos) << failed.text;
    EXPECT_NE(failed.text.find("No such file"), std::string::npos) << failed.text;
}

}  // namespace
}  // namespace lumadex
