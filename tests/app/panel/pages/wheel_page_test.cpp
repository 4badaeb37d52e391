/*
 * Tests the Wheel page of the panel editor through a PanelWindow opened on that tab. It covers the
 * default wheel points, captions and buddy labels, and how Update, Add, Insert, Clear, Clear ALL
 * and Show Point respond to the list selection and to grid clicks. Each test builds its own
 * window, so the list, the messages and the recorded board bytes start fresh.
 */
#include "app/panel/pages/wheel_page.h"

#include "support/panel_window.h"
#include "support/qt_test_main.h"

using lumadex::test::command;
using lumadex::test::concat;
using namespace panel_window;

namespace {

// The constructor opens the Wheel tab, so every test starts on that page; the accessors look
// controls up by object name.
struct WheelWindow : PanelWindow {
    WheelWindow() { openTab(TVFDForm::kWheelPage); }
    QListWidget* points() { return get<QListWidget>("WheelListBox"); }
    QLineEdit* current() { return get<QLineEdit>("WheelCurEdit"); }
    QLineEdit* ramBit() { return get<QLineEdit>("InWheelEdit"); }
};

}  // namespace

class WheelPageTest : public QObject {
    Q_OBJECT
private slots:
    void controlsAndEntering();
    void updateWaitsForAGridChange();
    void addInsertClearAndShow();
};

void WheelPageTest::controlsAndEntering() {
    WheelWindow w;
    // The seven default points all sit at address 0x07, one bit each from 0x40 down to 0x01; row 0
    // starts selected and its text fills the current edit.
    QCOMPARE(items(w.points()), (QStringList{"0x07,0x40", "0x07,0x20", "0x07,0x10", "0x07,0x08",
                                             "0x07,0x04", "0x07,0x02", "0x07,0x01"}));
    QCOMPARE(selectedRow(w.points()), 0);
    QCOMPARE(w.current()->text(), QStringLiteral("0x07,0x40"));

    const char* buddies[][2] = {{"WheelListBox", "Wheel List"},
                                {"WheelCurEdit", "Current Pos"},
                                {"InWheelEdit", "In RamBit"}};
    for (const auto& [name, caption] : buddies) {
        QLabel* label = buddyLabel(w.get<QWidget>(name));
        QVERIFY2(label, name);
        QCOMPARE(label->text(), QString::fromLatin1(caption));
    }
    const char* buttons[][2] = {
        {"WheelAddBtn", "Add Point"},    {"WheUpdBtn", "Update Point"},
        {"WheelInsBtn", "Insert Point"}, {"WheClrBtn", "Clear Point"},
        {"WheClrAllBtn", "Clear ALL"},   {"WheShowOneBtn", "Show Point"},
    };
    for (const auto& [name, caption] : buttons)
        QCOMPARE(w.get<QPushButton>(name)->text(), QString::fromLatin1(caption));

    clickItem(w.points(), 3);
    QCOMPARE(w.current()->text(), QStringLiteral("0x07,0x08"));
}

void WheelPageTest::updateWaitsForAGridChange() {
    WheelWindow w;
    clickItem(w.points(), 2);
    // Update with a row selected but no new grid click is refused with a message.
    w.press("WheUpdBtn");
    QCOMPARE(w.messages(), QStringList{"Please select new wheel point"});

    // Index 0x02*8+6 is address 0x02, column 6, which the edit shows as bit 0x02, in red as a
    // fresh pick.
    w.clickCell(0x02 * 8 + 6);
    QCOMPARE(w.ramBit()->text(), QStringLiteral("0x02,0x02"));
    QCOMPARE(textColour(w.ramBit()), QColor(Qt::red));
    // Turn All Off clears the current RAM bit, but a cell has changed since
    // the window was made, so the update goes through with 0x00,0x00.
    w.press("Button9");
    w.press("WheUpdBtn");
    QCOMPARE(w.messages().size(), 1);
    // Row 2 is replaced in place, no message is added, the selection is cleared and the edit goes
    // back to black.
    QCOMPARE(w.points()->item(2)->text(), QStringLiteral("0x00,0x00"));
    QCOMPARE(selectedRow(w.points()), -1);
    QCOMPARE(w.current()->text(), QStringLiteral("0x00,0x00"));
    QCOMPARE(textColour(w.ramBit()), QColor(Qt::black));

    // No point selected now.
    w.press("WheUpdBtn");
    w.press("WheelInsBtn");
    w.press("WheShowOneBtn");
    // Each of the three presses adds the same message after the first one.
    QCOMPARE(w.messages().mid(1), QStringList(3, QStringLiteral("Please select wheel point !")));
}

void WheelPageTest::addInsertClearAndShow() {
    WheelWindow w;
    w.press("WheShowOneBtn");
    w.press("WheShowOneBtn");
    // Show Point toggles: the first press writes 0x40 to address 0x07 and the second writes 0x00
    // there.
    QCOMPARE(w.app.board.bytes, concat({command(0x21, 0x07, 0x40), command(0x21, 0x07, 0x00)}));
    QCOMPARE(w.ramBit()->text(), QStringLiteral("0x07,0x40"));

    // Index 0x22*8 is bit 0x80 of address 0x22; Add appends it as row 7 and selects it.
    w.clickCell(0x22 * 8);
    w.press("WheelAddBtn");
    QCOMPARE(w.points()->count(), 8);
    QCOMPARE(w.points()->item(7)->text(), QStringLiteral("0x22,0x80"));
    QCOMPARE(selectedRow(w.points()), 7);
    QCOMPARE(textColour(w.ramBit()), QColor(Qt::black));

    // Insert keeps the edit's colour and shows the first point again.
    w.clickCell(0x23 * 8);
    clickItem(w.points(), 3);
    w.press("WheelInsBtn");
    QCOMPARE(w.points()->count(), 9);
    QCOMPARE(w.points()->item(3)->text(), QStringLiteral("0x23,0x80"));
    QCOMPARE(selectedRow(w.points()), 0);
    QCOMPARE(w.current()->text(), QStringLiteral("0x07,0x40"));
    QCOMPARE(textColour(w.ramBit()), QColor(Qt::red));

    clickItem(w.points(), 3);
    w.press("WheClrBtn");
    // Clearing row 3 removes the inserted 0x23 point, so the old fourth point 0x07,0x08 moves back
    // up and the selection stays on row 3.
    QCOMPARE(w.points()->item(3)->text(), QStringLiteral("0x07,0x08"));
    QCOMPARE(selectedRow(w.points()), 3);

    // The queued answers go in order: the first question is answered no, so nothing is cleared,
    // and the second yes.
    w.app.dialogs.yesNo = {false, true};
    w.press("WheClrAllBtn");
    QCOMPARE(w.points()->count(), 8);
    w.press("WheClrAllBtn");
    QCOMPARE(w.points()->count(), 0);
    QCOMPARE(w.app.dialogs.texts("question"),
             QStringList(2, QStringLiteral("Do you want to clear all wheel?")));
    // On an empty list, Clear has its own wording, distinct from the other buttons' message.
    w.press("WheClrBtn");
    QCOMPARE(w.messages(), QStringList{"Please Select wheel to be deleted !"});
}

LUMADEX_QTEST_MAIN(WheelPageTest);
#include "wheel_page_test.moc"
