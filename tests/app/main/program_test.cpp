// The program as a user starts it, twice over where it matters: with a home
// folder of the test's own (its settings file in it), the real serial link on
// a pseudo-terminal board behind a link path, as /dev/serial/by-id/ gives
// one, and keys and clicks sent as a keyboard and mouse send them.
#include "app/main/program.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/context/app_settings.h"
#include "app/main/link_state_label.h"
#include "app/main/lumadex_application.h"
#include "app/widgets/status_line.h"
#include "core/model/project_file.h"
#include "core/panel/panel_session.h"
#include "support/find_control.h"
#include "support/keyboard.h"
#include "support/pty_board.h"
#include "support/qt_test_main.h"
#include "support/recording_board.h"
#include "support/scripted_dialogs.h"

namespace {

constexpr int kWait = 10000;

// Where the program keeps its settings under the test's home folder.
QString settingsFile() {
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Lumadex/Lumadex.conf");
}

// One run of the program: the user's settings file as the program reads it
// at start-up, and dialogs that answer from a script.
struct Run {
    explicit Run(bool start = true, const QString& design = QString()) {
        program = std::make_unique<Program>(dialogs, *settings, false);
        // A lost port is looked for more often than a user needs, so that
        // the test does not wait.
        program->watcher.setInterval(20);
        if (start) program->start(design);
    }
    TMainForm* main() const { return program->windows->mainForm.get(); }
    QComboBox* portBox() const { return control<QComboBox>(main(), "PortBox"); }
    QString status() const { return main()->statusLine()->message(); }
    QString linkState() const { return main()->linkState()->message(); }

    ScriptedDialogs dialogs;
    std::unique_ptr<AppSettings> settings = AppSettings::userFile();
    std::unique_ptr<Program> program;
};

// The user clicks into the port list, types a path over its text and
// presses Enter.
void typePort(Run& run, const QString& text) {
    TMainForm* form = run.main();
    QApplication::setActiveWindow(form);
    if (!QTest::qWaitForWindowActive(form)) qFatal("main window not active");
    QTest::mouseClick(run.portBox()->lineEdit(), Qt::LeftButton);
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(focused, text);
    QTest::keyClick(focused, Qt::Key_Return);
}

// The link path the user types, pointed at a board's pseudo-terminal: a
// replugged adapter's by-id link points at its new device node.
void pointAt(const QString& link, const PtyBoard& board) {
    QFile::remove(link);
    if (!QFile::link(board.path(), link)) qFatal("cannot make the link %s", qPrintable(link));
}

QByteArray bytesOf(const lumadex::test::Bytes& b) {
    return QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size()));
}

}  // namespace

class ProgramTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void aTypedPortIsOpenedAgainByTheNextStart();
    void aLastPortThatIsNotThereIsWaitedForWithoutABox();
    void aReplugedBoardGetsTheDisplayImageBackByteForByte();
    void reconnectTurnedOffLeavesTheLostPortToTheUser();
    void aDesignGivenAtStartUpIsInTheTitle();
    void aDesignThatCannotBeLoadedAtStartUpLeavesTheStartUpDesign();
    void aDamagedSettingsFileCostsNothingButItsValues();
    void anUnwritableSettingsFileIsToldAndTheRunGoesOn();
    void windowsOpenWhereTheyWereLeft();
    void commandLineHelpAndVersion();

private:
    QTemporaryDir dir_;
};

void ProgramTest::init() {
    // Each test starts as a new user would: no settings file.
    QDir(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Lumadex")).removeRecursively();
}

void ProgramTest::aTypedPortIsOpenedAgainByTheNextStart() {
    PtyBoard board;
    const QString adapter = dir_.filePath("adapter-by-id");
    pointAt(adapter, board);
    {
        Run first;
        QCOMPARE(first.linkState(), QStringLiteral("No port open"));
        typePort(first, adapter);
        QVERIFY(first.program->link.isOpen());
        QCOMPARE(board.takeUntilMarker(first.program->link), linkResetBytes());
        QCOMPARE(first.linkState(), QStringLiteral("Open on ") + adapter);
    }
    // The next start opens it without any input; the board sees the reset.
    Run second;
    QVERIFY(second.program->link.isOpen());
    QCOMPARE(board.takeUntilMarker(second.program->link), linkResetBytes());
    QCOMPARE(second.portBox()->currentText(), adapter);
    QCOMPARE(second.linkState(), QStringLiteral("Open on ") + adapter);
    QVERIFY(second.dialogs.shown.empty());
    // The typed path is offered in the list from now on.
    second.portBox()->showPopup();
    second.portBox()->hidePopup();
    QVERIFY(second.portBox()->findText(adapter) >= 0);
}

void ProgramTest::aLastPortThatIsNotThereIsWaitedForWithoutABox() {
    const QString adapter = dir_.filePath("unplugged");
    QFile::remove(adapter);
    QSettings(settingsFile(), QSettings::NativeFormat).setValue("link/lastPort", adapter);

    Run run;
    QVERIFY(!run.program->link.isOpen());
    QVERIFY(run.dialogs.shown.empty());
    QCOMPARE(run.portBox()->currentText(), adapter);
    QCOMPARE(run.status(),
             QStringLiteral("The last port, %1, is not there; it opens when it is.").arg(adapter));
    QCOMPARE(run.linkState(), QStringLiteral("No port open; waiting for ") + adapter);

    // Plugged in: opened as a pick in the port list would, with the reset
    // and nothing more.
    PtyBoard board;
    pointAt(adapter, board);
    QTRY_VERIFY_WITH_TIMEOUT(run.program->link.isOpen(), kWait);
    QCOMPARE(board.takeUntilMarker(run.program->link), linkResetBytes());
    QCOMPARE(run.status(), QStringLiteral("Opened %1.").arg(adapter));
    QVERIFY(run.dialogs.shown.empty());
}

void ProgramTest::aReplugedBoardGetsTheDisplayImageBackByteForByte() {
    auto board = std::make_unique<PtyBoard>();
    const QString adapter = dir_.filePath("board");
    pointAt(adapter, *board);
    Run run;
    typePort(run, adapter);
    SerialLink& link = run.program->link;
    QCOMPARE(board->takeUntilMarker(link), linkResetBytes());

    // Cells lit in the grid: two bits of address 0x02, one of 0x09 and one
    // of 0x14, beyond the 14 bytes of the start-up mode.
    lumadex::PanelGrid& grid = run.program->windows->panel->grid();
    for (const int cell : {0x02 * 8 + 1, 0x02 * 8 + 7, 0x09 * 8 + 0, 0x14 * 8 + 3})
        grid.setGridCell(cell, true);
    board->takeUntilMarker(link);

    // The board loses power and takes its adapter with it.
    QSignalSpy lost(&link, &SerialLink::linkLost);
    board->hangUp();
    QVERIFY(lost.wait(kWait));
    // Told in the status line, no box; the link's state shows the wait.
    QCOMPARE(run.status(), QStringLiteral("Lost %1; it reopens when it is back.").arg(adapter));
    QVERIFY(run.dialogs.shown.empty());
    QCOMPARE(run.linkState(), QStringLiteral("Lost %1; waiting for it to come back").arg(adapter));
    // A cell clicked meanwhile goes nowhere, and the state says so.
    grid.setGridCell(0x02 * 8 + 2, true);
    QTRY_COMPARE_WITH_TIMEOUT(run.linkState(),
                              QStringLiteral("Lost %1; waiting for it to come back; nothing "
                                             "sent (6 bytes)")
                                  .arg(adapter),
                              kWait);

    // The adapter comes back as another device node behind the same link.
    board = std::make_unique<PtyBoard>();
    pointAt(adapter, *board);
    QTRY_VERIFY_WITH_TIMEOUT(link.isOpen(), kWait);
    using lumadex::test::command;
    lumadex::test::Bytes expected = command(0x23, 0x03, 24);  // the design's mode
    const std::uint8_t image[0x15] = {0, 0, 0x61, 0, 0, 0, 0, 0, 0, 0x80, 0,
                                      0, 0, 0,    0, 0, 0, 0, 0, 0, 0x10};
    for (int a = 0; a <= 0x14; ++a)
        if (a < 14 || image[a] != 0) {
            const auto c = command(0x21, std::uint8_t(a), image[a]);
            expected.insert(expected.end(), c.begin(), c.end());
        }
    QCOMPARE(board->takeUntilMarker(link), linkResetBytes() + bytesOf(expected));
    QCOMPARE(run.status(),
             QStringLiteral("Reconnected to %1; the panel shows the grid again.").arg(adapter));
    QCOMPARE(run.linkState(), QStringLiteral("Open on ") + adapter);
    QVERIFY(run.dialogs.shown.empty());
}

void ProgramTest::reconnectTurnedOffLeavesTheLostPortToTheUser() {
    // Turned off on the link's state, where the setting is; the next start
    // keeps it off.
    {
        Run first;
        auto* reconnect = control<QAction>(first.main(), "ReconnectAction");
        QVERIFY(reconnect->isChecked());
        reconnect->trigger();
        QVERIFY(!first.program->watcher.enabled());
    }
    auto board = std::make_unique<PtyBoard>();
    const QString adapter = dir_.filePath("board-no-reconnect");
    pointAt(adapter, *board);
    Run run;
    QVERIFY(!control<QAction>(run.main(), "ReconnectAction")->isChecked());
    typePort(run, adapter);
    QSignalSpy lost(&run.program->link, &SerialLink::linkLost);
    board->hangUp();
    QVERIFY(lost.wait(kWait));
    // The loss in its box, as before; the port stays closed when it is back.
    QCOMPARE(run.dialogs.texts("error").size(), 1);
    QVERIFY(run.dialogs.texts("error")[0].contains(adapter));
    QCOMPARE(run.linkState(), QStringLiteral("Lost ") + adapter);
    board = std::make_unique<PtyBoard>();
    pointAt(adapter, *board);
    QTest::qWait(200);
    QVERIFY(!run.program->link.isOpen());
    QCOMPARE(board->received, QByteArray());
}

void ProgramTest::aDesignGivenAtStartUpIsInTheTitle() {
    const QString file = dir_.filePath("front panel.vfd");
    {
        lumadex::Project design;
        design.iconTable[0].setName("OPENED");
        QVERIFY(lumadex::saveProjectFile(file.toStdString(), design));
    }
    Run run(true, file);
    TMainForm* main = run.main();
    QCOMPARE(run.program->context.project().iconTable[0].nameText(), std::string("OPENED"));
    QCOMPARE(main->windowTitle(), QStringLiteral("front panel.vfd[*] - Lumadex    VERSON: 24"));
    QVERIFY(!main->isWindowModified());
    QCOMPARE(run.status(), QStringLiteral("Loaded ") + QDir::toNativeSeparators(file));

    // An edit as a user makes it: a name typed into the Icon page, Enter.
    TVFDForm* panel = run.program->windows->vfdForm.get();
    panel->openPage(TVFDForm::kIconPage);
    QVERIFY(QTest::qWaitForWindowActive(panel));
    auto* name = control<QLineEdit>(panel, "InIconNameEdit");
    QTest::mouseClick(name, Qt::LeftButton);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("DTS"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(run.program->context.project().iconTable[39].nameText(), std::string("DTS"));
    QVERIFY(main->isWindowModified());

    // Ctrl+S in the window where the user is: into the file, no dialog.
    pressChord(panel, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!main->isWindowModified());
    QVERIFY(run.dialogs.shown.empty());
    lumadex::Project saved;
    QVERIFY(lumadex::loadProjectFile(file.toStdString(), saved));
    QVERIFY(saved == run.program->context.project());
    QCOMPARE(run.status(), QStringLiteral("Saved ") + QDir::toNativeSeparators(file));
    // The mark follows undo and redo back to the saved step.
    pressUndo(main);
    QVERIFY(main->isWindowModified());
    pressRedo(main);
    QVERIFY(!main->isWindowModified());
    // The design is among the recent ones for the next start.
    QCOMPARE(run.settings->recentDesigns(), QStringList{file});
}

void ProgramTest::aDesignThatCannotBeLoadedAtStartUpLeavesTheStartUpDesign() {
    const QString file = dir_.filePath("not-a-design.vfd");
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a design");
    }
    Run run(true, file);
    const QStringList messages = run.dialogs.texts("message");
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].contains(file), qPrintable(messages[0]));
    QVERIFY(run.program->context.project() == lumadex::Project());
    QCOMPARE(run.main()->windowTitle(), QStringLiteral("untitled[*] - Lumadex    VERSON: 24"));
    QVERIFY(run.main()->isVisible());
    QVERIFY(run.settings->recentDesigns().isEmpty());
}

void ProgramTest::aDamagedSettingsFileCostsNothingButItsValues() {
    QDir().mkpath(QFileInfo(settingsFile()).path());
    {
        QFile f(settingsFile());
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Values of the wrong kind, then bytes no settings file holds.
        f.write(
            "[link]\n"
            "lastPort=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x01x)\n"
            "typedPorts=@ByteArray(\\x1\\x2)\n"
            "reconnect=perhaps\n"
            "[designs]\n"
            "recent=relative.vfd, , /designs/x/../front.vfd\n"
            "[windows]\n"
            "MainForm=not a place\n"
            "[folders]\n"
            "designs=/no/such/folder\n");
        f.write(QByteArray("\x00\x01\xff[[[=\n", 9));
        f.write(QByteArray(300, '\xA5'));
    }
    Run run;
    QVERIFY(run.main()->isVisible());
    QVERIFY(run.dialogs.shown.empty());
    QCOMPARE(run.portBox()->currentText(), QStringLiteral("Not Connect "));
    QCOMPARE(run.linkState(), QStringLiteral("No port open"));
    QCOMPARE(run.settings->recentDesigns(), QStringList{"/designs/front.vfd"});
    QVERIFY(run.program->watcher.enabled());
    // Saving the design starts where a new user's would, and works; the
    // settings file takes what the run tells it.
    const QString file = dir_.filePath("kept.vfd");
    run.dialogs.fileNames.push_back(file);
    QTest::mouseClick(control<QPushButton>(run.main(), "MainSaveBtn"), Qt::LeftButton);
    QCOMPARE(run.dialogs.shown.back().folder, QString());
    QVERIFY(QFileInfo::exists(file));
    QCOMPARE(AppSettings::userFile()->recentDesigns().first(), file);
}

void ProgramTest::anUnwritableSettingsFileIsToldAndTheRunGoesOn() {
    // A folder where the settings file belongs: it can be neither read nor
    // written, whoever runs the test.
    QVERIFY(QDir().mkpath(settingsFile()));
    PtyBoard board;
    Run run;
    QCOMPARE(run.status(), QStringLiteral("The settings file %1 cannot be read or written; the "
                                          "program goes on without what it would remember.")
                               .arg(QDir::toNativeSeparators(settingsFile())));
    typePort(run, board.path());
    QVERIFY(run.program->link.isOpen());
    QCOMPARE(board.takeUntilMarker(run.program->link), linkResetBytes());
    const QString file = dir_.filePath("still-saved.vfd");
    run.dialogs.fileNames.push_back(file);
    QTest::mouseClick(control<QPushButton>(run.main(), "MainSaveBtn"), Qt::LeftButton);
    QVERIFY(QFileInfo::exists(file));
    QVERIFY(!run.main()->isWindowModified());
    // Within the run it is remembered all the same.
    QCOMPARE(run.settings->lastPort(), board.path());
    QVERIFY(run.dialogs.texts("message").isEmpty());
}

void ProgramTest::windowsOpenWhereTheyWereLeft() {
    // Within the offscreen platform's screen, where a place is kept as it is.
    const QRect mainPlace(20, 30, 372, 448);
    const QRect keysPlace(100, 110, 660, 444);
    {
        Run first;
        first.main()->setGeometry(mainPlace);
        QWidget* keys = first.program->windows->vfdKeyForm.get();
        keys->show();
        keys->setGeometry(keysPlace);
        keys->close();  // its place is kept as it goes
        first.main()->close();
    }
    Run second;
    QCOMPARE(second.main()->geometry(), mainPlace);
    QWidget* keys = second.program->windows->vfdKeyForm.get();
    QTest::mouseClick(control<QPushButton>(second.main(), "Button1"), Qt::LeftButton);
    QVERIFY(keys->isVisible());
    QCOMPARE(keys->geometry(), keysPlace);
}

void ProgramTest::commandLineHelpAndVersion() {
    struct Case {
        QStringList arguments;
        int exitCode;
        QString outputStart;
    };
    const Case cases[] = {
        {{"--version"}, 0, QStringLiteral("Lumadex ")},
        {{"--help"}, 0, QStringLiteral("Usage: ")},
        {{"one.vfd", "two.vfd"}, 2, QString()},
    };
    for (const Case& c : cases) {
        QProcess lumadex;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // --help and --version answer in a terminal with no display at all.
        if (c.exitCode == 0) {
            for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
                env.remove(QString::fromLatin1(name));
        } else {
            env.insert("QT_QPA_PLATFORM", "offscreen");
        }
        lumadex.setProcessEnvironment(env);
        lumadex.start(QStringLiteral(LUMADEX_PROGRAM), c.arguments);
        QVERIFY(lumadex.waitForFinished(kWait));
        QCOMPARE(lumadex.exitCode(), c.exitCode);
        const QString out = QString::fromLocal8Bit(lumadex.readAllStandardOutput());
        QVERIFY2(out.startsWith(c.outputStart), qPrintable(out));
        if (c.arguments.first() == "--help") QVERIFY(out.contains(QStringLiteral("[DESIGN]")));
        if (c.exitCode == 2) QVERIFY(lumadex.readAllStandardError().contains("one design at most"));
    }
}

// The program's own application object, in a home folder of the test's own,
// so that the settings file the program finds there is the test's.
static int programTestMain(int argc, char** argv) {
    QTemporaryDir home;
    if (!home.isValid()) return 1;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(".config")));
    LumadexApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ProgramTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
LUMADEX_QT_TEST_REGISTER(programTestMain);

#include "program_test.moc"
