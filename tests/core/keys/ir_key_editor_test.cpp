/*
 * Tests IrKeyEditor, which turns remote-control reports into assignments in the project's 64-entry
 * IR key table. Each editor is built over a ProjectDocument, a KeyNameEditor, a recording board
 * and a receive frame. The key value reported last through keyValueReported picks the slot that
 * the next assignKey fills with the selected name's key code. The tests cover how key values map
 * to slots, refusals that leave the project unchanged, slot lines and IR file text, and how the
 * custom codes pass from reports into the header, the written file and a saved project.
 */
#include "core/keys/ir_key_editor.h"

#include <gtest/gtest.h>

#include <string>

#include "core/edit/project_document.h"
#include "core/firmware/key_file.h"
#include "core/model/project_file.h"
#include "support/recording_board.h"
#include "support/temp_dir.h"

namespace lumadex {
namespace {

// Name-table row of IR_PLAY: assignKey takes the row, and the table receives that entry's key
// code, 0x12.
constexpr int kIrPlay = 18;   // keyCode 0x12
constexpr int kIrPause = 19;  // keyCode 0x13

// Keeps every report the editor forwards, in arrival order, so a test can compare the whole kind
// and value sequence.
struct RecordingReports : KeyReportListener {
    void keyReported(KeyReport kind, std::uint8_t value) override {
        reports.push_back({kind, value});
    }
    std::vector<std::pair<KeyReport, std::uint8_t>> reports;
};

// Members are built in declaration order, so this order must hold: the document wraps project, and
// names and editor need the document, board and frame built before them.
class IrKeyEditorTest : public ::testing::Test {
protected:
    Project project;
    ProjectDocument document{project};
    test::RecordingBoard board;
    ReceiveFrame frame;
    KeyNameEditor names{document};
    IrKeyEditor editor{document, names, board, frame};
};

TEST_F(IrKeyEditorTest, KeyValuesFindTheirSlotsLinesAndFileLabels) {
    struct Case {
        std::uint8_t value;
        int slot;  // -1: refused
        const char* line;
        const char* fileLabel;
    };
    // Key values 0x00-0x1F map straight to slots 0-31, 0x40-0x5F to slots 32-63 (0x45 to 0x25),
    // 0x20-0x3F fold onto slots 0-31, and 0x60 or more is refused. Slot lines count from 1, so
    // slot 0x25 reads "(38)". The file labels each slot with the value that maps straight to it,
    // so 0x25 lands in slot 5, labelled 0x05.
    const Case cases[] = {
        {0x45, 0x25, "(38)  IR_PLAY", "/*0x45 */"},
        {0x05, 5, "(6)  IR_PLAY", "/*0x05 */"},
        {0x25, 5, "(6)  IR_PLAY", "/*0x05 */"},  // in the gap: shares 0x05's slot
        {0x00, 0, "(1)  IR_PLAY", "/*0x00 */"},
        {0x1F, 31, "(32)  IR_PLAY", "/*0x1F */"},
        {0x20, 0, "(1)  IR_PLAY", "/*0x00 */"},
        {0x40, 32, "(33)  IR_PLAY", "/*0x40 */"},
        {0x5F, 63, "(64)  IR_PLAY", "/*0x5F */"},
        {0x60, -1, nullptr, nullptr},
        {0xFF, -1, nullptr, nullptr},
    };
    // Each case gets its own project, document and editor, so an earlier case's assignment cannot
    // leave a value in another slot; only board and frame are shared.
    for (const Case& c : cases) {
        Project fresh;
        ProjectDocument freshDocument{fresh};
        KeyNameEditor freshNames{freshDocument};
        IrKeyEditor e{freshDocument, freshNames, board, frame};
        e.keyValueReported(c.value);
        // Taken after the report, so a refusal is checked against the state assignKey started
        // from.
        const Project before = fresh;
        const EditOutcome o = e.assignKey(kIrPlay, false);
        if (c.slot < 0) {
            EXPECT_FALSE(IrKeyEditor::slotOfKeyValue(c.value)) << int(c.value);
            EXPECT_TRUE(o.refused()) << int(c.value);
            EXPECT_EQ(o.text, "Driver Ic setup error,Please setup against!");
            EXPECT_TRUE(fresh == before);
            continue;
        }
        EXPECT_EQ(IrKeyEditor::slotOfKeyValue(c.value), c.slot) << int(c.value);
        ASSERT_TRUE(o.accepted()) << int(c.value);
        EXPECT_EQ(o.select, Selection::row(c.slot));
        IrKeyTable expected;
        expected.fill(kUnassignedKey);
        // Every other slot must still hold kUnassignedKey, so an assignment writes exactly one
        // slot.
        expected[static_cast<std::size_t>(c.slot)] = 0x12;
        EXPECT_EQ(fresh.irKeyTable, expected) << int(c.value);
        EXPECT_EQ(e.slotLines()[static_cast<std::size_t>(c.slot)], (SlotLine{c.line, true}));
        // The written label, name, comma and CRLF ending must all appear together in the file
        // text.
        EXPECT_NE(irKeyFileText(fresh).find(std::string(c.fileLabel) + "  IR_PLAY,\r\n"),
                  std::string::npos)
            << int(c.value);
    }
}

TEST_F(IrKeyEditorTest, TwoAssignmentsForOneReportLeaveTheSecondName) {
    // Both assignments use the one key value 0x45, so IR_PAUSE overwrites slot 0x25 rather than
    // taking a new slot; assignKey leaves the reported value in place.
    editor.keyValueReported(0x45);
    ASSERT_TRUE(editor.assignKey(kIrPlay, false).accepted());
    ASSERT_TRUE(editor.assignKey(kIrPause, false).accepted());
    IrKeyTable expected;
    expected.fill(kUnassignedKey);
    expected[0x25] = 0x13;
    EXPECT_EQ(project.irKeyTable, expected);
}

TEST_F(IrKeyEditorTest, RefusalsAndClearKey) {
    const Project before = project;
    // A negative name row is refused before anything else, a true second argument means an empty
    // input box, and clearKey refuses rows outside 0-63; none of these touches the project.
    EXPECT_EQ(editor.assignKey(-1, false).text, "Please select Key Name !");
    EXPECT_EQ(editor.assignKey(kIrPlay, true).text, "Please Input IR Key !");
    EXPECT_EQ(editor.clearKey(-1).text, "Please select the Key to be clear!");
    EXPECT_EQ(editor.clearKey(64).text, "Please select the Key to be clear!");
    EXPECT_TRUE(project == before);

    // Typed text with no report: key value 0, slot 0.
    ASSERT_TRUE(editor.assignKey(kIrPlay, false).accepted());
    EXPECT_EQ(editor.slotLines()[0], (SlotLine{"(1)  IR_PLAY", true}));
    // Clearing selects the cleared row, and its line falls back to IR_NONE with the assigned flag
    // false.
    const EditOutcome cleared = editor.clearKey(0);
    ASSERT_TRUE(cleared.accepted());
    EXPECT_EQ(cleared.select, Selection::row(0));
    EXPECT_EQ(editor.slotLines()[0], (SlotLine{"(1)  IR_NONE", false}));
    // All 64 lines stay listed after a clear.
    EXPECT_EQ(editor.slotLines().size(), 64u);
}

TEST_F(IrKeyEditorTest, CustomCodesAreTheDesignsFromReportToFileAndBack) {
    RecordingReports window;
    // The listener gets custom code, sub code and key value in report order; the two codes are
    // stored as irSysCode1 and irSysCode2 in the header, while the key value stays only in the
    // editor.
    editor.setListener(&window);
    editor.customCodeReported(0x00);
    editor.customSubCodeReported(0xFF);
    editor.keyValueReported(0x45);
    EXPECT_EQ(window.reports,
              (std::vector<std::pair<KeyReport, std::uint8_t>>{{KeyReport::CustomCode, 0x00},
                                                               {KeyReport::CustomSubCode, 0xFF},
                                                               {KeyReport::KeyValue, 0x45}}));
    EXPECT_EQ(project.header.irSysCode1, 0x00);
    EXPECT_EQ(project.header.irSysCode2, 0xFF);
    EXPECT_EQ(editor.receivedKeyValue(), 0x45);

    test::TempDir dir;
    // writeIrFile writes exactly irKeyFileText(project); codes 0x00 and 0xFF appear in the
    // _pbIRSysCode array as 0x0 and 0xff, lowercase with no leading zero.
    ASSERT_TRUE(editor.writeIrFile(dir / "ir.txt").accepted());
    const std::string file = test::readFile(dir / "ir.txt");
    EXPECT_EQ(file, irKeyFileText(project));
    EXPECT_NE(file.find("\r\ncode const BYTE _pbIRSysCode[2] = {0x0,0xff};\r\n"),
              std::string::npos);

    // Saved with the project and back with a load; the key value is not.
    editor.customCodeReported(0xA7);
    ASSERT_TRUE(saveProjectFile(dir / "p.vfd", project));
    Project loaded;
    // Preset to 0x11 so only a load that reads the field can make it 0xA7.
    loaded.header.irSysCode1 = 0x11;
    ASSERT_TRUE(loadProjectFile(dir / "p.vfd", loaded));
    EXPECT_EQ(loaded.header.irSysCode1, 0xA7);
    EXPECT_EQ(loaded.header.irSysCode2, 0xFF);
    ProjectDocument loadedDocument{loaded};
    KeyNameEditor loadedNames{loadedDocument};
    // A new editor reads its codes from the loaded header; its received key value starts at 0
    // because the key value is not saved.
    IrKeyEditor afterLoad{loadedDocument, loadedNames, board, frame};
    EXPECT_EQ(afterLoad.customCode(), 0xA7);
    EXPECT_EQ(afterLoad.customSubCode(), 0xFF);
    EXPECT_EQ(afterLoad.receivedKeyValue(), 0);
}

TEST_F(IrKeyEditorTest, AFailedFileNamesItself) {
    test::TempDir dir;
    // The folder does not exist, so the write fails; the refusal text must name the file it could
    // not write.
    const EditOutcome o = editor.writeIrFile(dir / "missing" / "ir.txt");
    EXPECT_TRUE(o.refused());
    EXPECT_NE(o.text.find("ir.txt"), std::string::npos) << o.text;
}

}  // namespace
}  // namespace lumadex
