// The front-panel key window as a user drives it: clicks and typing on its
// controls, key reports from a board on a pseudo-terminal, the LED commands
// on the line and the key table file.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "app/context/app_settings.h"
#include "app/widgets/status_line.h"
#include "core/firmware/key_file.h"
#include "core/model/project_file.h"
#include "link/serial_link.h"
#include "support/app_fixture.h"
#include "support/cli_runner.h"
#include "support/find_control.h"
#include "support/keyboard.h"
#include "support/pty_board.h"
#include "support/qt_test_main.h"
#include "support/temp_dir.h"

using lumadex::test::Bytes;

namespace {

// Drives the front-panel key window the way a user does, through clicks, typing and arrow keys on
// its named controls, and checks both what the window shows and what reaches the project, the
// serial line and the disk. Key reports come in two ways. One test sends them from a
// pseudo-terminal board after the main window has opened the port. The others hand them straight
// to the receive dispatcher. Each test builds its own AppFixture. That fixture stands in for the
// dialogs, so file names and yes/no answers are queued before the click that opens them, and the
// shown messages are read back afterwards.
constexpr int kIrPlay = 18;  // row of IR_PLAY, keyCode 0x12
constexpr int kIrStop = 20;
constexpr int kIrNone = 101;

// Clicks the named button at its centre, so a button that is disabled or hidden gets no press,
// just as with a real user.
void click(QWidget* w, const char* button) {
    QTest::mouseClick(control<QPushButton>(w, button), Qt::LeftButton);
}

// A click on the box's square, where a user ticks it.
void tick(QWidget* w, const char* box) {
    auto* b = control<QCheckBox>(w, box);
    // Clicking at x 8 aims at the tick square on the left of the box rather than at the middle of
    // its caption.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
}

// Replaces an edit's text by typing, as a user does.
void typeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    // Selecting all and then pressing Backspace empties the edit, so the typed text replaces the
    // old text instead of being added to it, and the edit's own length limit applies to the keys.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// Moves a drop-down list's choice with the arrow keys, as a user picks it.
void pickWithKeys(QComboBox* box, int index) {
    // Each arrow key moves the choice by one item, so every index on the way fires the box's
    // change signal just as a user's picking would, not only the final one.
    box->setFocus();
    while (box->currentIndex() < index) QTest::keyClick(box, Qt::Key_Down);
    while (box->currentIndex() > index) QTest::keyClick(box, Qt::Key_Up);
}

QByteArray bytes(const Bytes& values) {
    // Copies the raw byte values into a QByteArray so they can be sent to the board or compared
    // with what it received.
    return QByteArray(reinterpret_cast<const char*>(values.data()), qsizetype(values.size()));
}

QByteArray panelKeyReport(int code) {
    // A six-byte panel key report whose fifth byte is the scan code. The other bytes are fixed, so
    // panelKeyReport(30) differs from panelKeyReport(5) only at that position.
    return bytes({0x00, 0x00, 0x0F, 0x0F, std::uint8_t(code), 0x00});
}

bool isRed(QLineEdit* b) {
    // The received key value is drawn in red while a report waits to be assigned. After a
    // successful Assign Key it goes back to another colour.
    return b->palette().color(QPalette::Text) == QColor(Qt::red);
}

}  // namespace

class VfdKeyFormTest : public QObject {
    Q_OBJECT
private slots:
    void controlsAndTheirStart();
    void boardSessionAssignsSwitchesLedsAndWritesTheFile();
    void refusalsShowTheirMessagesAndChangeNothing();
    void namesAddedOrRenamedAreListedInBothWindows();
    void keyTypeBoxFollowsAndJumps();
    void projectLoadSetsTheKeyIcAndRefills();
    void keyFileThatCannotBeWritten();
    void keyFilesSayWhereTheyWentAndTheNextStartsThere();
    void ctrlZAfterAssignKeyTakesItBack();
};

void VfdKeyFormTest::controlsAndTheirStart() {
    AppFixture app;
    TVFDKeyForm* w = app.windows->vfdKeyForm.get();
    QCOMPARE(w->windowTitle(), QStringLiteral("VFDKeyForm"));
    QCOMPARE(control<QLabel>(w, "HeadingLabel")->text(), QStringLiteral("VFD KEY SETUP"));

    const std::pair<const char*, const char*> buttons[] = {
        {"VKeyAssBtn", "Assign Key"},  {"VKeyClrtBtn", "Clear Key"}, {"VKAddBtn", "Add New Key"},
        {"VMakeBtn", "Make Key File"}, {"Button1", "Connect Key"},   {"VFDChange", "Change Name"},
        {"VKeyClsBtn", "Close"},
    };
    for (const auto& [name, caption] : buttons)
        QCOMPARE(control<QPushButton>(w, name)->text(), QString::fromLatin1(caption));

    const struct {
        const char* label;
        const char* text;
        const char* buddy;
    } labels[] = {
        {"InKeyValLabel", "Receive  Key Value", "InKeyValEdit"},
        {"VFDICLabel", "VFD Driver Mode", "VFDICBox"},
        {"VFDKeyDefLabel", "Key define List", "VFDKeyDefList"},
        {"InVKeyLabel", "Input New Key Name", "InVKeyEdit"},
    };
    for (const auto& l : labels) {
        QLabel* label = control<QLabel>(w, l.label);
        QCOMPARE(label->text(), QString::fromLatin1(l.text));
        QCOMPARE(label->buddy(), control<QWidget>(w, l.buddy));
    }

    auto* ic = control<QComboBox>(w, "VFDICBox");
    QCOMPARE(ic->count(), 2);
    QCOMPARE(ic->itemText(0), QStringLiteral("F16311"));
    QCOMPARE(ic->itemText(1), QStringLiteral("F16312"));
    QCOMPARE(ic->currentIndex(), 0);
    auto* types = control<QComboBox>(w, "KeyTypeBox");
    QCOMPARE(types->count(), 14);
    QCOMPARE(types->itemText(0), QStringLiteral("Number key"));
    QCOMPARE(types->itemText(9), QStringLiteral("panel related key"));
    QCOMPARE(types->itemText(13), QStringLiteral("Other type Key"));

    const std::pair<const char*, const char*> leds[] = {
        {"Led1Box", "Led 1"}, {"Led2Box", "Led 2 "}, {"Led3Box", "Led 3"},
        {"Led4Box", "Led 4"}, {"LedBox5", "Led5"},
    };
    for (const auto& [name, caption] : leds) {
        QCheckBox* box = control<QCheckBox>(w, name);
        QCOMPARE(box->text(), QString::fromLatin1(caption));
        QVERIFY(!box->isChecked());
        QCOMPARE(qobject_cast<QGroupBox*>(box->parent())->title(), QStringLiteral("LED Setup"));
    }

    auto* names = control<QListWidget>(w, "VFDKeyDefList");
    // 102 names, rows 0 to 101, with IR_NONE as the last row, which is why kIrNone is 101.
    QCOMPARE(names->count(), 102);
    QCOMPARE(names->item(0)->text(), QStringLiteral("IR_NUM0"));
    QCOMPARE(names->item(kIrNone)->text(), QStringLiteral("IR_NONE"));
    QVERIFY(tickedRows(names).isEmpty());
    auto* slotList = control<QListWidget>(w, "VFDKeyList");
    // 48 slots, the count for F16311, which is the driver chosen at start; every slot begins as
    // IR_NONE and unticked.
    QCOMPARE(slotList->count(), 48);
    QCOMPARE(slotList->item(0)->text(), QStringLiteral("(0)  IR_NONE"));
    QCOMPARE(slotList->item(47)->text(), QStringLiteral("(47)  IR_NONE"));
    QVERIFY(tickedRows(slotList).isEmpty());
    // The new-name edit takes at most 29 characters; namesAddedOrRenamedAreListedInBothWindows
    // relies on this when it types 35.
    QCOMPARE(nameBoxLimit(control<QLineEdit>(w, "InVKeyEdit")), 29);

    // "Close" only hides the window.
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    click(w, "VKeyClsBtn");
    QVERIFY(w->isHidden());
    // After Close the received key value edit is still empty, since no report came in while the
    // window was open.
    QCOMPARE(control<QLineEdit>(w, "InKeyValEdit")->text(), QString());
}

void VfdKeyFormTest::boardSessionAssignsSwitchesLedsAndWritesTheFile() {
    PtyBoard board;
    SerialLink link;
    AppFixture app(false, &link, &link);
    TMainForm* main = app.windows->mainForm.get();
    main->show();
    // The port box is editable, so typing the pseudo-terminal's path and pressing Return opens the
    // link the way a user would.
    QLineEdit* port = control<QComboBox>(main, "PortBox")->lineEdit();
    typeInto(port, board.path());
    QTest::keyClick(port, Qt::Key_Return);
    QVERIFY(link.isOpen());
    // Takes the reset bytes sent on opening off the line, so the next comparison sees only what
    // Connect Key sends.
    QCOMPARE(board.takeUntilMarker(link), linkResetBytes());

    click(main, "Button1");  // "Test VFD Key"
    TVFDKeyForm* w = app.windows->vfdKeyForm.get();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto* names = control<QListWidget>(w, "VFDKeyDefList");
    auto* slotList = control<QListWidget>(w, "VFDKeyList");
    QLineEdit* keyVal = control<QLineEdit>(w, "InKeyValEdit");

    click(w, "Button1");  // "Connect Key"
    // Compares the whole sequence that Connect Key sends, byte for byte.
    QCOMPARE(board.takeUntilMarker(link),
             bytes({0x50, 0x26, 0x50, 0x01, 0x50, 0x01, 0x02, 0x00, 0x00, 0x13, 0x01, 0x00}));

    // The board acknowledges and reports scan code 5.
    board.send(bytes({0x26, 0x26}) + panelKeyReport(5));
    // The scan code is shown in hex with two upper-case digits: 5 becomes "0x05", and 30 becomes
    // "0x1E" further down.
    QTRY_COMPARE(keyVal->text(), QStringLiteral("0x05"));
    QVERIFY(isRed(keyVal));
    clickItem(names, kIrPlay);
    click(w, "VKeyAssBtn");
    QCOMPARE(app.dialogs.shown.size(), size_t(0));
    // Slot 5 now holds 0x12, the key code of IR_PLAY at row 18.
    QCOMPARE(app.context.project().vfdKeyTable[5], 0x12);
    QCOMPARE(slotList->item(5)->text(), QStringLiteral("(5)  IR_PLAY"));
    QCOMPARE(tickedRows(slotList), QList<int>{5});
    QCOMPARE(tickedRows(names), QList<int>{kIrPlay});
    // Once assigned, the value is no longer red, so nothing is pending.
    QVERIFY(!isRed(keyVal));

    // F16312 lists 24 slotList, and a report of scan code 30 cannot be assigned.
    pickWithKeys(control<QComboBox>(w, "VFDICBox"), 1);
    // Switching the driver with the keys refills the slot list at once, with 24 rows, slots 0 to
    // 23.
    QCOMPARE(slotList->count(), 24);
    board.send(panelKeyReport(30));
    QTRY_COMPARE(keyVal->text(), QStringLiteral("0x1E"));
    clickItem(names, kIrStop);
    click(w, "VKeyAssBtn");
    // Slot 30 lies beyond 23, so Assign Key shows this message instead of writing to the table.
    QCOMPARE(app.dialogs.texts("message"),
             QStringList{"Driver Ic setup error,Please setup against!"});
    // Slot 30 holds 0xFF after the refusal, and the value stays red because it was never assigned.
    QCOMPARE(app.context.project().vfdKeyTable[30], 0xFF);
    QVERIFY(isRed(keyVal));

    // The LEDs: the whole state goes out in both bytes; "Led5" has no bit.
    tick(w, "Led1Box");
    tick(w, "Led3Box");
    tick(w, "Led1Box");
    tick(w, "LedBox5");
    using lumadex::test::command;
    // Each tick sends the full LED state twice. Led1 on gives 0x01. Led3 on as well gives 0x01 |
    // 0x04 = 0x05. Led1 off leaves 0x04. Led5 changes no bit, so it sends 0x04 again.
    QCOMPARE(board.takeUntilMarker(link),
             bytes(lumadex::test::concat({command(0x24, 0x01, 0x01), command(0x24, 0x05, 0x05),
                                          command(0x24, 0x04, 0x04), command(0x24, 0x04, 0x04)})));
    QVERIFY(!control<QCheckBox>(w, "Led1Box")->isChecked());
    QVERIFY(control<QCheckBox>(w, "Led3Box")->isChecked());

    // The key table file, as the command line writes it from the saved design.
    QTemporaryDir dir;
    // Answers for the next two file dialogs, in the order they open: the key file for Make Key
    // File, then the project file for the main window's Save.
    app.dialogs.fileNames = {dir.filePath("keys"), dir.filePath("panel.vfd")};
    click(w, "VMakeBtn");
    QCOMPARE(app.dialogs.shown.back().kind, QStringLiteral("save"));
    // The save dialog for the key file is shown with an empty filter text.
    QCOMPARE(app.dialogs.shown.back().text, QString());  // no filter
    click(main, "MainSaveBtn");
    // The command line reads the project just saved and is given F16312, the key window's current
    // driver. The relative names panel.vfd and cli-keys are resolved inside the temporary folder.
    const lumadex::test::CliResult cli = lumadex::test::runCli(
        {"keyfile", "panel.vfd", "--ic", "F16312", "-o", "cli-keys"}, {}, dir.path().toStdString());
    QCOMPARE(cli.exitCode, 0);
    const std::string written = lumadex::test::readFile(dir.filePath("keys").toStdString());
    // The window and the command line must produce byte-identical files.
    QCOMPARE(written, lumadex::test::readFile(dir.filePath("cli-keys").toStdString()));
    QVERIFY(written.find("{  /*0x00 */  IR_NONE,\r\n") != std::string::npos);
    QVERIFY(written.find("  /*0x05 */  IR_PLAY,\r\n") != std::string::npos);
    // The table ends at 0x17, which is 23, so it has exactly the 24 F16312 slots. Lines end in CR
    // LF, and the closing brace follows the last entry.
    QVERIFY(written.find("  /*0x17 */  IR_NONE,\r\n};") != std::string::npos);
    // The only message is the earlier driver error; making the file and saving the project added
    // none.
    QCOMPARE(app.dialogs.texts("message").size(), 1);
}

void VfdKeyFormTest::refusalsShowTheirMessagesAndChangeNothing() {
    AppFixture app;
    TVFDKeyForm* w = app.windows->vfdKeyForm.get();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto* names = control<QListWidget>(w, "VFDKeyDefList");
    auto* slotList = control<QListWidget>(w, "VFDKeyList");
    // A copy of the project from before the refusals, so the test can show that none of them
    // changed it.
    const lumadex::Project start = app.context.project();

    click(w, "VFDChange");
    click(w, "VKeyAssBtn");
    clickItem(names, kIrPlay);
    click(w, "VKeyAssBtn");  // nothing reported, box empty
    click(w, "VFDChange");   // no new name typed
    click(w, "VKAddBtn");
    click(w, "VKeyClrtBtn");
    // One message per click, in order. Change Name and Assign Key with no name selected each give
    // the first text twice. Assign Key with IR_PLAY selected but the value box empty gives the
    // third. Change Name and Add New Key with no new name each give the fourth. Clear Key with no
    // slot selected gives the last.
    QCOMPARE(app.dialogs.texts("message"),
             (QStringList{"Please select Key Name !", "Please select Key Name !",
                          "Please Input VFD Key Name !", "Please input new Key Name!",
                          "Please input new Key Name!", "Please select the Key to be clear!"}));
    // None of the refusals asked a question, and none of them touched the project.
    QVERIFY(app.context.project() == start);
    QVERIFY(app.dialogs.texts("question").isEmpty());

    // Text typed into the box with no report assigns slot 0.
    typeInto(control<QLineEdit>(w, "InKeyValEdit"), QStringLiteral("anything"));
    click(w, "VKeyAssBtn");
    // Any text in the value box counts as input. With no report received, the slot index is 0, so
    // slot 0 receives IR_PLAY.
    QCOMPARE(slotList->item(0)->text(), QStringLiteral("(0)  IR_PLAY"));
    QCOMPARE(tickedRows(slotList), QList<int>{0});
    // "Clear Key" on that line: IR_NONE again, unticked, the line still selected.
    clickItem(slotList, 0);
    click(w, "VKeyClrtBtn");
    QCOMPARE(slotList->item(0)->text(), QStringLiteral("(0)  IR_NONE"));
    QVERIFY(tickedRows(slotList).isEmpty());
    QCOMPARE(selectedRow(slotList), 0);
    // The name's tick stays until the name list is filled again.
    QCOMPARE(tickedRows(names), QList<int>{kIrPlay});
    // Assigning slot 0 and then clearing it leaves the project equal to its start, since slot 0
    // goes back to IR_NONE.
    QVERIFY(app.context.project() == start);
    // Still six messages, so the typed assignment and the clear raised none.
    QCOMPARE(app.dialogs.texts("message").size(), 6);
}

void VfdKeyFormTest::namesAddedOrRenamedAreListedInBothWindows() {
    AppFixture app;
    TVFDKeyForm* vfd = app.windows->vfdKeyForm.get();
    TIRKeyForm* ir = app.windows->irKeyForm.get();
    vfd->show();
    ir->show();
    QVERIFY(QTest::qWaitForWindowExposed(ir));
    auto* vfdNames = control<QListWidget>(vfd, "VFDKeyDefList");
    auto* irNames = control<QListWidget>(ir, "IRKeyDefList");

    // A name assigned here is ticked until a name list refill.
    app.windows->receiveDispatcher->deliver(panelKeyReport(3));
    clickItem(vfdNames, kIrPlay);
    click(vfd, "VKeyAssBtn");
    QCOMPARE(tickedRows(vfdNames), QList<int>{kIrPlay});

    typeInto(control<QLineEdit>(vfd, "InVKeyEdit"), QStringLiteral("K1"));
    click(vfd, "VKAddBtn");
    // The new name is added as row 102 and selected, and the IR window's name list is refilled to
    // the same items.
    QCOMPARE(vfdNames->count(), 103);
    QCOMPARE(vfdNames->item(102)->text(), QStringLiteral("K1"));
    QCOMPARE(selectedRow(vfdNames), 102);
    QCOMPARE(items(irNames), items(vfdNames));
    // Adding a name refills the name list, and the refill drops the IR_PLAY tick from a few lines
    // earlier.
    QVERIFY(tickedRows(vfdNames).isEmpty());
    // The added name's key code is its row, 102, which is 0x66. Adding also marks the names as
    // edited in the header.
    QCOMPARE(app.context.project().irKeyNameTable[102].keyCode, 0x66);
    QCOMPARE(app.context.project().header.keyNamesEdited, 1);

    // Typed longer than the table holds: the edit takes 29 characters.
    typeInto(control<QLineEdit>(ir, "InVKeyEdit"), QString(35, QLatin1Char('L')));
    click(ir, "IRAddBtn");
    QCOMPARE(irNames->item(103)->text(), QString(29, QLatin1Char('L')));
    QCOMPARE(vfdNames->item(103)->text(), QString(29, QLatin1Char('L')));
    QCOMPARE(selectedRow(irNames), 103);

    // A rename in the IR window: both name lists at once, the slot list at
    // its next refill.
    clickItem(irNames, kIrNone);
    typeInto(control<QLineEdit>(ir, "InVKeyEdit"), QStringLiteral("NO_KEY"));
    click(ir, "IRChangeName");
    QCOMPARE(vfdNames->item(kIrNone)->text(), QStringLiteral("NO_KEY"));
    QCOMPARE(irNames->item(kIrNone)->text(), QStringLiteral("NO_KEY"));
    QCOMPARE(selectedRow(irNames), kIrNone);
    auto* vfdSlots = control<QListWidget>(vfd, "VFDKeyList");
    // The slot list keeps the old text until something refills it.
    QCOMPARE(vfdSlots->item(0)->text(), QStringLiteral("(0)  IR_NONE"));
    // Changing the driver refills the slots. Slot 0 now shows the new name, and slot 3, below 24,
    // keeps its IR_PLAY.
    pickWithKeys(control<QComboBox>(vfd, "VFDICBox"), 1);
    QCOMPARE(vfdSlots->item(0)->text(), QStringLiteral("(0)  NO_KEY"));
    QCOMPARE(vfdSlots->item(3)->text(), QStringLiteral("(3)  IR_PLAY"));
    QCOMPARE(app.dialogs.shown.size(), size_t(0));
}

void VfdKeyFormTest::keyTypeBoxFollowsAndJumps() {
    AppFixture app;
    TVFDKeyForm* w = app.windows->vfdKeyForm.get();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto* names = control<QListWidget>(w, "VFDKeyDefList");
    auto* types = control<QComboBox>(w, "KeyTypeBox");
    // No key type is chosen until a name is selected.
    QCOMPARE(types->currentIndex(), -1);

    clickItem(names, kIrPlay);
    QCOMPARE(types->currentText(), QStringLiteral("Normal playback key"));
    QCOMPARE(selectedRow(names), kIrPlay);
    // One down: "Trick mode control key", whose first name is IR_FF.
    pickWithKeys(types, 3);
    // Choosing a type selects the first name of that type in the list.
    QCOMPARE(names->item(selectedRow(names))->text(), QStringLiteral("IR_FF"));
    pickWithKeys(types, 13);
    QCOMPARE(selectedRow(names), kIrNone);
    // Choosing the last type selects IR_NONE at row 101 and scrolls it into view.
    QVERIFY(names->viewport()->rect().intersects(names->visualItemRect(names->item(kIrNone))));
    // Back to the numbers; the arrow keys in the list move the box along.
    pickWithKeys(types, 0);
    QCOMPARE(selectedRow(names), 0);
    names->setFocus();
    for (int i = 0; i < 13; ++i) QTest::keyClick(names, Qt::Key_Down);
    // Thirteen Down keys move the selection from row 0 to row 13, and the type box follows to the
    // type of that row.
    QCOMPARE(selectedRow(names), 13);
    QCOMPARE(types->currentText(), QStringLiteral("Arrow key"));
}

void VfdKeyFormTest::projectLoadSetsTheKeyIcAndRefills() {
    lumadex::test::TempDir dir;
    struct Case {
        int driverIc;
        const char* box;
        int slotCount;
    };
    // A saved driver of 0 shows F16311 with 48 slots. Any other value, such as 1 or 3, shows
    // F16312 with 24.
    const Case cases[] = {{0, "F16311", 48}, {1, "F16312", 24}, {3, "F16312", 24}};
    for (const Case& c : cases) {
        lumadex::Project saved;
        saved.header.driverIc = std::uint8_t(c.driverIc);
        saved.header.modeSet = c.driverIc == 0 ? 7 : c.driverIc == 1 ? 3 : 0;
        // Slot 2 gets IR_PLAY's code, and IR_NONE is renamed, so after loading both the slot list
        // and the name list must show data from the file.
        saved.vfdKeyTable[2] = 0x12;
        saved.irKeyNameTable[kIrNone].setName("NO_KEY");
        saved.header.keyNamesEdited = 1;
        const auto path = dir / ("ic" + std::to_string(c.driverIc) + ".vfd");
        QVERIFY(lumadex::saveProjectFile(path, saved));

        AppFixture app;
        TVFDKeyForm* w = app.windows->vfdKeyForm.get();
        auto* ic = control<QComboBox>(w, "VFDICBox");
        // Picks the driver the file does not hold, so a correct box afterwards proves the load set
        // it.
        pickWithKeys(ic, c.driverIc == 0 ? 1 : 0);  // the other one, to see the load move it
        // The load button's open dialog takes this path.
        app.dialogs.fileNames.push_back(QString::fromStdString(path.string()));
        click(app.windows->mainForm.get(), "MainLoadBtn");
        QCOMPARE(ic->currentText(), QString::fromLatin1(c.box));
        // The editor's key IC type is 0 only for saved driver 0, and 1 for any other value.
        QCOMPARE(w->editor().keyIcType(), c.driverIc == 0 ? 0 : 1);
        auto* slotList = control<QListWidget>(w, "VFDKeyList");
        QCOMPARE(slotList->count(), c.slotCount);
        QCOMPARE(slotList->item(2)->text(), QStringLiteral("(2)  IR_PLAY"));
        QCOMPARE(slotList->item(0)->text(), QStringLiteral("(0)  NO_KEY"));
        QCOMPARE(tickedRows(slotList), QList<int>{2});
        QCOMPARE(control<QListWidget>(w, "VFDKeyDefList")->item(kIrNone)->text(),
                 QStringLiteral("NO_KEY"));
        QCOMPARE(control<QListWidget>(app.windows->irKeyForm.get(), "IRKeyList")->item(0)->text(),
                 QStringLiteral("(1)  NO_KEY"));

        // A driver change in the panel editor leaves the key IC alone.
        const int before = w->editor().keyIcType();
        TVFDForm* panel = app.windows->vfdForm.get();
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel));
        // Picks the other driver in the panel editor. That changes the project header's driver,
        // yet the key IC type and the box below stay as loaded.
        clickItem(control<QListWidget>(panel, "DriverBox"), c.driverIc == 0 ? 1 : 0);
        QCOMPARE(int(app.context.project().header.driverIc), c.driverIc == 0 ? 1 : 0);
        QCOMPARE(w->editor().keyIcType(), before);
        QCOMPARE(ic->currentText(), QString::fromLatin1(c.box));
    }
}

void VfdKeyFormTest::keyFileThatCannotBeWritten() {
    QTemporaryDir dir;
    // A folder that already exists and is not empty, later offered as the key file's name.
    QVERIFY(QDir(dir.path()).mkpath("taken/inside"));
    AppFixture app;
    TVFDKeyForm* w = app.windows->vfdKeyForm.get();

    // Cancelled: nothing written, nothing said.
    click(w, "VMakeBtn");
    QCOMPARE(app.dialogs.texts("save").size(), 1);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());

    const QString missing = dir.filePath("no-such-folder/keys.h");
    const QString folder = dir.filePath("taken");
    // The first name lies in a folder that does not exist; the second is the existing folder
    // itself.
    app.dialogs.fileNames = {missing, folder};
    // Each failure says which file and why, and offers another folder: not
    // taken here.
    app.dialogs.yesNo = {false, false};
    click(w, "VMakeBtn");
    click(w, "VMakeBtn");
    const QStringList messages = app.dialogs.texts("question");
    QCOMPARE(messages.size(), 2);
    QVERIFY2(messages[0].contains("keys.h") && messages[0].contains("No such file"),
             qPrintable(messages[0]));
    QVERIFY2(messages[1].contains("taken"), qPrintable(messages[1]));
    // What was there is still there, and nothing was left beside it.
    QVERIFY(QFileInfo(folder).isDir());
    QVERIFY(QFileInfo::exists(dir.filePath("taken/inside")));
    // After both failures the temporary folder holds only "taken", with no partial or extra file
    // beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"taken"});
}

void VfdKeyFormTest::ctrlZAfterAssignKeyTakesItBack() {
    AppFixture app;
    TVFDKeyForm* w = app.windows->vfdKeyForm.get();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto* names = control<QListWidget>(w, "VFDKeyDefList");
    auto* slotList = control<QListWidget>(w, "VFDKeyList");
    // The Undo button's tooltip names the step it would undo, so after Assign Key it reads "Undo
    // Assign Key IR_PLAY".
    auto* undo = control<QPushButton>(w, "UndoBtn");
    const lumadex::Project before = app.context.project();

    app.windows->receiveDispatcher->deliver(panelKeyReport(5));
    clickItem(names, kIrPlay);
    click(w, "VKeyAssBtn");
    QCOMPARE(slotList->item(5)->text(), QStringLiteral("(5)  IR_PLAY"));
    QCOMPARE(undo->toolTip(), QStringLiteral("Undo Assign Key IR_PLAY"));
    // Nothing has been undone yet, so Redo has an empty tooltip.
    QCOMPARE(control<QPushButton>(w, "RedoBtn")->toolTip(), QString());

    // Clears the fake board's recorded bytes, so the check at the end covers only undo and redo.
    app.board.clear();
    pressUndo(w);
    // Undo puts the whole project back to its state before the report and the assignment.
    QVERIFY(app.context.project() == before);
    QCOMPARE(slotList->item(5)->text(), QStringLiteral("(5)  IR_NONE"));
    QVERIFY(tickedRows(slotList).isEmpty());
    // The slot the step was about is the one selected.
    QCOMPARE(selectedRow(slotList), 5);
    QCOMPARE(control<QPushButton>(w, "RedoBtn")->toolTip(),
             QStringLiteral("Redo Assign Key IR_PLAY"));

    pressRedo(w);
    // Redo writes IR_PLAY's code 0x12 into slot 5 again and ticks it.
    QCOMPARE(app.context.project().vfdKeyTable[5], 0x12);
    QCOMPARE(slotList->item(5)->text(), QStringLiteral("(5)  IR_PLAY"));
    QCOMPARE(tickedRows(slotList), QList<int>{5});
    // The board heard nothing of either.
    QVERIFY(app.board.bytes.empty());
    QCOMPARE(app.dialogs.shown.size(), size_t(0));
}

void VfdKeyFormTest::keyFilesSayWhereTheyWentAndTheNextStartsThere() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("firmware"));
    AppFixture app;
    struct Window {
        QWidget* form;
        const char* make;
        const char* file;
    };
    const Window windows[] = {
        {app.windows->vfdKeyForm.get(), "VMakeBtn", "firmware/vfd_key.h"},
        {app.windows->irKeyForm.get(), "IRMakeFileBtn", "firmware/ir_key.h"},
    };
    // Empty for the first dialog. After each write it becomes the folder just written to, which
    // the next window's dialog must open in.
    QString startedIn;  // the first dialog starts where the process is
    for (const Window& w : windows) {
        const QString path = dir.filePath(QString::fromLatin1(w.file));
        app.dialogs.fileNames.push_back(path);
        click(w.form, w.make);
        QCOMPARE(app.dialogs.shown.back().folder, startedIn);
        QVERIFY(QFileInfo::exists(path));
        // The status line shows the written path with the platform's native separators.
        QCOMPARE(control<StatusLine>(w.form, "StatusLine")->message(),
                 QStringLiteral("Wrote ") + QDir::toNativeSeparators(path));
        // The IR window's dialog starts in the folder the VFD window wrote to, so the remembered
        // folder is shared between the windows.
        startedIn = dir.filePath("firmware");
    }
    // The remembered key file folder is kept in the app settings.
    QCOMPARE(app.context.settings->folder(AppSettings::Folder::KeyFiles), dir.filePath("firmware"));
    QVERIFY(app.dialogs.texts("message").isEmpty());
}

LUMADEX_QTEST_MAIN(VfdKeyFormTest);
#include "vfd_key_form_test.moc"
