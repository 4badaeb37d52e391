/*
 * Tests KeyNameEditor, which edits the project's IR key name table through a ProjectDocument. The
 * table has 150 entries, rows 0-101 used from the start with IR_NONE at row 101; addName fills the
 * first free entry with its own index as key code and the other-key type, and changeName renames a
 * used entry. An accepted change sets the header's keyNamesEdited flag and reaches each registered
 * listener once as a change touching the key names, while refusals change neither the project nor
 * the listeners. Name truncation, renaming IR_NONE and the key-type positions used to jump through
 * the list are covered too.
 */
#include "core/keys/key_name_editor.h"

#include <gtest/gtest.h>

#include <string>

#include "core/edit/project_document.h"
#include "core/firmware/key_file.h"

namespace lumadex {
namespace {

// Counts the refills of its name list a key window would make: one for each
// change of the design that touches the key names.
struct CountingListener : DocumentListener {
    // Only changes that touch the KeyNames table count, so other design changes reaching the same
    // listener leave refills alone.
    void designChanged(const DesignChange& change) override {
        if (change.touches(DesignTable::KeyNames)) ++refills;
    }
    int refills = 0;
};

class KeyNameEditorTest : public ::testing::Test {
protected:
    // Registered in the constructor body, after every member is built, so the document exists when
    // both listeners join it.
    KeyNameEditorTest() {
        document.addListener(&panelWindow);
        document.addListener(&irWindow);
    }
    Project project;
    ProjectDocument document{project};
    KeyNameEditor editor{document};
    CountingListener panelWindow;
    CountingListener irWindow;
};

TEST_F(KeyNameEditorTest, AddedNameTakesTheFirstFreeEntryAndBothWindowsRefill) {
    const EditOutcome first = editor.addName("K1");
    ASSERT_TRUE(first.accepted());
    // Row 102 is the first free entry, and its key code 0x66 equals its row; the edited flag
    // becomes 1 and each listener refills exactly once.
    EXPECT_EQ(first.select, Selection::row(102));
    const KeyNameRecord& k1 = project.irKeyNameTable[102];
    EXPECT_EQ(k1.nameText(), "K1");
    EXPECT_EQ(k1.keyCode, 0x66);
    EXPECT_EQ(k1.keyType, kOtherKeyType);
    EXPECT_EQ(project.header.keyNamesEdited, 1);
    EXPECT_EQ(panelWindow.refills, 1);
    EXPECT_EQ(irWindow.refills, 1);
    ASSERT_EQ(editor.names().size(), 103u);
    EXPECT_EQ(editor.names().back(), "K1");

    // The next one follows, with its own index as its code.
    EXPECT_EQ(editor.addName("K2").select, Selection::row(103));
    EXPECT_EQ(project.irKeyNameTable[103].keyCode, 103);
    EXPECT_EQ(*editor.keyCodeAt(103), 103);
    // The other-key type sits at the last of kKeyTypeCount positions.
    EXPECT_EQ(editor.keyTypePosition(103), kKeyTypeCount - 1);
}

TEST_F(KeyNameEditorTest, RefusalsChangeNothing) {
    struct Case {
        const char* what;
        EditOutcome (*run)(KeyNameEditor&);
        const char* message;
    };
    const Case cases[] = {
        {"add empty", [](KeyNameEditor& e) { return e.addName(""); }, "Please input new Key Name!"},
        {"rename nothing selected", [](KeyNameEditor& e) { return e.changeName(-1, "X"); },
         "Please select Key Name !"},
        {"rename a free entry", [](KeyNameEditor& e) { return e.changeName(102, "X"); },
         "Please select Key Name !"},
        {"rename to empty", [](KeyNameEditor& e) { return e.changeName(0, ""); },
         "Please input new Key Name!"},
        {"no selection wins over empty", [](KeyNameEditor& e) { return e.changeName(-1, ""); },
         "Please select Key Name !"},
    };
    // One snapshot serves all cases, since no refusal may change anything. The cases show the
    // order of checks: a missing selection is reported before an empty name, and a free row such
    // as 102 counts as no selection.
    const Project before = project;
    for (const Case& c : cases) {
        const EditOutcome o = c.run(editor);
        EXPECT_TRUE(o.refused()) << c.what;
        EXPECT_EQ(o.text, c.message) << c.what;
    }
    EXPECT_TRUE(project == before);
    EXPECT_EQ(panelWindow.refills + irWindow.refills, 0);
}

TEST_F(KeyNameEditorTest, AFullTableTakesNoMoreNames) {
    // Rows 102-149 are the 48 free entries; once they are filled the table holds 150 names and
    // addName is refused with the limit message, leaving the project as it was.
    for (int i = 102; i < 150; ++i) ASSERT_TRUE(editor.addName("K" + std::to_string(i)).accepted());
    EXPECT_EQ(project.irKeyNameTable[149].keyCode, 149);
    const Project full = project;
    const EditOutcome o = editor.addName("ONE_TOO_MANY");
    EXPECT_TRUE(o.refused());
    EXPECT_EQ(o.text, "Too many Key Name,not more than 150");
    EXPECT_TRUE(project == full);
    // Every entry used: a rename still works on the last one.
    EXPECT_TRUE(editor.changeName(149, "LAST").accepted());
    EXPECT_EQ(editor.names().back(), "LAST");
}

TEST_F(KeyNameEditorTest, LongNamesStayInsideTheirField) {
    // 40 characters is more than kMaxKeyNameLength, so the name must be cut to that length when
    // added and when renamed.
    const std::string longName(40, 'N');
    ASSERT_TRUE(editor.addName(longName).accepted());
    EXPECT_EQ(project.irKeyNameTable[102].nameText(), std::string(kMaxKeyNameLength, 'N'));
    EXPECT_EQ(project.irKeyNameTable[102].keyCode, 102);
    EXPECT_EQ(project.irKeyNameTable[102].keyType, kOtherKeyType);
    // A name too long for its field must not overwrite the next entry's type.
    EXPECT_EQ(project.irKeyNameTable[103].keyType, 0);  // the table still ends after it

    // Renaming keeps the entry's key code, so IR_NONE at row 101 keeps 0xFF, and row 102 keeps its
    // own cut name.
    ASSERT_TRUE(editor.changeName(101, longName).accepted());
    EXPECT_EQ(project.irKeyNameTable[101].nameText(), std::string(kMaxKeyNameLength, 'N'));
    EXPECT_EQ(project.irKeyNameTable[101].keyCode, 0xFF);
    EXPECT_EQ(project.irKeyNameTable[102].nameText(), std::string(kMaxKeyNameLength, 'N'));
}

TEST_F(KeyNameEditorTest, RenamingIrNoneRenamesEveryUnassignedSlot) {
    // Row 101 holds key code 0xFF, which unassigned slots carry, so renaming it renames every such
    // slot: key code and type stay, the header flag is set and the key window refills.
    const EditOutcome o = editor.changeName(101, "NO_KEY");
    ASSERT_TRUE(o.accepted());
    EXPECT_EQ(o.select, Selection::row(101));
    EXPECT_EQ(project.irKeyNameTable[101].keyCode, 0xFF);
    EXPECT_EQ(project.irKeyNameTable[101].keyType, 14);
    EXPECT_EQ(project.header.keyNamesEdited, 1);
    EXPECT_EQ(irWindow.refills, 1);
    // Slot 7 holding 0xFF now reads NO_KEY, still with the assigned flag false.
    EXPECT_EQ(slotLine(project.irKeyNameTable, 7, 0xFF), (SlotLine{"(7)  NO_KEY", false}));
    const std::string file = vfdKeyFileText(project, kKeyIcF16312);
    // In the VFD key file every unassigned slot is written with the new name, so IR_NONE no longer
    // appears at all.
    EXPECT_NE(file.find("/*0x17 */  NO_KEY,"), std::string::npos);
    EXPECT_EQ(file.find("IR_NONE"), std::string::npos);
}

TEST_F(KeyNameEditorTest, KeyTypesOfEntriesAndTheJumpToATypesFirstName) {
    // keyTypePosition maps an entry's stored type to its place in keyTypeNames; a negative row, a
    // free entry or a stored type past the list gives -1.
    EXPECT_EQ(editor.keyTypePosition(0), 0);     // IR_NUM0, "Number key"
    EXPECT_EQ(editor.keyTypePosition(18), 2);    // IR_PLAY, "Normal playback key"
    EXPECT_EQ(editor.keyTypePosition(101), 13);  // IR_NONE, "Other type Key"
    EXPECT_EQ(editor.keyTypePosition(-1), -1);
    EXPECT_EQ(editor.keyTypePosition(102), -1);  // a free entry
    project.irKeyNameTable[5].keyType = 20;      // from a hand-made file
    EXPECT_EQ(editor.keyTypePosition(5), -1);

    struct Case {
        int position;
        int select;  // -1: the selection stays
    };
    // jumpToKeyType selects the first used entry at that type position, such as row 18 (IR_PLAY)
    // for position 2; positions outside 0-13 keep the selection. It never edits the design, so
    // changed stays false.
    const Case cases[] = {{0, 0},    {1, 13},  {2, 18},  {9, 88}, {12, 100},
                          {13, 101}, {-1, -1}, {14, -1}, {99, -1}};
    for (const Case& c : cases) {
        const EditOutcome o = editor.jumpToKeyType(c.position);
        EXPECT_TRUE(o.accepted()) << c.position;
        EXPECT_FALSE(o.changed) << c.position;
        EXPECT_EQ(o.select, c.select >= 0 ? Selection::row(c.select) : Selection::keep())
            << c.position;
    }
    // A type no used entry has.
    project.irKeyNameTable[100].keyType = 11;
    // Row 100 was the only entry at position 12, so after its type moves the jump finds nothing
    // and keeps the selection.
    EXPECT_EQ(editor.jumpToKeyType(12).select, Selection::keep());
    EXPECT_EQ(keyTypeNames()[12], "Remote controller mode switch key");
}

TEST_F(KeyNameEditorTest, AWindowThatLeftHearsNoMore) {
    // Only listeners still registered hear later changes.
    document.removeListener(&irWindow);
    editor.addName("K1");
    EXPECT_EQ(panelWindow.refills, 1);
    EXPECT_EQ(irWindow.refills, 0);
}

}  // namespace
}  // namespace lumadex
