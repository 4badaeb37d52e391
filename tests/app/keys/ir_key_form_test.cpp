// The IR key window as a user drives it: remote-control reports from a board
// on a pseudo-terminal, assigning by the slot rule, the custom codes as part
// of the design, and the IR key table file.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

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

// Row numbers in IRKeyDefList, which tickedRows and clickItem use.
constexpr int kIrPlay = 18;  // keyCode 0x12
constexpr int kIrStop = 20;  // keyCode 0x14

void click(QWidget* w, const char* button) {
    QTest::mouseClick(control<QPushButton>(w, button), Qt::LeftButton);
}

// Copies the byte values into a QByteArray, as the board and the dispatcher take them.
QByteArray bytes(const Bytes& values) {
    return QByteArray(reinterpret_cast<const char*>(values.data()), qsizetype(values.size()));
}

// A six-byte report whose kind byte sits at position 2 (and 0 at position 3).
QByteArray report(int kind, int value) {
    return bytes({0x00, 0x00, std::uint8_t(kind), 0x00, std::uint8_t(value), 0x00});
}

}  // namespace

// Most tests drive the window through an AppFixture; remoteSession also opens a real SerialLink to
// a PtyBoard and types its path into the main window's port box.
class IrKeyFormTest : public QObject {
    Q_OBJECT
private slots:
    void controlsAndTheirStart();
    void remoteSessionAssignsBySlotRuleAndWritesTheFile();
    void refusalsAndClearKey();
    void projectLoadShowsTheCustomCodesAndRefills();
    void customCodeFromAReportIsAStepToUndo();
};

void IrKeyFormTest::controlsAndTheirStart() {
    AppFixture app;
    TIRKeyForm* w = app.windows->irKeyForm.get();
    QCOMPARE(w->windowTitle(), QStringLiteral("IR KEY SETUP"));
    QCOMPARE(control<QLabel>(w, "HeadingLabel")->text(), QStringLiteral("IR KEY SETUP"));
    const std::pair<const char*, const char*> buttons[] = {
        {"IRAssignBtn", "Assign Key"},
        {"IRClrBtn", "Clear Key"},
        {"IRAddBtn", "Add New Key"},
        {"IRMakeFileBtn", "Make IR File"},
        {"IRChangeName", "Change Name"},
        {"Button1", "Connect Key"},
        {"BitBtn4", "Close"},
    };
    for (const auto& [name, caption] : buttons)
        QCOMPARE(control<QPushButton>(w, name)->text(), QString::fromLatin1(caption));
    const struct {
        const char* label;
        const char* text;
        const char* buddy;
    } labels[] = {
        {"InKeyCusLabel", "Custom code", "InKeyCusEdit"},
        {"InKeySubCusLabel", "Custom Sub code", "InKeySubCusEdit"},
        {"InKeyDataLabel", "Key Value", "InKeyDataEdit"},
        {"IRKeyDefLabel", "Key define List", "IRKeyDefList"},
        {"InVKeyLabel", "Input New Key Name", "InVKeyEdit"},
    };
    for (const auto& l : labels) {
        QLabel* label = control<QLabel>(w, l.label);
        QCOMPARE(label->text(), QString::fromLatin1(l.text));
        QCOMPARE(label->buddy(), control<QWidget>(w, l.buddy));
    }
    // The fixed lists: 14 key types, 102 key names and 64 slots, each slot showing its line number
    // from 1 and IR_NONE when empty.
    QCOMPARE(control<QComboBox>(w, "KeyTypeBox")->count(), 14);
    QCOMPARE(control<QListWidget>(w, "IRKeyDefList")->count(), 102);
    auto* slotList = control<QListWidget>(w, "IRKeyList");
    QCOMPARE(slotList->count(), 64);
    QCOMPARE(slotList->item(0)->text(), QStringLiteral("(1)  IR_NONE"));
    QCOMPARE(slotList->item(63)->text(), QStringLiteral("(64)  IR_NONE"));
    QVERIFY(tickedRows(slotList).isEmpty());
    QCOMPARE(nameBoxLimit(control<QLineEdit>(w, "InVKeyEdit")), 29);

    // "Close" only hides the window.
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    click(w, "BitBtn4");
    QVERIFY(w->isHidden());
}

void IrKeyFormTest::remoteSessionAssignsBySlotRuleAndWritesTheFile() {
    PtyBoard board;
    SerialLink link;
    AppFixture app(false, &link, &link);
    TMainForm* main = app.windows->mainForm.get();
    main->show();
    QLineEdit* port = control<QComboBox>(main, "PortBox")->lineEdit();
    port->setFocus();
    port->selectAll();
    // Typing the pseudo-terminal's path and pressing Return opens the link, and the first thing
    // the board reads is the link reset sequence.
    QTest::keyClicks(port, board.path());
    QTest::keyClick(port, Qt::Key_Return);
    QVERIFY(link.isOpen());
    QCOMPARE(board.takeUntilMarker(link), linkResetBytes());

    click(main, "Button4");  // "Test IR Key"
    TIRKeyForm* w = app.windows->irKeyForm.get();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // "Connect Key" must send exactly these bytes and nothing after them.
    click(w, "Button1");
    QCOMPARE(board.takeUntilMarker(link),
             bytes({0x50, 0x26, 0x50, 0x01, 0x50, 0x01, 0x02, 0x00, 0x00, 0x13, 0x01, 0x00}));

    QLineEdit* cus = control<QLineEdit>(w, "InKeyCusEdit");
    QLineEdit* subCus = control<QLineEdit>(w, "InKeySubCusEdit");
    QLineEdit* data = control<QLineEdit>(w, "InKeyDataEdit");
    // After two leading bytes come three reports: kind 0xF1 fills the custom code, 0xF2 the sub
    // code and 0xF3 the key value, each shown in red as it arrives.
    board.send(bytes({0x26, 0x26}) + report(0xF1, 0x00) + report(0xF2, 0xFF) + report(0xF3, 0x45));
    // QTRY_COMPARE waits, because the reports reach the window only through the event loop.
    QTRY_COMPARE(data->text(), QStringLiteral("0x45"));
    QCOMPARE(cus->text(), QStringLiteral("0x00"));
    QCOMPARE(subCus->text(), QStringLiteral("0xFF"));
    for (QLineEdit* b : {cus, subCus, data}) QCOMPARE(textColour(b), QColor(Qt::red));
    // The codes are the design's at once.
    QCOMPARE(app.context.project().header.irSysCode1, 0x00);
    QCOMPARE(app.context.project().header.irSysCode2, 0xFF);

    auto* names = control<QListWidget>(w, "IRKeyDefList");
    auto* slotList = control<QListWidget>(w, "IRKeyList");
    clickItem(names, kIrPlay);
    click(w, "IRAssignBtn");
    // 0x45 lands on slot 0x25, line 38.
    QCOMPARE(slotList->item(0x25)->text(), QStringLiteral("(38)  IR_PLAY"));
    QCOMPARE(tickedRows(slotList), QList<int>{0x25});
    QCOMPARE(tickedRows(names), QList<int>{kIrPlay});
    // Once assigned, the boxes turn black again.
    for (QLineEdit* b : {cus, subCus, data}) QCOMPARE(textColour(b), QColor(Qt::black));

    // A value in the gap shares the slot of 0x05; 0x60 is refused.
    board.send(report(0xF3, 0x25));
    QTRY_COMPARE(data->text(), QStringLiteral("0x25"));
    clickItem(names, kIrStop);
    click(w, "IRAssignBtn");
    QCOMPARE(slotList->item(5)->text(), QStringLiteral("(6)  IR_STOP"));
    board.send(report(0xF3, 0x60));
    QTRY_COMPARE(data->text(), QStringLiteral("0x60"));
    // Assigning 0x60 is refused with this message, and the ticked slots stay 5 and 0x25.
    click(w, "IRAssignBtn");
    QCOMPARE(app.dialogs.texts("message"),
             QStringList{"Driver Ic setup error,Please setup against!"});
    QCOMPARE(tickedRows(slotList), (QList<int>{5, 0x25}));

    // The IR file, as the command line writes it from the saved design.
    QTemporaryDir dir;
    // Two names: the first for the IR file and the second for the design save further down.
    app.dialogs.fileNames = {dir.filePath("ir"), dir.filePath("panel.vfd")};
    click(w, "IRMakeFileBtn");
    QCOMPARE(app.dialogs.texts("save"), QStringList{"IR File (*.txt)"});
    QVERIFY(QFileInfo::exists(dir.filePath("ir")));  // the name as chosen, no ".txt" added
    click(main, "MainSaveBtn");
    // The command line writes the IR file from the saved design in the same folder; both files
    // must match byte for byte.
    const lumadex::test::CliResult cli = lumadex::test::runCli(
        {"irfile", "panel.vfd", "-o", "cli-ir.txt"}, {}, dir.path().toStdString());
    QCOMPARE(cli.exitCode, 0);
    const std::string written = lumadex::test::readFile(dir.filePath("ir").toStdString());
    QCOMPARE(written, lumadex::test::readFile(dir.filePath("cli-ir.txt").toStdString()));
    // Lines end in CR LF, and the two codes appear as 0x0 and 0xff.
    QVERIFY(written.find("\r\ncode const BYTE _pbIRSysCode[2] = {0x0,0xff};\r\n") !=
            std::string::npos);
    QVERIFY(written.find("  /*0x45 */  IR_PLAY,\r\n") != std::string::npos);
    QVERIFY(written.find("  /*0x05 */  IR_STOP,\r\n") != std::string::npos);
}

// Each of the four buttons is clicked without what it needs, and each shows its own message in
// click order without changing the design.
void IrKeyFormTest::refusalsAndClearKey() {
    AppFixture app;
    TIRKeyForm* w = app.windows->irKeyForm.get();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto* slotList = control<QListWidget>(w, "IRKeyList");
    const lumadex::Project start = app.context.project();
    click(w, "IRAssignBtn");
    clickItem(control<QListWidget>(w, "IRKeyDefList"), kIrPlay);
    click(w, "IRAssignBtn");
    click(w, "IRClrBtn");
    click(w, "IRAddBtn");
    QCOMPARE(app.dialogs.texts("message"),
             (QStringList{"Please select Key Name !", "Please Input IR Key !",
                          "Please select the Key to be clear!", "Please input new Key Name!"}));
    QVERIFY(app.context.project() == start);

    // The last slot takes 0x5F; "Clear Key" brings back IR_NONE, still selected.
    app.windows->receiveDispatcher->deliver(report(0xF3, 0x5F));
    click(w, "IRAssignBtn");
    QCOMPARE(slotList->item(63)->text(), QStringLiteral("(64)  IR_PLAY"));
    clickItem(slotList, 63);
    click(w, "IRClrBtn");
    QCOMPARE(slotList->item(63)->text(), QStringLiteral("(64)  IR_NONE"));
    QVERIFY(tickedRows(slotList).isEmpty());
    QCOMPARE(slotList->currentRow(), 63);
    QVERIFY(slotList->item(63)->isSelected());
    // Assigning and then clearing the same slot leaves the design as it started.
    QVERIFY(app.context.project() == start);
}

// The saved design puts IR_PLAY (name row 18, 0x12) on slot 5 and has its own custom codes.
void IrKeyFormTest::projectLoadShowsTheCustomCodesAndRefills() {
    lumadex::test::TempDir dir;
    lumadex::Project saved;
    saved.header.irSysCode1 = 0xA7;
    saved.header.irSysCode2 = 0x0C;
    saved.irKeyTable[5] = 0x12;
    const auto path = dir / "remote.vfd";
    QVERIFY(lumadex::saveProjectFile(path, saved));

    AppFixture app;
    TIRKeyForm* w = app.windows->irKeyForm.get();
    // Codes from an earlier report, in red, before the load.
    app.windows->receiveDispatcher->deliver(report(0xF1, 0x11) + report(0xF2, 0x22));
    QLineEdit* cus = control<QLineEdit>(w, "InKeyCusEdit");
    QLineEdit* subCus = control<QLineEdit>(w, "InKeySubCusEdit");
    QCOMPARE(textColour(cus), QColor(Qt::red));

    app.dialogs.fileNames.push_back(QString::fromStdString(path.string()));
    // The reported codes changed the design: its changes are given up.
    app.dialogs.yesNoCancel = {Dialogs::Answer::No};
    click(app.windows->mainForm.get(), "MainLoadBtn");
    QCOMPARE(app.dialogs.texts("questionWithCancel").size(), 1);
    QCOMPARE(cus->text(), QStringLiteral("0xA7"));
    QCOMPARE(subCus->text(), QStringLiteral("0x0C"));
    QCOMPARE(textColour(cus), QColor(Qt::black));
    QCOMPARE(textColour(subCus), QColor(Qt::black));
    QCOMPARE(w->editor().customCode(), 0xA7);
    auto* slotList = control<QListWidget>(w, "IRKeyList");
    QCOMPARE(slotList->item(5)->text(), QStringLiteral("(6)  IR_PLAY"));
    QCOMPARE(tickedRows(slotList), QList<int>{5});
    // Just after the load the design counts as unchanged.
    QVERIFY(!app.windows->mainForm->designChanged());
}

void IrKeyFormTest::customCodeFromAReportIsAStepToUndo() {
    AppFixture app;
    TIRKeyForm* w = app.windows->irKeyForm.get();
    QLineEdit* cus = control<QLineEdit>(w, "InKeyCusEdit");
    app.windows->receiveDispatcher->deliver(report(0xF1, 0x12));
    QCOMPARE(cus->text(), QStringLiteral("0x12"));
    // The reported code is one undo step, named after its value.
    QCOMPARE(app.context.undoStack.undoText(), QStringLiteral("Custom code 0x12"));
    // The same code again changes nothing: no second step.
    app.windows->receiveDispatcher->deliver(report(0xF1, 0x12));
    QCOMPARE(app.context.undoStack.count(), 1);

    // Ctrl+Z in the main window brings the IR window forward with the
    // design's code, in black: it came from the design, not a report.
    TMainForm* main = app.windows->mainForm.get();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    // The undo brings back the design's code, 0x00, and shows the IR window.
    pressUndo(main);
    QCOMPARE(app.context.project().header.irSysCode1, 0x00);
    QVERIFY(w->isVisible());
    QCOMPARE(cus->text(), QStringLiteral("0x00"));
    QCOMPARE(textColour(cus), QColor(Qt::black));
    // Neither the report nor the undo wrote anything to the fixture's board.
    QVERIFY(app.board.bytes.empty());
}

LUMADEX_QTEST_MAIN(IrKeyFormTest);
#include "ir_key_form_test.moc"
