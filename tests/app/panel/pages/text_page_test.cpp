#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include "app/widgets/ram_bit_cell.h"
#include "core/model/project_file.h"
#include "support/app_fixture.h"
#include "support/find_control.h"
#include "support/qt_test_main.h"

using lumadex::test::Bytes;
using lumadex::test::command;
using lumadex::test::concat;

namespace {

Bytes write(std::uint8_t address, std::uint8_t value) {
    return command(0x21, address, value);
}

// The Text page of a whole program's panel editor, reached by a click on its
// tab.
struct TextPageFixture {
    TextPageFixture() {
        form = app.windows->vfdForm.get();
        form->show();
        if (!QTest::qWaitForWindowExposed(form)) qFatal("panel editor not exposed");
        openTab(3);
    }
    void openTab(int index) {
        QTabBar* tabs = control<QTabWidget>(form, "VFDConPage")->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    }
    QListWidget* texts() { return control<QListWidget>(form, "TextListBox"); }
    QListWidget* array() { return control<QListWidget>(form, "TxtArrayListBox"); }
    QListWidget* chars() { return control<QListWidget>(form, "TxtCharListBox"); }
    QComboBox* charSel() { return control<QComboBox>(form, "TxtCharSelBox"); }
    QLineEdit* edit() { return control<QLineEdit>(form, "InTxtEdit"); }
    void press(const char* button) {
        QTest::mouseClick(control<QPushButton>(form, QString::fromLatin1(button)), Qt::LeftButton);
    }
    void type(const QString& text) {
        edit()->clear();
        QTest::keyClicks(edit(), text);
    }
    QStringList messages() { return app.dialogs.texts("message"); }
    // A right click on the label of an address, through the window as the
    // desktop delivers it, opens SetDirMsgMenu there; then a click on one of
    // its items. False when the menu or the item did not show.
    bool menuOnLabel(int address, const char* item) {
        const QString name = QStringLiteral("Ram%1")
                                 .arg(address, 2, 16, QLatin1Char('0'))
                                 .toUpper()
                                 .replace("RAM", "Ram");
        QLabel* label = control<QLabel>(form, name);
        QTest::mouseClick(form->windowHandle(), Qt::RightButton, {},
                          label->mapTo(form, label->rect().center()));
        auto* menu = control<QMenu>(form, "SetDirMsgMenu");
        if (!QTest::qWaitForWindowExposed(menu)) return false;
        QAction* action = nullptr;
        for (QAction* a : menu->actions())
            if (a->objectName() == QLatin1String(item)) action = a;
        if (!action) return false;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        return QTest::qWaitFor([menu] { return !menu->isVisible(); });
    }
    bool cellOn(int number) {
        return control<RamBitCell>(
                   form, QStringLiteral("CheckBox%1").arg(number, 3, 10, QLatin1Char('0')))
            ->isChecked();
    }

    AppFixture app;
    TVFDForm* form;
};

}  // namespace

class TextPageTest : public QObject {
    Q_OBJECT
private slots:
    void controlsAndEnteringThePage();
    void composingAMessage();
    void messageListOperations();
    void showTextAndShowChar();
    void segmentSizeWarning();
    void crossDirectFromTheLabelMenu();
    void aLoadLeavesNoMessageSelected();
    void longNamesAreReadableWhole();
};

void TextPageTest::controlsAndEnteringThePage() {
    TextPageFixture f;
    struct Button {
        const char* name;
        const char* caption;
    };
    for (const Button b :
         {Button{"TxtAddBtn", "Add Text"}, Button{"DelTxBtn", "Delete Txt "},
          Button{"ChanNamrBtn", "Change Name"}, Button{"Button3", "Clear Txt"},
          Button{"TxtClrAllBtn", "Clear All"}, Button{"TxtUpdBtn", "Update Char"},
          Button{"TxtClrCharBtn", "Clear Char"}, Button{"TurnOnBtn", "Show Text"},
          Button{"TxtShowCharBtn", "Show Char"}, Button{"ShowCrossBtn", "Show Cross"}})
        QCOMPARE(control<QPushButton>(f.form, b.name)->text(), QString::fromLatin1(b.caption));
    QCOMPARE(f.charSel()->itemText(0), QStringLiteral("8 Seg Char"));
    QCOMPARE(f.charSel()->itemText(1), QStringLiteral("14 Seg Char"));
    QCOMPARE(f.charSel()->currentIndex(), 1);
    QCOMPARE(nameBoxLimit(f.edit()), 19);
    QVERIFY(control<QTextEdit>(f.form, "TxtDispList")->isReadOnly());

    struct Buddy {
        const char* caption;
        QWidget* control;
    };
    const QList<QLabel*> labels = f.form->findChildren<QLabel*>();
    for (const Buddy b : {Buddy{"Text List", f.texts()}, Buddy{"Input new text", f.edit()},
                          Buddy{"Char Array", f.array()}, Buddy{"Char List", f.chars()}}) {
        bool found = false;
        for (QLabel* l : labels)
            found = found || (l->text() == b.caption && l->buddy() == b.control);
        QVERIFY2(found, b.caption);
    }

    // Entering the page: the messages with the first selected, the array of
    // message 0 without a selected cell, the 14-segment characters.
    QCOMPARE(f.texts()->count(), 24);
    QCOMPARE(f.texts()->item(0)->text(), QStringLiteral("stop"));
    QCOMPARE(f.texts()->currentRow(), 0);
    QCOMPARE(items(f.array()),
             (QStringList{"(1) SEG_CHAR_", "(2) SEG_CHAR_", "(3) SEG_CHAR_S  (14)",
                          "(4) SEG_CHAR_T  (14)", "(5) SEG_CHAR_O  (14)", "(6) SEG_CHAR_P  (14)",
                          "(7) SEG_CHAR_", "(8) SEG_CHAR_", "(9) SEG_CHAR_"}));
    QVERIFY(f.array()->selectedItems().isEmpty());
    QVERIFY(f.array()->item(0)->flags() & Qt::ItemIsUserCheckable);
    QCOMPARE(f.array()->item(0)->checkState(), Qt::Unchecked);
    QCOMPARE(f.chars()->count(), 49);
    QVERIFY(f.messages().isEmpty());
    QVERIFY(f.app.board.bytes.empty());
}

void TextPageTest::composingAMessage() {
    TextPageFixture f;
    const auto& project = f.app.context.project();
    clickItem(f.texts(), 12);  // vcd: V c d
    QCOMPARE(f.array()->currentRow(), 0);

    // Update Char walks right, one cell per press.
    clickItem(f.chars(), 2);  // SEG_CHAR_B
    f.press("TxtUpdBtn");
    f.press("TxtUpdBtn");
    QCOMPARE(project.textTable[12].cells[0], 102);
    QCOMPARE(project.textTable[12].cells[1], 102);
    QCOMPARE(f.array()->currentRow(), 2);
    QCOMPARE(f.texts()->currentRow(), 12);

    // The 8-segment selector writes 8-segment references.
    f.charSel()->setFocus();
    QTest::keyClick(f.charSel(), Qt::Key_Up);
    QCOMPARE(f.chars()->count(), 38);
    QCOMPARE(f.form->session().setup().textSegmentKind(), 8);
    clickItem(f.array(), 8);
    clickItem(f.chars(), 26);  // SEG_DIGIT_0
    f.press("TxtUpdBtn");
    QCOMPARE(project.textTable[12].cells[8], 26);
    QCOMPARE(f.array()->item(8)->text(), QStringLiteral("(9) SEG_DIGIT_0  (8)"));
    QVERIFY(f.array()->selectedItems().isEmpty());
    f.press("TxtUpdBtn");
    QCOMPARE(f.messages().last(), QStringLiteral("Please Select text character from Char array !"));

    // Clear Char keeps the cell selected; Clear Txt blanks the message.
    clickItem(f.array(), 1);
    f.press("TxtClrCharBtn");
    QCOMPARE(project.textTable[12].cells[1], 0);
    QCOMPARE(f.array()->currentRow(), 1);
    QCOMPARE(f.array()->item(1)->text(), QStringLiteral("(2) SEG_CHAR_"));
    f.press("Button3");
    for (int k = 0; k < 20; ++k) QCOMPARE(project.textTable[12].cells[k], 0);
    QCOMPARE(f.array()->currentRow(), 0);
    QCOMPARE(f.texts()->item(12)->text(), QStringLiteral("vcd"));

    // Without a message selected a click in the array selects no cell.
    f.texts()->clearSelection();
    clickItem(f.array(), 3);
    QVERIFY(f.array()->selectedItems().isEmpty());
    f.press("TxtUpdBtn");
    QCOMPARE(f.messages().last(), QStringLiteral("Please Select text first!"));
}

void TextPageTest::messageListOperations() {
    TextPageFixture f;
    const auto& project = f.app.context.project();
    f.press("TxtAddBtn");
    QCOMPARE(f.messages().last(), QStringLiteral("Please input new text name!"));
    f.type("standby");
    f.press("TxtAddBtn");
    QCOMPARE(f.texts()->count(), 25);
    QCOMPARE(f.texts()->currentRow(), 24);
    QCOMPARE(f.array()->count(), 9);

    f.type("wait");
    f.app.dialogs.yesNo = {true};
    clickItem(f.texts(), 1);
    f.press("ChanNamrBtn");
    QCOMPARE(f.texts()->item(1)->text(), QStringLiteral("wait"));
    QCOMPARE(f.texts()->currentRow(), 1);

    // Delete asks first, also without a selection.
    f.texts()->clearSelection();
    f.app.dialogs.yesNo = {true};
    f.press("DelTxBtn");
    QCOMPARE(f.app.dialogs.texts("question").last(), QStringLiteral("Do you want to delete text?"));
    QCOMPARE(f.messages().last(), QStringLiteral("Please select text to be deleted !"));
    clickItem(f.texts(), 1);
    f.app.dialogs.yesNo = {false};
    f.press("DelTxBtn");
    QCOMPARE(f.texts()->count(), 25);
    f.app.dialogs.yesNo = {true};
    f.press("DelTxBtn");
    QCOMPARE(f.texts()->count(), 24);
    QCOMPARE(f.texts()->item(1)->text(), QStringLiteral("pause"));
    QCOMPARE(f.texts()->currentRow(), 1);
    QCOMPARE(f.array()->item(2)->text(), QStringLiteral("(3) SEG_CHAR_P  (14)"));

    f.app.dialogs.yesNo = {true};
    clickItem(f.texts(), 5);
    f.press("TxtClrAllBtn");
    QCOMPARE(f.app.dialogs.texts("question").last(),
             QStringLiteral("Do you want to clear all text?"));
    QCOMPARE(f.texts()->currentRow(), 0);
    QCOMPARE(f.array()->currentRow(), 0);
    for (int m = 0; m < 24; ++m) QCOMPARE(project.textTable[m].cells[2], 0);
    QCOMPARE(f.array()->item(2)->text(), QStringLiteral("(3) SEG_CHAR_"));
}

void TextPageTest::showTextAndShowChar() {
    TextPageFixture f;
    auto& board = f.app.board;
    clickItem(f.texts(), 0);
    f.press("TurnOnBtn");
    QVERIFY(f.app.showRunEnded());
    // "stop" on the start digit positions: the display off first, then S on
    // SEG_CHAP_HIGH (0x0C/0x0D) ... P on SEG_MIN_HIGH (0x06/0x07).
    QCOMPARE(Bytes(board.bytes.begin(), board.bytes.begin() + 18),
             concat({command(0x22, 0, 0), write(0x0C, 0x01), write(0x0D, 0x01)}));
    QCOMPARE(Bytes(board.bytes.end() - 6, board.bytes.end()), write(0x06, 0xF1));
    QCOMPARE(board.pauses.size(), std::size_t(22));
    QCOMPARE(board.pauses.front(), lumadex::kPauseUnit * 64);
    QCOMPARE(board.pauses.back(), lumadex::kPauseUnit * 128);
    QVERIFY(f.cellOn(0x0C * 8 + 8));  // address 0x0C, bit 0x01

    // Show Char of S lists its RAM bits and lights on top.
    board.clear();
    clickItem(f.array(), 2);
    f.press("TxtShowCharBtn");
    QVERIFY(f.app.showRunEnded());
    QCOMPARE(control<QTextEdit>(f.form, "TxtDispList")->toPlainText(),
             QStringLiteral("(0C,01),(0D,01),(0D,10),(0C,20),(0C,80),\n(0C,40),"));
    QVERIFY(board.bytes.empty());  // all lit already
    QCOMPARE(board.pauses.size(), std::size_t(6));

    // A blank cell clears the box and shows nothing.
    clickItem(f.array(), 0);
    f.press("TxtShowCharBtn");
    QVERIFY(control<QTextEdit>(f.form, "TxtDispList")->toPlainText().isEmpty());

    f.array()->clearSelection();
    f.press("TxtShowCharBtn");
    QCOMPARE(f.messages().last(), QStringLiteral("Please select Text Char!"));

    // Without a message Show Text still turns the display off, then says so.
    board.clear();
    f.texts()->clearSelection();
    f.press("TurnOnBtn");
    QVERIFY(f.app.showRunEnded());
    QCOMPARE(board.bytes, command(0x22, 0, 0));
    QCOMPARE(f.messages().last(), QStringLiteral("Please select VFD Text !"));
    QVERIFY(!f.cellOn(0x0C * 8 + 8));
}

void TextPageTest::segmentSizeWarning() {
    TextPageFixture f;
    f.app.arrange([](lumadex::Project& p) { p.header.segmentSize = 8; });
    clickItem(f.texts(), 0);
    clickItem(f.texts(), 0);
    const QString warning =
        QStringLiteral("Please select char of text, your VFD is 8 segment, but you select 14 Char");
    QCOMPARE(f.messages(), (QStringList{warning, warning}));
    // The message stays selected and its array complete.
    QCOMPARE(f.texts()->currentRow(), 0);
    QCOMPARE(f.array()->count(), 9);
    clickItem(f.chars(), 3);
    f.press("TxtUpdBtn");
    QCOMPARE(f.messages().size(), 2);
}

void TextPageTest::crossDirectFromTheLabelMenu() {
    TextPageFixture f;
    const auto& project = f.app.context.project();
    auto& board = f.app.board;

    // Without a selected message.
    f.texts()->clearSelection();
    QVERIFY(f.menuOnLabel(0x05, "SetDir"));
    QCOMPARE(f.messages().last(), QStringLiteral("Please select text !"));

    // From another page the Text page's selection counts.
    clickItem(f.texts(), 2);
    f.form->session().grid().setGridCell(0x05 * 8 + 7, true);
    f.form->session().grid().setGridCell(0x05 * 8 + 0, true);
    f.form->session().grid().setGridCell(0x0A * 8 + 3, true);
    f.openTab(0);
    board.clear();
    QVERIFY(f.menuOnLabel(0x05, "SetDir"));
    QVERIFY(f.menuOnLabel(0x0A, "SetDir"));
    QVERIFY(board.bytes.empty());  // a right click is no label click
    QCOMPARE(project.header.crossDirectSet, 1);
    const auto& record = project.crossDirectTable[0];
    QCOMPARE(record.messageIndex, 2);
    QCOMPARE(record.pairCount, 2);
    QCOMPARE(record.pairs[0].ramAddress, 0x05);
    QCOMPARE(record.pairs[0].bitMask, 0x81);
    QCOMPARE(record.pairs[1].ramAddress, 0x0A);
    QCOMPARE(record.pairs[1].bitMask, 0x10);
    QCOMPARE(f.texts()->item(2)->text(), QStringLiteral("pause   (Cross)"));

    // Show Cross lights the recorded bytes bit by bit from 0x01.
    f.openTab(3);
    QCOMPARE(f.texts()->item(2)->text(), QStringLiteral("pause"));
    f.press("Button9");  // Turn All Off
    board.clear();
    f.press("ShowCrossBtn");
    QVERIFY(f.app.showRunEnded());
    QCOMPARE(board.bytes, concat({write(0x05, 0x01), write(0x05, 0x81), write(0x0A, 0x10)}));
    QCOMPARE(board.pauses, std::vector<std::chrono::microseconds>(3, lumadex::kPauseUnit * 32));
    QCOMPARE(f.texts()->item(2)->text(), QStringLiteral("pause   (Cross)"));

    // Deleting an earlier message keeps the entry with "pause".
    clickItem(f.texts(), 0);
    f.app.dialogs.yesNo = {true};
    f.press("DelTxBtn");
    QCOMPARE(project.crossDirectTable[0].messageIndex, 1);
    board.clear();
    f.press("ShowCrossBtn");
    QVERIFY(f.app.showRunEnded());
    QCOMPARE(f.texts()->item(1)->text(), QStringLiteral("pause   (Cross)"));

    // Clear All Cross Direct empties the table and takes the marks away.
    QVERIFY(f.menuOnLabel(0x20, "ClearAllCrossDirect1"));
    QCOMPARE(project.header.crossDirectSet, 0);
    QCOMPARE(project.crossDirectTable[0].number, 0);
    QCOMPARE(f.texts()->item(1)->text(), QStringLiteral("pause"));
    f.press("ShowCrossBtn");
    QCOMPARE(f.messages().last(), QStringLiteral("No Cross Direct Data"));
}

void TextPageTest::aLoadLeavesNoMessageSelected() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("other.vfd"));
    lumadex::Project other;
    other.textTable[2].setName("wait");
    QVERIFY(lumadex::saveProjectFile(path.toStdString(), other));

    TextPageFixture f;
    clickItem(f.texts(), 2);
    f.app.dialogs.fileNames.push_back(path);
    QTest::mouseClick(control<QPushButton>(f.app.windows->mainForm.get(), "MainLoadBtn"),
                      Qt::LeftButton);
    // The Text page shows the loaded messages, none selected: the label
    // menu has no message of the old design to record for.
    QCOMPARE(f.texts()->item(2)->text(), QStringLiteral("wait"));
    QVERIFY(f.texts()->selectedItems().isEmpty());
    QVERIFY(f.menuOnLabel(0x05, "SetDir"));
    QCOMPARE(f.messages().last(), QStringLiteral("Please select text !"));
    QCOMPARE(f.app.context.project().header.crossDirectSet, 0);
}

void TextPageTest::longNamesAreReadableWhole() {
    TextPageFixture f;
    // A character name as long as the field holds, in a message's first cell.
    const std::string longName(20, 'W');
    f.app.arrange([&](lumadex::Project& p) {
        p.char14Table[1].setName(longName);
        p.char14Table[2].setName("b");
        p.textTable[0].cells[0] = 101;
    });
    clickItem(f.texts(), 0);
    // Wider than the lists: the whole text is the row's tooltip; a row that
    // fits has none.
    QListWidgetItem* character = f.chars()->item(1);
    QCOMPARE(character->text(), QString::fromStdString(longName));
    QCOMPARE(character->toolTip(), character->text());
    QCOMPARE(f.chars()->item(2)->toolTip(), QString());
    QListWidgetItem* cell = f.array()->item(0);
    QCOMPARE(cell->text(),
             QStringLiteral("(1) ") + QString::fromStdString(longName) + QStringLiteral("  (14)"));
    QCOMPARE(cell->toolTip(), cell->text());
    QCOMPARE(f.array()->item(1)->toolTip(), QString());
}

LUMADEX_QTEST_MAIN(TextPageTest);
#include "text_page_test.moc"
