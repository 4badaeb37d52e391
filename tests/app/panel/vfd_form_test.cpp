/*
 * Drives the panel editor window of a whole app fixture and checks what reaches a recording board.
 * The tests cover the state at creation, the 512 RAM-bit cells and 64 address labels, and clicks
 * turned into command bytes. They also cover driver and mode choice, page switches, project loads
 * on both platforms, undo, and a Show run: what stays enabled while it plays and what ends it.
 * Controls are found by object name. Editor shows the form and waits for it to be exposed before
 * any test clicks, and each test builds its own Editor, so the board starts empty.
 */
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "app/panel/show_runner.h"
#include "app/widgets/ram_bit_cell.h"
#include "core/model/project_file.h"
#include "link/serial_link.h"
#include "support/app_fixture.h"
#include "support/find_control.h"
#include "support/keyboard.h"
#include "support/pty_board.h"
#include "support/qt_test_main.h"

using lumadex::test::Bytes;
using lumadex::test::command;
using lumadex::test::concat;

namespace {

// Cell numbers run from 1 to 512 and are zero-padded to three digits, so 1 gives "CheckBox001".
// Cell n is address (n-1)/8 with bit 0x80>>((n-1)%8).
RamBitCell* cell(QWidget* w, int number) {
    return control<RamBitCell>(w,
                               QStringLiteral("CheckBox%1").arg(number, 3, 10, QLatin1Char('0')));
}

// The cell's rect() is taken in its parent grid's coordinates, as the position helper in
// gridLayoutNamesAndLabels also treats it, so mouse events go to the grid.
QWidget* gridOf(RamBitCell* c) {
    return qobject_cast<QWidget*>(c->parent());
}

// A left click in the middle of a cell, as the user makes it.
void clickCell(QWidget* w, int number) {
    RamBitCell* c = cell(w, number);
    QTest::mouseClick(gridOf(c), Qt::LeftButton, {}, c->rect().center());
}

QLabel* ramLabel(QWidget* w, int address) {
    // The address is written as two hex digits and upper-cased, then the prefix is put back: 10
    // gives "Ram0a", then "RAM0A", then "Ram0A".
    return control<QLabel>(w, QStringLiteral("Ram%1")
                                  .arg(address, 2, 16, QLatin1Char('0'))
                                  .toUpper()
                                  .replace("RAM", "Ram"));
}

QColor textColour(QWidget* w, QPalette::ColorRole role) {
    return w->palette().color(role);
}

// The panel editor of a whole program, shown on the offscreen platform.
struct Editor {
    // The link, when given, is passed to the fixture in both link places; the nt flag picks the
    // platform.
    explicit Editor(bool nt = false, SerialLink* link = nullptr) : app(nt, link, link) {
        form = app.windows->vfdForm.get();
        form->show();
        // Mouse clicks need a mapped window, so an unexposed form aborts the test at once.
        if (!QTest::qWaitForWindowExposed(form)) qFatal("panel editor not exposed");
    }
    QListWidget* driverBox() { return control<QListWidget>(form, "DriverBox"); }
    QListWidget* modeList() { return control<QListWidget>(form, "ModeListBox"); }
    QLineEdit* modeEdit() { return control<QLineEdit>(form, "VFDModeEdit"); }
    QTabWidget* pages() { return control<QTabWidget>(form, "VFDConPage"); }
    void press(const char* button) {
        QTest::mouseClick(control<QPushButton>(form, QString::fromLatin1(button)), Qt::LeftButton);
    }
    // These are the RAM-bit edits of the Font, Icon and Wheel pages, which frameAtCreation checks
    // by their parents at tab indexes 0, 1 and 4.
    QList<QLineEdit*> ramBitEdits() {
        return {control<QLineEdit>(form, "InRamBitEdit"), control<QLineEdit>(form, "InIconRBEdit"),
                control<QLineEdit>(form, "InWheelEdit")};
    }

    const ShowRunner& runner() { return *app.windows->showRunner; }
    QString progress() { return control<QLabel>(form, "ShowProgressLabel")->text(); }
    // "Show Text" of the first message, "stop": the display off, then 21
    // segments, one command and one pause each, 44 steps in all.
    void startShowText() {
        // The form is made active before its tab bar is clicked. Aborting when no run started
        // keeps later waits on playing() from passing at once.
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form)) qFatal("panel editor not active");
        QTabBar* tabs = pages()->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(TVFDForm::kTextPage).center());
        clickItem(control<QListWidget>(form, "TextListBox"), 0);
        press("TurnOnBtn");
        if (!runner().playing()) qFatal("the run did not start");
    }
    bool enabled(QWidget* window, const char* name) {
        return control<QWidget>(window, QString::fromLatin1(name))->isEnabled();
    }

    AppFixture app;
    TVFDForm* form;
};

}  // namespace

class VfdFormTest : public QObject {
    Q_OBJECT
private slots:
    void frameAtCreation();
    void gridLayoutNamesAndLabels();
    void cellAndLabelClicksReachTheBoard();
    void turnAllOnAndOff();
    void driverAndModeChoice();
    void pageSwitchRefillsTheModeListSilently();
    void modeListShowsWholeRows();
    void closeFormHides();
    void projectLoadOnBothPlatforms();
    void undoOfADriverChoiceFollowsSilently();
    void escStopsAShowRunAfterItsThirdCommand();
    void whileARunPlaysOnlyStopTurnAllOffAndClosingAreTaken();
    void turnAllOffAndClosingEndARun();
    void losingThePortEndsARun();
};

void VfdFormTest::frameAtCreation() {
    Editor e;
    QCOMPARE(e.form->windowTitle(), QStringLiteral("VFDForm"));
    QCOMPARE(items(e.driverBox()), (QStringList{"16311", "16312", "16315", "HT1621", "HT1622"}));
    // The start-up driver is row 1, "16312", with eight modes; row 3 is current and its mode shows
    // as 0x03.
    QCOMPARE(e.driverBox()->currentRow(), 1);
    QCOMPARE(e.modeList()->count(), 8);
    QCOMPARE(e.modeList()->item(0)->text(), QStringLiteral("4 Digits, 16 Segment (16312)"));
    QCOMPARE(e.modeList()->currentRow(), 3);
    QVERIFY(e.modeList()->item(3)->isSelected());
    QCOMPARE(e.modeEdit()->text(), QStringLiteral("0x03"));

    QCOMPARE(control<QPushButton>(e.form, "Button4")->text(), QStringLiteral("Turn All On"));
    QCOMPARE(control<QPushButton>(e.form, "Button9")->text(), QStringLiteral("Turn All Off"));
    QCOMPARE(control<QPushButton>(e.form, "Button10")->text(), QStringLiteral("Close Form"));

    const char* names[] = {"FontPage", "IconPage", "CharPage", "TextPage", "WheelPage"};
    const char* captions[] = {"Font", "Icon", "Char", "Text", "Wheel"};
    QCOMPARE(e.pages()->count(), 5);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(e.pages()->widget(i)->objectName(), QString::fromLatin1(names[i]));
        QCOMPARE(e.pages()->tabText(i), QString::fromLatin1(captions[i]));
    }
    QCOMPARE(e.pages()->currentIndex(), 0);
    const auto edits = e.ramBitEdits();
    QCOMPARE(edits[0]->parentWidget(), e.pages()->widget(0));
    QCOMPARE(edits[1]->parentWidget(), e.pages()->widget(1));
    QCOMPARE(edits[2]->parentWidget(), e.pages()->widget(4));
    for (QLineEdit* edit : edits) QVERIFY(edit->text().isEmpty());

    auto* menu = control<QMenu>(e.form, "SetDirMsgMenu");
    const auto actions = menu->actions();
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions[0]->objectName(), QStringLiteral("SetDir"));
    QCOMPARE(actions[0]->text(), QStringLiteral("Set as Cross Direct"));
    QCOMPARE(actions[1]->objectName(), QStringLiteral("ClearAllCrossDirect1"));
    QCOMPARE(actions[1]->text(), QStringLiteral("Clear All Cross Direct"));

    // The start mode is only marked: every cell and label stays enabled and
    // nothing has been sent.
    for (int n = 1; n <= 512; ++n) QVERIFY(cell(e.form, n)->isEnabled());
    // 64 labels of eight cells each account for the 512 cells checked above.
    for (int a = 0; a < 64; ++a) QVERIFY(ramLabel(e.form, a)->isEnabled());
    QVERIFY(e.app.board.bytes.empty());
    QVERIFY(!e.form->session().setup().refreshSuppressed());
}

void VfdFormTest::gridLayoutNamesAndLabels() {
    Editor e;
    struct Expect {
        int number;
        const char* tooltip;
    };
    // A tooltip is the cell's bit mask in hex. Cell 85 is (85-1)%8 = 4, so 0x80>>4 = 0x08; cell 16
    // is column 7 of address 1, so 0x01.
    for (const Expect x :
         {Expect{1, "80"}, Expect{2, "40"}, Expect{16, "01"}, Expect{85, "08"}, Expect{512, "01"}})
        QCOMPARE(cell(e.form, x.number)->toolTip(), QString::fromLatin1(x.tooltip));

    // Cells are placed through their grid and other widgets by their own top-left, all in form
    // coordinates.
    const auto pos = [&](QObject* o) {
        if (auto* c = qobject_cast<RamBitCell*>(o))
            return gridOf(c)->mapTo(e.form, c->rect().topLeft());
        return static_cast<QWidget*>(o)->mapTo(e.form, QPoint(0, 0));
    };
    // Row 0: address 0 left, address 1 right, bit 0x80 leftmost in each half.
    QCOMPARE(pos(cell(e.form, 9)).y(), pos(cell(e.form, 1)).y());
    QVERIFY(pos(cell(e.form, 8)).x() < pos(cell(e.form, 9)).x());
    // Each row holds two addresses, 16 cells. Cell 17 starts the next row under cell 1, cell 512
    // ends the last row under cell 16, and label 63 sits on that last row.
    QVERIFY(pos(cell(e.form, 17)).y() > pos(cell(e.form, 1)).y());
    QCOMPARE(pos(cell(e.form, 17)).x(), pos(cell(e.form, 1)).x());
    QCOMPARE(pos(cell(e.form, 512)).x(), pos(cell(e.form, 16)).x());
    QVERIFY(pos(ramLabel(e.form, 0)).x() < pos(cell(e.form, 1)).x());
    QVERIFY(pos(ramLabel(e.form, 1)).x() > pos(cell(e.form, 16)).x());
    QCOMPARE(pos(ramLabel(e.form, 63)).y(), pos(cell(e.form, 512)).y());

    // The object name carries the address in hex and the text carries it in decimal.
    QCOMPARE(ramLabel(e.form, 10)->objectName(), QStringLiteral("Ram0A"));
    QCOMPARE(ramLabel(e.form, 10)->text(), QStringLiteral("10"));
    QCOMPARE(ramLabel(e.form, 63)->text(), QStringLiteral("63"));
    QCOMPARE(ramLabel(e.form, 0)->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(textColour(ramLabel(e.form, 0), QPalette::WindowText), QColor(Qt::blue));
    QCOMPARE(ramLabel(e.form, 0)->contextMenuPolicy(), Qt::CustomContextMenu);
}

void VfdFormTest::cellAndLabelClicksReachTheBoard() {
    Editor e;
    auto& board = e.app.board;
    // Command 0x21 carries the address and its whole byte. Lighting cell 1 sends 0x80 to address
    // 0x00 and shows 0x00,0x80 in red in every page's edit.
    clickCell(e.form, 1);
    QCOMPARE(board.bytes, command(0x21, 0x00, 0x80));
    QVERIFY(cell(e.form, 1)->isChecked());
    for (QLineEdit* edit : e.ramBitEdits()) {
        QCOMPARE(edit->text(), QStringLiteral("0x00,0x80"));
        QCOMPARE(textColour(edit, QPalette::Text), QColor(Qt::red));
    }
    board.clear();
    clickCell(e.form, 1);
    QCOMPARE(board.bytes, command(0x21, 0x00, 0x00));
    QVERIFY(!cell(e.form, 1)->isChecked());

    board.clear();
    // Cell 16 is address 1, bit 0x01, and cell 9 is address 1, bit 0x80. The second write carries
    // both as 0x81, while the edit shows only the clicked bit, 0x80.
    clickCell(e.form, 16);
    clickCell(e.form, 9);
    QCOMPARE(board.bytes, concat({command(0x21, 0x01, 0x01), command(0x21, 0x01, 0x81)}));
    QCOMPARE(e.ramBitEdits()[1]->text(), QStringLiteral("0x01,0x80"));

    board.clear();
    // A label click lights all eight cells of its address, 81 to 88 for 0x0A, in one write of 0xFF
    // and turns the label red; a second click clears them and turns it blue again.
    QTest::mouseClick(ramLabel(e.form, 0x0A), Qt::LeftButton);
    QCOMPARE(board.bytes, command(0x21, 0x0A, 0xFF));
    for (int n = 81; n <= 88; ++n) QVERIFY(cell(e.form, n)->isChecked());
    QCOMPARE(textColour(ramLabel(e.form, 0x0A), QPalette::WindowText), QColor(Qt::red));
    board.clear();
    QTest::mouseClick(ramLabel(e.form, 0x0A), Qt::LeftButton);
    QCOMPARE(board.bytes, command(0x21, 0x0A, 0x00));
    for (int n = 81; n <= 88; ++n) QVERIFY(!cell(e.form, n)->isChecked());
    QCOMPARE(textColour(ramLabel(e.form, 0x0A), QPalette::WindowText), QColor(Qt::blue));

    // A right click opens the menu and is no label click.
    board.clear();
    QTest::mouseClick(ramLabel(e.form, 0x0B), Qt::RightButton);
    QVERIFY(board.bytes.empty());

    // The program's cell changes show in the boxes as well.
    e.form->session().grid().setGridCell(100, true);
    // The grid index is zero-based, so index 100 is box number 101: address 100/8 = 12 with bit
    // 0x80>>4 = 0x08.
    QVERIFY(cell(e.form, 101)->isChecked());
    QCOMPARE(board.bytes, command(0x21, 12, 0x08));
}

void VfdFormTest::turnAllOnAndOff() {
    Editor e;
    auto& board = e.app.board;
    // A byte is fed to the receive frame first, so the test can show Turn All On empties it.
    e.app.context.receiveFrame.OnByteReceived(0x05);
    e.press("Button4");  // 16312 mode 3: 14 bytes
    // Command 0x22 with 1,1 lights the mode's extent: 14 addresses, that is cells 1 to 112, while
    // cell 113 stays dark.
    QCOMPARE(board.bytes, command(0x22, 1, 1));
    QVERIFY(cell(e.form, 112)->isChecked());
    QVERIFY(!cell(e.form, 113)->isChecked());
    QCOMPARE(e.app.context.receiveFrame.count(), 0);

    // Cell 200 is (200-1)/8 = 24 with column 7, so bit 0x01, beyond the 14 bytes of mode 3 but
    // still enabled.
    clickCell(e.form, 200);  // address 24, bit 0x01
    e.app.context.receiveFrame.OnByteReceived(0x05);
    board.clear();
    e.press("Button9");
    // After 0x22 with 0,0, address 24, which lies outside the extent, gets its own write of 0x00.
    QCOMPARE(board.bytes, concat({command(0x22, 0, 0), command(0x21, 24, 0x00)}));
    for (int n = 1; n <= 512; ++n) QVERIFY(!cell(e.form, n)->isChecked());
    QCOMPARE(e.app.context.receiveFrame.count(), 0);
}

void VfdFormTest::driverAndModeChoice() {
    Editor e;
    auto& board = e.app.board;
    clickItem(e.driverBox(), 0);  // "16311"
    // Command 0x23 carries the mode and a third byte that follows the header's keyScanSize, as
    // projectLoadOnBothPlatforms shows with 0x1A.
    QCOMPARE(board.bytes, concat({command(0x22, 0, 0), command(0x23, 0x07, 24)}));
    QCOMPARE(e.modeList()->count(), 9);
    QCOMPARE(e.modeList()->item(0)->text(), QStringLiteral("8 Digits, 20 Segment (16311)"));
    QCOMPARE(e.modeList()->currentRow(), 0);
    QCOMPARE(e.modeEdit()->text(), QStringLiteral("0x07"));
    // Mode 0x07 covers 24 addresses: cells up to 24*8 = 192 and labels 0 to 23 stay enabled.
    QVERIFY(cell(e.form, 192)->isEnabled());
    QVERIFY(!cell(e.form, 193)->isEnabled());
    QVERIFY(ramLabel(e.form, 23)->isEnabled());
    QVERIFY(!ramLabel(e.form, 24)->isEnabled());

    // Disabled cells and labels take no clicks.
    board.clear();
    // Cell 300 and label 40 lie beyond that extent, so nothing is sent.
    clickCell(e.form, 300);
    QTest::mouseClick(ramLabel(e.form, 40), Qt::LeftButton);
    QVERIFY(board.bytes.empty());
    QVERIFY(!cell(e.form, 300)->isChecked());

    clickItem(e.modeList(), 8);  // 16 digits, 12 segments
    QCOMPARE(board.bytes, command(0x23, 0x0F, 24));
    QCOMPARE(e.modeEdit()->text(), QStringLiteral("0x0F"));
    // Mode 0x0F covers 48 addresses, so cells up to 48*8 = 384.
    QVERIFY(cell(e.form, 384)->isEnabled());
    QVERIFY(!cell(e.form, 385)->isEnabled());

    // A key that moves the selection chooses as well.
    board.clear();
    e.modeList()->setFocus();
    // Key_Up moves from row 8 to row 7 and sends mode 0x0E.
    QTest::keyClick(e.modeList(), Qt::Key_Up);
    QCOMPARE(board.bytes, command(0x23, 0x0E, 24));
    QCOMPARE(e.modeEdit()->text(), QStringLiteral("0x0E"));

    // The driver already chosen still clears and goes back to its first mode.
    clickCell(e.form, 1);
    board.clear();
    clickItem(e.driverBox(), 0);
    // Choosing the same driver again clears the lit cell with 0x22 and resets the mode to row 0.
    QCOMPARE(board.bytes, concat({command(0x22, 0, 0), command(0x23, 0x07, 24)}));
    QVERIFY(!cell(e.form, 1)->isChecked());
    QCOMPARE(e.modeList()->currentRow(), 0);

    // An LCD driver leaves the low four columns of 32 addresses.
    board.clear();
    clickItem(e.driverBox(), 3);
    QCOMPARE(board.bytes, concat({command(0x22, 0, 0), command(0x23, 0x00, 24)}));
    QCOMPARE(items(e.modeList()), QStringList{"4 COM,  32 Segment (HT1621)"});
    QCOMPARE(e.modeEdit()->text(), QStringLiteral("0x00"));
    // For HT1621, cells 1 to 4 are bits 0x80 to 0x10 of address 0 and are off, while cell 5 is bit
    // 0x08. Cell 256 is bit 0x01 of address 31, and cell 260 belongs to address 32, outside the
    // range.
    QVERIFY(!cell(e.form, 1)->isEnabled());
    QVERIFY(cell(e.form, 5)->isEnabled());
    QVERIFY(cell(e.form, 256)->isEnabled());
    QVERIFY(!cell(e.form, 260)->isEnabled());
}

void VfdFormTest::modeListShowsWholeRows() {
    Editor e;
    QListWidget* list = e.modeList();
    // Every driver's list, the longest (16311, nine modes) scrolled down too.
    for (int driver = 0; driver < e.driverBox()->count(); ++driver) {
        // The list is checked for every driver, scrolled to its first and then its last row.
        clickItem(e.driverBox(), driver);
        for (const int row : {0, list->count() - 1}) {
            list->scrollToItem(list->item(row));
            const int height = list->viewport()->height();
            // The rows that show: none may be cut off at the bottom edge.
            for (int r = 0; r < list->count(); ++r) {
                const QRect rect = list->visualItemRect(list->item(r));
                // Rows wholly out of view are skipped; a row that shows only in part fails the
                // check.
                if (rect.bottom() < 0 || rect.top() >= height) continue;
                QVERIFY2(rect.top() >= 0 && rect.bottom() < height,
                         qPrintable(QStringLiteral("driver %1, row %2").arg(driver).arg(r)));
            }
        }
        // It still fits the room the layout gives it, and shows several rows.
        QVERIFY(list->height() <= 92);
        // The viewport must hold at least three rows, measured by row 0's size hint.
        QVERIFY(list->viewport()->height() / list->sizeHintForRow(0) >= 3);
    }
}

void VfdFormTest::pageSwitchRefillsTheModeListSilently() {
    Editor e;
    QTabBar* tabs = e.pages()->tabBar();
    // Clicking the Icon tab refills the mode list with no row selected, keeps the driver row and
    // sends nothing.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    QCOMPARE(e.pages()->currentIndex(), 1);
    QCOMPARE(e.modeList()->count(), 8);
    QVERIFY(e.modeList()->selectedItems().isEmpty());
    QCOMPARE(e.driverBox()->currentRow(), 1);
    QVERIFY(e.app.board.bytes.empty());
    QVERIFY(!e.form->session().setup().refreshSuppressed());
}

void VfdFormTest::closeFormHides() {
    Editor e;
    // QPointer goes null if the form is deleted, so Close Form must hide it, not destroy it.
    QPointer<QWidget> alive(e.form);
    e.press("Button10");
    QVERIFY(alive);
    QVERIFY(!e.form->isVisible());
}

void VfdFormTest::projectLoadOnBothPlatforms() {
    QTemporaryDir dir;
    const QString path = dir.filePath("panel.vfd");
    {
        // The project saved for loading uses driver 0 (16311), mode 0x0F and keyScanSize 0x1A; it
        // goes out of scope before any load.
        lumadex::Project p;
        p.header.driverIc = 0;  // 16311
        p.header.modeSet = 0x0F;
        p.header.keyScanSize = 0x1A;
        QVERIFY(lumadex::saveProjectFile(path.toStdString(), p));
    }
    for (const bool nt : {false, true}) {
        Editor e(nt);
        // The load starts from the Char page with cell 1 lit; the board is cleared, so only the
        // load's bytes are compared.
        e.pages()->setCurrentIndex(2);
        clickCell(e.form, 1);
        e.app.board.clear();
        // The queued file name answers the load's file dialog.
        e.app.dialogs.fileNames.push_back(path);
        QTest::mouseClick(control<QPushButton>(e.app.windows->mainForm.get(), "MainLoadBtn"),
                          Qt::LeftButton);
        QCOMPARE(e.app.context.project().header.driverIc, std::uint8_t(0));

        // The driver list's selection made by the refresh is no click: only a
        // load without ntPlatform sends, and only Set display mode.
        QCOMPARE(e.app.board.bytes, nt ? Bytes{} : command(0x23, 0x0F, 0x1A));
        QCOMPARE(e.pages()->currentIndex(), 0);
        QCOMPARE(e.driverBox()->currentRow(), 0);
        QCOMPARE(e.modeList()->count(), 9);
        // On the nt platform no mode row is selected, yet the edit still shows 0x0F.
        if (nt)
            QVERIFY(e.modeList()->selectedItems().isEmpty());
        else
            QCOMPARE(e.modeList()->currentRow(), 8);
        QCOMPARE(e.modeEdit()->text(), QStringLiteral("0x0F"));
        // The extent follows mode 0x0F: 48 addresses, so label 48 is off.
        QVERIFY(cell(e.form, 384)->isEnabled());
        QVERIFY(!cell(e.form, 385)->isEnabled());
        QVERIFY(!ramLabel(e.form, 48)->isEnabled());
        // The grid keeps what it showed.
        QVERIFY(cell(e.form, 1)->isChecked());
        // Cell 1 stays lit through the load, so byte 0 of the display image is still 0x80.
        QCOMPARE(e.form->session().grid().displayImageByte(0), std::uint8_t(0x80));
        QVERIFY(!e.form->session().setup().refreshSuppressed());
    }
}

void VfdFormTest::undoOfADriverChoiceFollowsSilently() {
    Editor e;
    auto& board = e.app.board;
    clickItem(e.driverBox(), 0);  // "16311", mode 0x07: 24 bytes
    clickItem(e.modeList(), 8);   // mode 0x0F: 48 bytes
    clickCell(e.form, 1);
    QVERIFY(cell(e.form, 384)->isEnabled());
    auto* undo = control<QPushButton>(e.form, "UndoBtn");
    // The Undo tooltip names the latest step, the mode change.
    QCOMPARE(undo->toolTip(), QStringLiteral("Undo Display mode 16 Digits, 12 Segment (16311)"));

    // Back to 0x07, then to the start-up 16312 in mode 0x03: the lists, the
    // mode box and the grid's extent follow; the lit cell stays lit, and the
    // board hears nothing.
    board.clear();
    pressUndo(e.form);
    QCOMPARE(e.modeEdit()->text(), QStringLiteral("0x07"));
    QCOMPARE(e.modeList()->currentRow(), 0);
    QVERIFY(cell(e.form, 192)->isEnabled());
    QVERIFY(!cell(e.form, 193)->isEnabled());
    pressUndo(e.form);
    QCOMPARE(int(e.app.context.project().header.driverIc), 1);
    QCOMPARE(e.driverBox()->currentRow(), 1);
    QCOMPARE(e.modeList()->count(), 8);
    QCOMPARE(e.modeList()->currentRow(), 3);
    QCOMPARE(e.modeEdit()->text(), QStringLiteral("0x03"));
    QVERIFY(cell(e.form, 112)->isEnabled());
    QVERIFY(!cell(e.form, 113)->isEnabled());
    QVERIFY(cell(e.form, 1)->isChecked());
    pressRedo(e.form);
    QCOMPARE(e.modeEdit()->text(), QStringLiteral("0x07"));
    // Neither undo nor redo sends anything to the board.
    QVERIFY(board.bytes.empty());
}

void VfdFormTest::escStopsAShowRunAfterItsThirdCommand() {
    Editor e;
    auto& board = e.app.board;
    e.startShowText();
    // Right after the start, the first command has gone and the progress reads step 2.
    QCOMPARE(e.progress(), QStringLiteral("step 2 of 44"));
    // Each command is 6 bytes, so 18 bytes means the third command has gone, at step 6.
    QVERIFY(QTest::qWaitFor([&] { return board.bytes.size() >= 18; }));
    QCOMPARE(e.progress(), QStringLiteral("step 6 of 44"));
    const Bytes sent = board.bytes;
    const auto image = e.form->session().grid().displayImage();

    // With a run playing, the first Esc only stops the run.
    pressChord(e.form, Qt::Key_Escape, Qt::NoModifier);
    QVERIFY(!e.runner().playing());
    QCOMPARE(e.progress(), QStringLiteral("stopped at step 6 of 44"));
    // That Esc stopped the run and left the window open; the next one closes it.
    QVERIFY(e.form->isVisible());
    // Longer than the rest of the run would take: nothing more is sent, and
    // the display stays as the run left it.
    QTest::qWait(500);
    QCOMPARE(board.bytes, sent);
    // The run had sent the all-off 0x22, then writes of 0x01 to addresses 0x0C and 0x0D.
    QCOMPARE(Bytes(sent.begin(), sent.begin() + 18),
             concat({command(0x22, 0, 0), command(0x21, 0x0C, 0x01), command(0x21, 0x0D, 0x01)}));
    QCOMPARE(e.form->session().grid().displayImage(), image);
    // Box 0x0C*8+8 = 104 is bit 0x01 of address 0x0C, lit by the second command, and it stays lit.
    QVERIFY(cell(e.form, 0x0C * 8 + 8)->isChecked());
    QVERIFY(e.enabled(e.form, "TurnOnBtn"));
    QVERIFY(!e.enabled(e.form, "ShowStopBtn"));
    pressChord(e.form, Qt::Key_Escape, Qt::NoModifier);
    QVERIFY(!e.form->isVisible());
}

void VfdFormTest::whileARunPlaysOnlyStopTurnAllOffAndClosingAreTaken() {
    Editor e;
    // A step to take back, so that Undo is on offer.
    e.app.arrange([](lumadex::Project& p) { p.iconTable[0].bitMask = 0x40; });
    TMainForm* main = e.app.windows->mainForm.get();
    QWidget* keys = e.app.windows->vfdKeyForm.get();
    QWidget* irKeys = e.app.windows->irKeyForm.get();
    struct Control {
        QWidget* window;
        const char* name;
    };
    // Controls that stay usable during a run, across the editor, main, key and IR key windows.
    const Control taken[] = {
        {e.form, "ShowStopBtn"},  {e.form, "Button9"},  {e.form, "Button10"},
        {e.form, "PanelViewBtn"}, {main, "VFDBtn"},     {main, "MainSaveBtn"},
        {main, "Button3"},        {keys, "VKeyClsBtn"}, {irKeys, "BitBtn4"},
    };
    // Controls that are disabled during a run and enabled again when it ends.
    const Control refused[] = {
        {e.form, "DriverBox"}, {e.form, "ModeListBox"}, {e.form, "VFDConPage"}, {e.form, "Button4"},
        {e.form, "UndoBtn"},   {main, "MainLoadBtn"},   {main, "MainMakeBtn"},  {main, "Button2"},
        {main, "PortBox"},     {main, "MainRecentBtn"}, {keys, "VKeyAssBtn"},   {keys, "Button1"},
        {keys, "Led1Box"},     {irKeys, "IRAssignBtn"}, {irKeys, "Button1"},
    };

    e.startShowText();
    for (const Control& c : taken) QVERIFY2(e.enabled(c.window, c.name), c.name);
    for (const Control& c : refused) QVERIFY2(!e.enabled(c.window, c.name), c.name);
    // Nor does Ctrl+O load a design meanwhile.
    QVERIFY(!main->findChild<QAction*>(QStringLiteral("OpenAction"))->isEnabled());
    // Neither a grid click nor Ctrl+Z gets through.
    clickCell(e.form, 63 * 8 + 1);
    QVERIFY(!e.form->session().grid().cellOn(63 * 8));
    QVERIFY(!cell(e.form, 63 * 8 + 1)->isChecked());
    pressUndo(e.form);
    // Ctrl+Z is refused during the run, so the mask keeps 0x40.
    QCOMPARE(e.app.context.project().iconTable[0].bitMask, 0x40);

    // The run ends on its own here and re-enables what it had turned off.
    QVERIFY(QTest::qWaitFor([&] { return !e.runner().playing(); }));
    for (const Control& c : refused) QVERIFY2(e.enabled(c.window, c.name), c.name);
    QVERIFY(main->findChild<QAction*>(QStringLiteral("OpenAction"))->isEnabled());
    QVERIFY(!e.enabled(e.form, "ShowStopBtn"));
    QVERIFY(e.progress().isEmpty());
    // What is off for reasons of its own stays off.
    QVERIFY(!e.enabled(e.form, "RedoBtn"));
    QVERIFY(!e.enabled(e.form, "FontSizeComBox"));
    pressUndo(e.form);
    QCOMPARE(e.app.context.project().iconTable[0].bitMask, 0x80);
}

void VfdFormTest::turnAllOffAndClosingEndARun() {
    struct Way {
        const char* name;
        std::function<void(Editor&)> act;
        Bytes sends;
    };
    // Turn All Off sends only its 0x22 command after the clear. Both ways of closing send nothing
    // and leave the display image as it was.
    const Way ways[] = {
        {"Turn All Off", [](Editor& e) { e.press("Button9"); }, command(0x22, 0, 0)},
        {"Close Form", [](Editor& e) { e.press("Button10"); }, {}},
        {"the window's close", [](Editor& e) { e.form->close(); }, {}},
    };
    for (const Way& way : ways) {
        Editor e;
        auto& board = e.app.board;
        e.startShowText();
        QVERIFY(QTest::qWaitFor([&] { return board.bytes.size() >= 18; }));
        const auto image = e.form->session().grid().displayImage();
        // The board is cleared after three commands, so only what the action causes is compared.
        board.clear();
        way.act(e);
        QVERIFY2(!e.runner().playing(), way.name);
        // 400 ms outlasts the pauses left in the run, so a late step would show up here.
        QTest::qWait(400);
        QVERIFY2(board.bytes == way.sends, way.name);
        if (way.sends.empty()) QVERIFY2(e.form->session().grid().displayImage() == image, way.name);
    }
}

// A real serial link opened on a pseudo-terminal board. When the board hangs up, the run stops
// once before step 44, one error dialog is shown, and Turn On is enabled again.
void VfdFormTest::losingThePortEndsARun() {
    PtyBoard board;
    SerialLink link;
    Editor e(false, &link);
    QVERIFY(link.OpenLink(board.path()));
    QSignalSpy stopped(e.app.windows->showRunner.get(), &ShowRunner::stopped);
    e.startShowText();
    QVERIFY(QTest::qWaitFor([&] { return board.received.size() >= 18; }));
    board.hangUp();
    QVERIFY(QTest::qWaitFor([&] { return !e.runner().playing(); }));
    // Ended by the loss, before its last step, and the user is told.
    QCOMPARE(stopped.size(), 1);
    QVERIFY(stopped[0][0].toInt() < 44);
    QCOMPARE(e.app.dialogs.texts("error").size(), 1);
    QVERIFY(e.enabled(e.form, "TurnOnBtn"));
}

LUMADEX_QTEST_MAIN(VfdFormTest);
#include "vfd_form_test.moc"
