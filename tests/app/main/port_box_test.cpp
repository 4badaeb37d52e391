// The main window's port list and the receive path, end to end: the program's
// real serial link opens the slave side of a pseudo-terminal while a board
// stand-in on the master side checks every byte and answers with reports.
#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSerialPortInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "app/main/receive_data_model.h"
#include "core/board/link_error.h"
#include "link/serial_link.h"
#include "support/app_fixture.h"
#include "support/find_control.h"
#include "support/pty_board.h"
#include "support/qt_test_main.h"

namespace {

constexpr int kWait = 10000;

QComboBox* portBox(AppFixture& app) {
    return control<QComboBox>(app.windows->mainForm.get(), "PortBox");
}

// The user clicks into the port list; keys then go to the widget that has the
// focus, as a keyboard's do: the port box itself, which hands them on to its
// line edit.
QWidget* clickIntoPortBox(AppFixture& app) {
    TMainForm* form = app.windows->mainForm.get();
    form->show();
    // The offscreen platform does not hand the activation back after the
    // port list's popup closed; a desktop does.
    QApplication::setActiveWindow(form);
    if (!QTest::qWaitForWindowActive(form)) qFatal("main window not active");
    QTest::mouseClick(portBox(app)->lineEdit(), Qt::LeftButton);
    QWidget* focused = QApplication::focusWidget();
    if (!focused) qFatal("nothing has the focus");
    return focused;
}

// The user types a device path over the port list's text and presses Enter.
void typePort(AppFixture& app, const QString& text) {
    QWidget* focused = clickIntoPortBox(app);
    QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(focused, text);
    QTest::keyClick(focused, Qt::Key_Return);
}

// The user opens the port list and chooses an entry with the keyboard.
void pickPort(AppFixture& app, const QString& text) {
    QComboBox* box = portBox(app);
    box->showPopup();  // the machine's ports are asked for now
    const int row = box->findText(text);
    if (row < 0) qFatal("%s is not on the list", qPrintable(text));
    QAbstractItemView* list = box->view();
    list->setCurrentIndex(box->model()->index(row, 0));
    QTest::keyClick(list, Qt::Key_Return);
}

QStringList entries(QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
}

QString lostText(const QString& port) {
    return QStringLiteral(
               "The serial port %1 was disconnected or stopped answering, and the "
               "link has been closed. Pick a port in the port list to connect again.")
        .arg(port);
}

void click(AppFixture& app, const char* name) {
    QTest::mouseClick(control<QPushButton>(app.windows->mainForm.get(), name), Qt::LeftButton);
}

QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (const int v : values) out.append(char(v));
    return out;
}

const QString kOpenError =
    QStringLiteral("Please check if RS232 COM has been used or this port not exist!");

// The one box for a port that is not there: the link's text, then the
// device and the system's reason.
QString absentText(const QString& device) {
    return kOpenError + QStringLiteral(
                            "\n\n\"%1\" cannot be opened: No such file or directory. "
                            "Check that the board's adapter is plugged in; the port "
                            "list offers the serial ports there are now.")
                            .arg(device);
}

}  // namespace

class PortBoxTest : public QObject {
    Q_OBJECT
private slots:
    void listsTheMachinesPortsAndStartsNotConnected();
    void boardSessionOverAPseudoTerminal();
    void pickingTheOpenPortAgainSendsNothing();
    void theOpenDeviceUnderAnotherSpellingIsLeftAlone();
    void failedOpenIsReportedAndTheProgramGoesOn();
    void typedPortThatCannotBeOpenedKeepsTheWorkingLink();
    void farEndClosingMidSession();
    void lostPortStaysOnTheListToBePickedAgain();
    void failedReopenAfterTheFileDialogs();
};

void PortBoxTest::listsTheMachinesPortsAndStartsNotConnected() {
    AppFixture app;
    app.windows->mainForm->show();
    QComboBox* box = portBox(app);
    QCOMPARE(box->currentText(), QStringLiteral("Not Connect "));
    QCOMPARE(box->currentIndex(), -1);
    // The ports are asked for when the list opens.
    box->showPopup();
    box->hidePopup();
    QCOMPARE(box->currentText(), QStringLiteral("Not Connect "));
    QStringList expected;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        expected << info.systemLocation();
    QStringList listed;
    for (int i = 0; i < box->count(); ++i) listed << box->itemText(i);
    QCOMPARE(listed, expected);
}

void PortBoxTest::boardSessionOverAPseudoTerminal() {
    PtyBoard board;
    SerialLink link;
    AppFixture app(false, &link, &link);
    app.windows->mainForm->show();

    typePort(app, board.path());
    QVERIFY(link.isOpen());
    QCOMPARE(portBox(app)->currentText(), board.path());
    QCOMPARE(board.takeUntilMarker(link), linkResetBytes());
    QCOMPARE(app.dialogs.shown.size(), size_t(0));

    // "Connect Key" and a RAM byte, exactly as they leave the program.
    lumadex::KeyConnect(*app.context.board, app.context.receiveFrame);
    lumadex::SendBoardCommand(*app.context.board, lumadex::kCmdWriteRam, 0x05, 0x81);
    QCOMPARE(board.takeUntilMarker(link),
             bytes({0x50, 0x26, 0x50, 0x01, 0x50, 0x01, 0x02, 0x00, 0x00, 0x13, 0x01, 0x00, 0x50,
                    0x21, 0x50, 0x05, 0x50, 0x81}));

    // The board acknowledges and reports a panel key and a remote key.
    const QByteArray replies = bytes({0x26, 0x26, 0x21, 0x21,                // acknowledgements
                                      0x00, 0x00, 0x0F, 0x0F, 0x1C, 0x00,    // front-panel key 0x1C
                                      0x00, 0x00, 0xF1, 0x00, 0x00, 0x00,    // custom code 0x00
                                      0x00, 0x00, 0xF2, 0x00, 0xFF, 0x00,    // custom sub code 0xFF
                                      0x00, 0x00, 0x00, 0xF3, 0x45, 0x00});  // key value 0x45
    board.send(replies);
    ReceiveDataModel& list = app.windows->mainForm->receiveData();
    QTRY_COMPARE_WITH_TIMEOUT(list.rowCount(), replies.size(), kWait);
    for (int i = 0; i < replies.size(); ++i) QCOMPARE(list.byteAt(i), std::uint8_t(replies[i]));

    TVFDKeyForm* vfdKeys = app.windows->vfdKeyForm.get();
    TIRKeyForm* irKeys = app.windows->irKeyForm.get();
    QCOMPARE(vfdKeys->editor().receivedKeyCode(), 0x1C);
    QCOMPARE(control<QLineEdit>(vfdKeys, "InKeyValEdit")->text(), QStringLiteral("0x1C"));
    QCOMPARE(irKeys->editor().customCode(), 0x00);
    QCOMPARE(irKeys->editor().customSubCode(), 0xFF);
    QCOMPARE(irKeys->editor().receivedKeyValue(), 0x45);
    QCOMPARE(control<QLineEdit>(irKeys, "InKeyCusEdit")->text(), QStringLiteral("0x00"));
    QCOMPARE(control<QLineEdit>(irKeys, "InKeySubCusEdit")->text(), QStringLiteral("0xFF"));
    QCOMPARE(control<QLineEdit>(irKeys, "InKeyDataEdit")->text(), QStringLiteral("0x45"));
    for (const char* name : {"InKeyCusEdit", "InKeySubCusEdit", "InKeyDataEdit"})
        QCOMPARE(control<QLineEdit>(irKeys, name)->palette().color(QPalette::Text),
                 QColor(Qt::red));
    QCOMPARE(app.context.receiveFrame.count(), 0);

    // The custom sub code 0xFF is the design's now, so "Close Tool" offers
    // to save it first; without saving, it closes the link.
    app.dialogs.yesNoCancel.push_back(Dialogs::Answer::No);
    click(app, "Button3");
    QCOMPARE(app.dialogs.texts("questionWithCancel").size(), 1);
    QVERIFY(!link.isOpen());
}

void PortBoxTest::pickingTheOpenPortAgainSendsNothing() {
    PtyBoard board;
    SerialLink link;
    AppFixture app(false, &link, &link);
    typePort(app, board.path());
    QVERIFY(link.isOpen());
    // Again by typing, and again by picking the entry the path became.
    typePort(app, board.path());
    pickPort(app, board.path());  // the list is asked for again; the open path stays on it
    QCOMPARE(portBox(app)->count(), QSerialPortInfo::availablePorts().size() + 1);
    QCOMPARE(portBox(app)->currentText(), board.path());
    QVERIFY(link.isOpen());
    QCOMPARE(board.takeUntilMarker(link), linkResetBytes());
    QCOMPARE(app.dialogs.shown.size(), size_t(0));
}

void PortBoxTest::theOpenDeviceUnderAnotherSpellingIsLeftAlone() {
    PtyBoard board;
    SerialLink link;
    AppFixture app(false, &link, &link);
    QTemporaryDir dir;
    const QString alias = dir.filePath("board");
    QVERIFY(QFile::link(board.path(), alias));
    typePort(app, board.path());
    QVERIFY(link.isOpen());
    QCOMPARE(board.takeUntilMarker(link), linkResetBytes());

    const QString bare = board.path().mid(QStringLiteral("/dev/").size());  // pts/N
    const QString roundabout = QStringLiteral("/dev/./") + bare;
    for (const QString& spelling : {alias, bare, roundabout, board.path() + QStringLiteral(" ")}) {
        typePort(app, spelling);
        QVERIFY2(link.isOpen(), qPrintable(spelling));
        // No close, no reopen, no reset sequence; the list shows the open port.
        QCOMPARE(board.takeUntilMarker(link), QByteArray());
        QCOMPARE(portBox(app)->currentText(), board.path());
        QCOMPARE(entries(portBox(app)), QStringList{board.path()});
    }
    QCOMPARE(app.dialogs.shown.size(), size_t(0));
}

void PortBoxTest::failedOpenIsReportedAndTheProgramGoesOn() {
    SerialLink link;
    AppFixture app(false, &link);  // commands go to the recorder
    app.windows->mainForm->show();
    app.arrange([](lumadex::Project& p) { p.iconTable[0].setName("UNSAVED"); });

    for (const QString& typed :
         {QStringLiteral("/dev/lumadex-no-such-port"), QStringLiteral("Not Connect ")}) {
        app.dialogs.shown.clear();
        app.board.clear();
        typePort(app, typed);
        // One box naming the device and why; nothing asks for a restart of
        // a program that goes on.
        QCOMPARE(app.dialogs.texts("error"), QStringList{absentText(typed.trimmed())});
        QCOMPARE(app.dialogs.shown.size(), size_t(1));
        QVERIFY(!link.isOpen());
        // The text stays to be mended, but is no entry of the list.
        QCOMPARE(portBox(app)->currentText(), typed.trimmed());
        QVERIFY(!entries(portBox(app)).contains(typed));
        // The reset sequence is sent all the same; with no port it goes nowhere.
        QCOMPARE(app.board.bytes, (std::vector<std::uint8_t>{0x02, 0x00, 0x00, 0x13, 0x01, 0x00}));
    }
    // The program and the design are still there, and another port opens.
    QVERIFY(app.windows->mainForm->isVisible());
    QCOMPARE(app.context.project().iconTable[0].nameText(), std::string("UNSAVED"));
    PtyBoard board;
    app.dialogs.shown.clear();
    typePort(app, board.path());
    QVERIFY(link.isOpen());
    QCOMPARE(app.dialogs.shown.size(), size_t(0));

    // A file that is no serial line takes no settings (a file of this test's
    // own: the port's lock is named after it); then the board opens again.
    QTemporaryDir dir;
    const QString notALine = dir.filePath("not-a-line");
    QFile(notALine).open(QIODevice::WriteOnly);
    typePort(app, notALine);
    const QStringList errors = app.dialogs.texts("error");
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors[0].startsWith(
                 QString::fromStdString(lumadex::linkErrorText(lumadex::kLinkErrorSettings)) +
                 QStringLiteral("\n\n\"") + notALine + QStringLiteral("\" took no serial line")),
             qPrintable(errors[0]));
    // The board's link stays: the file was tried before it was let go.
    QVERIFY(link.isOpen());
    QCOMPARE(portBox(app)->currentText(), board.path());
    QVERIFY(link.CloseLink());
    typePort(app, board.path());
    QVERIFY(link.isOpen());
}

void PortBoxTest::typedPortThatCannotBeOpenedKeepsTheWorkingLink() {
    PtyBoard board;
    SerialLink link;
    AppFixture app(false, &link, &link);
    typePort(app, board.path());
    QVERIFY(link.isOpen());
    QCOMPARE(board.takeUntilMarker(link), linkResetBytes());

    typePort(app, QStringLiteral("/dev/ttyNOPE"));
    QVERIFY(link.isOpen());
    QCOMPARE(link.portName(), board.path());
    // The box shows the open port again; the typo is no entry.
    QCOMPARE(portBox(app)->currentText(), board.path());
    QCOMPARE(entries(portBox(app)), QStringList{board.path()});
    QCOMPARE(app.dialogs.texts("error"), QStringList{absentText("/dev/ttyNOPE")});
    QCOMPARE(app.dialogs.shown.size(), size_t(1));
    // The board heard nothing of it, and the link still carries commands
    // and reports.
    QCOMPARE(board.takeUntilMarker(link), QByteArray());
    board.send(bytes({0x00, 0x00, 0x0F, 0x0F, 0x1C, 0x00}));
    QTRY_COMPARE_WITH_TIMEOUT(app.windows->vfdKeyForm->editor().receivedKeyCode(), 0x1C, kWait);
}

void PortBoxTest::farEndClosingMidSession() {
    auto board = std::make_unique<PtyBoard>();
    SerialLink link;
    AppFixture app(false, &link, &link);
    app.windows->mainForm->show();
    const QString path = board->path();
    typePort(app, path);
    QVERIFY(link.isOpen());
    // Half a report, then the board goes away.
    board->send(bytes({0x00, 0x00, 0x0F}));
    QTRY_COMPARE_WITH_TIMEOUT(app.windows->mainForm->receiveData().rowCount(), 3, kWait);
    QSignalSpy lost(&link, &SerialLink::linkLost);
    board->hangUp();
    QVERIFY(lost.wait(kWait));
    QVERIFY(!link.isOpen());
    // In plain words, naming the device; not the system's last error.
    QCOMPARE(app.dialogs.texts("error"), QStringList{lostText(path)});
    // Told once, however long the program goes on.
    QVERIFY(!lost.wait(500));
    QCOMPARE(app.dialogs.shown.size(), size_t(1));
    QVERIFY(app.windows->mainForm->isVisible());

    // "Reset RS232" on the closed link is silent; a new board can be picked.
    click(app, "Button2");
    board = std::make_unique<PtyBoard>();
    typePort(app, board->path());
    QVERIFY(link.isOpen());
    QCOMPARE(board->takeUntilMarker(link), linkResetBytes());
    QCOMPARE(app.dialogs.shown.size(), size_t(1));
}

void PortBoxTest::lostPortStaysOnTheListToBePickedAgain() {
    // The adapter is known by a stable name that points at whichever device
    // it is now, as the links under /dev/serial do.
    QTemporaryDir dir;
    const QString adapter = dir.filePath("adapter");
    auto board = std::make_unique<PtyBoard>();
    QVERIFY(QFile::link(board->path(), adapter));
    SerialLink link;
    AppFixture app(false, &link, &link);
    typePort(app, adapter);
    QVERIFY(link.isOpen());
    QCOMPARE(board->takeUntilMarker(link), linkResetBytes());

    QSignalSpy lost(&link, &SerialLink::linkLost);
    board->hangUp();
    QVERIFY(lost.wait(kWait));
    QCOMPARE(app.dialogs.texts("error"), QStringList{lostText(adapter)});

    // The adapter comes back; the user follows the message.
    board = std::make_unique<PtyBoard>();
    QVERIFY(QFile::remove(adapter));
    QVERIFY(QFile::link(board->path(), adapter));
    pickPort(app, adapter);
    QVERIFY(link.isOpen());
    QCOMPARE(board->takeUntilMarker(link), linkResetBytes());
    QCOMPARE(app.dialogs.shown.size(), size_t(1));

    // Lost again, then Enter on the text still shown tries it once more.
    board->hangUp();
    QVERIFY(lost.wait(kWait));
    board = std::make_unique<PtyBoard>();
    QVERIFY(QFile::remove(adapter));
    QVERIFY(QFile::link(board->path(), adapter));
    QCOMPARE(portBox(app)->currentText(), adapter);
    QTest::keyClick(clickIntoPortBox(app), Qt::Key_Return);
    QVERIFY(link.isOpen());
    QCOMPARE(board->takeUntilMarker(link), linkResetBytes());
    QCOMPARE(app.dialogs.texts("error"), (QStringList{lostText(adapter), lostText(adapter)}));
}

void PortBoxTest::failedReopenAfterTheFileDialogs() {
    QTemporaryDir dir;
    SerialLink link;
    AppFixture app(true, &link);
    // No port was ever picked: saving closes nothing and the reopen fails.
    app.dialogs.fileNames.push_back(dir.filePath("panel.vfd"));
    click(app, "MainSaveBtn");
    QVERIFY(QFileInfo::exists(dir.filePath("panel.vfd")));
    // One box that says what is wrong; the program goes on without a word
    // about starting it again.
    QCOMPARE(app.dialogs.texts("error"),
             QStringList{kOpenError + QStringLiteral("\n\nNo serial port has been chosen yet: "
                                                     "pick one in the port list.")});
    QCOMPARE(app.dialogs.texts("message"), QStringList());
    QVERIFY(!link.isOpen());

    // With a port open, save and load close it and open it again.
    PtyBoard board;
    typePort(app, board.path());
    QVERIFY(link.isOpen());
    app.dialogs.shown.clear();
    app.dialogs.fileNames.push_back(dir.filePath("panel.vfd"));
    click(app, "MainLoadBtn");
    QVERIFY(link.isOpen());
    // The reopen sends its own reset sequence on the port.
    QCOMPARE(board.takeUntilMarker(link), linkResetBytes());
    QCOMPARE(app.dialogs.texts("error"), QStringList());
}

LUMADEX_QTEST_MAIN(PortBoxTest);
#include "port_box_test.moc"
