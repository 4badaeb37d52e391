/*
 * Tests the Icon page of the panel editor through its widgets: the icon list, the display of the
 * selected icon's RAM address and bit mask, and the buttons that show, update, add, insert,
 * delete, rename and clear icons. IconWindow opens the Icon page when it is built and gives short
 * access to the list, the two bit displays and the project's icon table. Each test presses
 * controls through PanelWindow and then checks the widgets and the stored records. It can also
 * preset yes/no answers and read the recorded message and question texts. The board's recorded
 * bytes show what was sent to the hardware, and undo and redo are driven by key chords on the
 * editor or the main window.
 */
#include "app/panel/pages/icon_page.h"

#include "support/keyboard.h"
#include "support/panel_window.h"
#include "support/qt_test_main.h"

using lumadex::test::command;
using lumadex::test::concat;
using namespace panel_window;

namespace {

struct IconWindow : PanelWindow {
    IconWindow() { openTab(TVFDForm::kIconPage); }
    QListWidget* icons() { return get<QListWidget>("IconListBox"); }
    QLineEdit* bit() { return get<QLineEdit>("IconRBEdit"); }
    QLineEdit* ramBit() { return get<QLineEdit>("InIconRBEdit"); }
    // Reads the live project record, not a snapshot, so a check made after a press sees the
    // changed values. The index is cast to size_t without a range check, so callers keep it inside
    // the table: rows 0 to 38 here, or 39 after an add.
    const lumadex::IconRecord& icon(int p) {
        return app.context.project().iconTable[static_cast<std::size_t>(p)];
    }
};

}  // namespace

class IconPageTest : public QObject {
    Q_OBJECT
private slots:
    void controlsAndEntering();
    void showIconTwiceAndUpdate();
    void addInsertDeleteAndClear();
    void questionsAnsweredNoChangeNothing();
    void ctrlZAfterAddIconTakesItBack();
    void undoBringsThePageForwardWithTheIcon();
};

void IconPageTest::controlsAndEntering() {
    {
        // Creation selects TITLE and shows its bit.
        PanelWindow created;
        QCOMPARE(selectedRow(created.get<QListWidget>("IconListBox")), 0);
        QCOMPARE(created.get<QLineEdit>("IconRBEdit")->text(), QStringLiteral("0x0B,0x80"));
    }
    IconWindow w;
    // Entering the page refills the list without a selection, and the bit
    // display shows no icon's bit, not the one shown before.
    QCOMPARE(w.bit()->text(), QStringLiteral("Empty"));
    QCOMPARE(w.icons()->count(), 39);
    QCOMPARE(w.icons()->item(0)->text(), QStringLiteral("TITLE"));
    QCOMPARE(selectedRow(w.icons()), -1);

    const char* buddies[][2] = {{"IconListBox", "Icon List"},
                                {"IconRBEdit", "Cur Ram Bit"},
                                {"InIconRBEdit", "In RamBit"},
                                {"InIconNameEdit", "Input Icon Name"}};
    for (const auto& [name, caption] : buddies) {
        QLabel* label = buddyLabel(w.get<QWidget>(name));
        QVERIFY2(label, name);
        QCOMPARE(label->text(), QString::fromLatin1(caption));
    }
    const char* buttons[][2] = {
        {"IconAssgnBtn", "Update Icon"}, {"IconCleanBtn", "Delete Icon"},
        {"IconClrBtn", "Clear Icon"},    {"IconClrAllBtn", "Clear All"},
        {"IconAddBtn", "Add Icon"},      {"IconInsBtn", "Insert Icon"},
        {"Button5", "Change Name"},      {"IconShowBtn", "Show Icon"},
    };
    for (const auto& [name, caption] : buttons)
        QCOMPARE(w.get<QPushButton>(name)->text(), QString::fromLatin1(caption));

    clickItem(w.icons(), 3);
    QCOMPARE(w.bit()->text(), QStringLiteral("0x05,0x02"));

    // Without a selection every operation on an icon is refused.
    w.openTab(TVFDForm::kFontPage);
    // Leaving for the Font page and coming back drops the selection made by the click on row 3, so
    // the four presses below meet no selection.
    w.openTab(TVFDForm::kIconPage);
    for (const char* button : {"IconAssgnBtn", "IconCleanBtn", "IconClrBtn", "IconShowBtn"})
        w.press(button);
    QCOMPARE(w.messages(), QStringList(4, QStringLiteral("Please select Icon from Icon List")));
    // Refused operations send nothing, so the board's byte record stays empty.
    QVERIFY(w.app.board.bytes.empty());
}

void IconPageTest::showIconTwiceAndUpdate() {
    IconWindow w;
    clickItem(w.icons(), 0);
    // Show toggles the icon's bit. The first press sends 0x21 with address 0x0B and mask 0x80 and
    // checks cell 0x0B*8 = 88. The second press sends mask 0x00 and unchecks that cell. Both times
    // the RAM bit text stays red.
    for (int press = 0; press < 2; ++press) {
        w.press("IconShowBtn");
        QCOMPARE(w.ramBit()->text(), QStringLiteral("0x0B,0x80"));
        QCOMPARE(textColour(w.ramBit()), QColor(Qt::red));
        QCOMPARE(w.cell(0x0B * 8)->isChecked(), press == 0);
    }
    QCOMPARE(w.app.board.bytes, concat({command(0x21, 0x0B, 0x80), command(0x21, 0x0B, 0x00)}));

    // The cell number is address*8 plus the position inside the byte. Cell 0x12*8+5 = 149 becomes
    // mask 1<<(7-5) = 0x04, just as offset 0 of 0x0B gave 0x80 above.
    w.clickCell(0x12 * 8 + 5);
    clickItem(w.icons(), 2);
    w.press("IconAssgnBtn");
    QCOMPARE(w.bit()->text(), QStringLiteral("0x12,0x04"));
    QCOMPARE(textColour(w.ramBit()), QColor(Qt::black));
    QCOMPARE(int(w.icon(2).ramAddress), 0x12);

    // Clear Icon empties the mask but keeps ramAddress 0x12. After that, Show reports the icon as
    // empty instead of writing to the board.
    w.press("IconClrBtn");
    QCOMPARE(w.bit()->text(), QStringLiteral("Empty"));
    QCOMPARE(int(w.icon(2).ramAddress), 0x12);
    w.press("IconShowBtn");
    QCOMPARE(w.messages(), QStringList{"This Icon is empty!"});
}

void IconPageTest::addInsertDeleteAndClear() {
    IconWindow w;
    w.press("IconAddBtn");
    QCOMPARE(w.messages(), QStringList{"Please input new icon Name!"});

    w.clickCell(5);
    // The edit takes no more than the 19 characters of the field.
    w.type("InIconNameEdit", QStringLiteral("A_VERY_LONG_ICON_NAME"));
    QCOMPARE(w.get<QLineEdit>("InIconNameEdit")->text(), QStringLiteral("A_VERY_LONG_ICON_NA"));
    // The new icon starts with no bit, even though cell 5 was clicked before the add.
    w.press("IconAddBtn");
    QCOMPARE(w.icons()->count(), 40);
    QCOMPARE(selectedRow(w.icons()), 39);
    QCOMPARE(w.bit()->text(), QStringLiteral("Empty"));
    QCOMPARE(textColour(w.ramBit()), QColor(Qt::black));

    clickItem(w.icons(), 1);
    w.type("InIconNameEdit", QStringLiteral("EXTRA"));
    w.press("IconInsBtn");
    QCOMPARE(w.icons()->item(1)->text(), QStringLiteral("EXTRA"));
    QCOMPARE(w.icons()->item(2)->text(), QStringLiteral("CHAPTER"));
    QCOMPARE(selectedRow(w.icons()), 1);

    // Deleting EXTRA at row 1 moves CHAPTER up into row 1. The selection stays on row 1, and the
    // display shows CHAPTER's bit 0x0B,0x40.
    w.press("IconCleanBtn");
    QCOMPARE(w.icons()->item(1)->text(), QStringLiteral("CHAPTER"));
    QCOMPARE(selectedRow(w.icons()), 1);
    QCOMPARE(w.bit()->text(), QStringLiteral("0x0B,0x40"));

    // Deleting the last icon leaves no selection and an empty display.
    clickItem(w.icons(), 39);
    w.press("IconCleanBtn");
    QCOMPARE(w.icons()->count(), 39);
    QCOMPARE(selectedRow(w.icons()), -1);
    QCOMPARE(w.bit()->text(), QStringLiteral("Empty"));

    // The queued true answers the clear-all question with yes. Afterwards row 0 is selected and
    // every one of the 39 masks is zero.
    w.app.dialogs.yesNo = {true};
    w.press("IconClrAllBtn");
    QCOMPARE(w.app.dialogs.texts("question"), QStringList{"Do you want to clean  all the Icon?"});
    QCOMPARE(selectedRow(w.icons()), 0);
    QCOMPARE(w.bit()->text(), QStringLiteral("Empty"));
    for (int p = 0; p < 39; ++p) QCOMPARE(int(w.icon(p).bitMask), 0);
}

void IconPageTest::questionsAnsweredNoChangeNothing() {
    IconWindow w;
    // A full copy of the project lets the check after two "no" answers compare the whole design.
    // The queued answers are used one per question, in order.
    const lumadex::Project before = w.app.context.project();
    w.app.dialogs.yesNo = {false, false};
    w.press("IconClrAllBtn");
    clickItem(w.icons(), 4);
    w.type("InIconNameEdit", QStringLiteral("NEWNAME"));
    w.press("Button5");
    QCOMPARE(w.app.dialogs.texts("question"),
             (QStringList{"Do you want to clean  all the Icon?",
                          "Do you want to change name of the Icon?"}));
    QVERIFY(w.app.context.project() == before);

    // The same rename, now answered yes, renames row 4 and keeps it selected.
    w.app.dialogs.yesNo = {true};
    w.press("Button5");
    QCOMPARE(w.icons()->item(4)->text(), QStringLiteral("NEWNAME"));
    QCOMPARE(selectedRow(w.icons()), 4);
}

void IconPageTest::ctrlZAfterAddIconTakesItBack() {
    IconWindow w;
    const lumadex::Project before = w.app.context.project();
    auto* undo = w.get<QPushButton>("UndoBtn");
    auto* redo = w.get<QPushButton>("RedoBtn");
    QVERIFY(!undo->isEnabled());
    w.type("InIconNameEdit", QStringLiteral("DTS"));
    w.press("IconAddBtn");
    QCOMPARE(w.icons()->count(), 40);
    QVERIFY(undo->isEnabled());
    QCOMPARE(undo->toolTip(), QStringLiteral("Undo Add Icon DTS"));

    // The focus is on "Add Icon", as after the user's click.
    w.app.board.clear();
    pressUndo(w.form);
    QCOMPARE(w.icons()->count(), 39);
    QVERIFY(w.app.context.project() == before);
    QVERIFY(!undo->isEnabled());
    QCOMPARE(redo->toolTip(), QStringLiteral("Redo Add Icon DTS"));

    // Redo brings the icon back selected; Ctrl+Y redoes as Ctrl+Shift+Z does.
    pressRedo(w.form);
    QCOMPARE(w.icons()->count(), 40);
    QCOMPARE(w.icons()->item(39)->text(), QStringLiteral("DTS"));
    QCOMPARE(selectedRow(w.icons()), 39);
    QCOMPARE(w.bit()->text(), QStringLiteral("Empty"));
    // Undo removes the icon again, and Ctrl+Y then restores it, bringing the count back to 40.
    pressUndo(w.form);
    pressChord(w.form, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(w.icons()->count(), 40);
    // Undo and redo change the design only: the board heard nothing.
    QVERIFY(w.app.board.bytes.empty());
    QVERIFY(w.messages().isEmpty());
}

void IconPageTest::undoBringsThePageForwardWithTheIcon() {
    IconWindow w;
    clickItem(w.icons(), 1);  // CHAPTER
    w.press("IconCleanBtn");
    QCOMPARE(w.icons()->item(1)->text(), QStringLiteral("RANDOM"));
    // Switching to the Font page and hiding the editor means the undo from the main window must
    // show the editor again and return it to the Icon page.
    w.openTab(TVFDForm::kFontPage);
    w.form->hide();

    // Ctrl+Z in the main window, where the port box has the focus: the
    // panel editor comes back on the Icon page, the icon that came back
    // selected and its bit shown.
    TMainForm* main = w.app.windows->mainForm.get();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    pressUndo(main);
    QVERIFY(w.form->isVisible());
    QCOMPARE(w.pages()->currentIndex(), int(TVFDForm::kIconPage));
    QCOMPARE(w.icons()->item(1)->text(), QStringLiteral("CHAPTER"));
    QCOMPARE(selectedRow(w.icons()), 1);
    QCOMPARE(w.bit()->text(), QStringLiteral("0x0B,0x40"));
}

LUMADEX_QTEST_MAIN(IconPageTest);
#include "icon_page_test.moc"
