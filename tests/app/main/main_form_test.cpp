/*
 * Each test builds a fresh AppFixture, queues answers on its dialogs object (file names,
 * yes/no/cancel answers), clicks main-window buttons found by object name, and then checks the
 * texts the dialogs were asked to show, the project held in the context, the status line and the
 * files on disk. Answers are queued before each click because the checks follow straight after it,
 * and a dialog with no queued answer acts as cancelled. Save-and-load tests use a second fixture,
 * so equality of the two projects covers everything the file carries. LoggingLink replaces the
 * context's link where a test must see when the link is closed or reopened.
 */
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoView>
#include <QtTest>

#include "app/context/app_settings.h"
#include "app/main/history_form.h"
#include "app/main/link_state_label.h"
#include "app/widgets/status_line.h"
#include "core/model/project_file.h"
#include "core/textform/design_json.h"
#include "link/serial_link.h"
#include "support/app_fixture.h"
#include "support/damaged_designs.h"
#include "support/find_control.h"
#include "support/keyboard.h"
#include "support/qt_test_main.h"

namespace {

// A link that only records what the main window asks of it.
class LoggingLink : public SerialLink {
public:
    // The log is not owned: it must outlive the link, as each test keeps both in the same scope.
    explicit LoggingLink(QStringList* log) : log_(log) {}
    // Opening always succeeds and logs nothing, so only closes and reopens show up in the log.
    bool OpenLink(const QString&) override { return true; }
    bool CloseLink() override {
        *log_ << "close";
        return true;
    }
    bool ReopenLink() override {
        *log_ << "reopen";
        return true;
    }

private:
    QStringList* log_;
};

// Stops the whole run with qFatal instead of returning null, so callers can dereference the result
// without a check.
QPushButton* button(QWidget* w, const char* name) {
    auto* b = control<QPushButton>(w, QString::fromLatin1(name));
    if (!b) qFatal("no button %s", name);
    return b;
}

}  // namespace

// QtTest runs each private slot as its own test case, and each slot builds its own fixture, so no
// window or project state carries from one case to the next.
class MainFormTest : public QObject {
    Q_OBJECT
private slots:
    void layoutAndCaptions();
    void fourWindowsOnceEachAndKeptBetweenShowings();
    void minimisedToolWindowComesBack();
    void saveAndLoadRoundTrip();
    void saveAndLoadTheTextForm();
    void loadRefusesADamagedFileAndKeepsTheDesign();
    void saveFailureIsReported();
    void cancelledDialogsStaySilent();
    void ntPlatformClosesTheLinkAroundTheFileDialogs();
    void unsavedDesignIsOfferedForSavingOnClose();
    void undoToTheSavedStepLeavesNothingUnsaved();
    void historyWindowListsTheStepsAndJumps();
    void statusLineSaysWhatWasWrittenOrRead();
    void recentDesignsAreOfferedBesideLoad();
    void linkStateShowsThatNothingWasSent();
};

void MainFormTest::layoutAndCaptions() {
    AppFixture app;
    TMainForm* main = app.windows->mainForm.get();
    // The design's name, the unsaved mark's place, then the program's title.
    QCOMPARE(main->windowTitle(), QStringLiteral("untitled[*] - Lumadex    VERSON: 24"));

    // Pairs an object name with its expected caption and its geometry as x, y, width, height.
    struct Expect {
        const char* name;
        const char* caption;
        QRect geometry;
    };
    // The buttons sit in one column at x 112 and step down by 38 or 39 pixels (56, 95, 134 … 211
    // is 173 + 38), so any layout change fails here.
    const Expect buttons[] = {
        {"VFDBtn", "Test  VFD", {112, 56, 145, 25}},
        {"Button1", "Test VFD Key", {112, 95, 145, 25}},
        {"Button4", "Test IR Key", {112, 134, 145, 25}},
        {"MainSaveBtn", "Save to File", {112, 173, 145, 25}},
        {"MainLoadBtn", "Load from File", {112, 211, 145, 25}},
        {"MainMakeBtn", "Make Data File ", {112, 250, 145, 25}},
        {"Button2", "Reset RS232", {112, 289, 145, 25}},
        {"Button3", "Close Tool", {112, 328, 145, 25}},
    };
    for (const auto& e : buttons) {
        QPushButton* b = button(main, e.name);
        QCOMPARE(b->text(), QString::fromLatin1(e.caption));
        QCOMPARE(b->geometry(), e.geometry);
    }
    auto* label3 = control<QLabel>(main, "Label3");
    QVERIFY(label3);
    QCOMPARE(label3->text(), QStringLiteral("Select Serial Port "));
    auto* label1 = control<QLabel>(main, "Label1");
    QVERIFY(label1);
    QCOMPARE(label1->text(), QStringLiteral("Receive Data"));
    auto* portBox = control<QComboBox>(main, "PortBox");
    QVERIFY(portBox);
    // The combo starts on this entry, trailing space included, before any port is picked.
    QCOMPARE(portBox->currentText(), QStringLiteral("Not Connect "));
    QCOMPARE(portBox->geometry(), QRect(112, 24, 145, 21));
    auto* list = control<QAbstractItemView>(main, "ListBox1");
    QVERIFY(list);
    QCOMPARE(list->geometry(), QRect(296, 104, 57, 185));
    // Each label names the control below it.
    QCOMPARE(label3->buddy(), portBox);
    QCOMPARE(label1->buddy(), list);
    QVERIFY(control<QLabel>(main, "Image1"));
}

// Each tool window must be created once, hidden rather than destroyed by its close box, and shown
// again as the same object with its state intact.
void MainFormTest::fourWindowsOnceEachAndKeptBetweenShowings() {
    AppFixture app;
    TMainForm* main = app.windows->mainForm.get();
    main->show();
    QWidget* tools[] = {app.windows->vfdForm.get(), app.windows->vfdKeyForm.get(),
                        app.windows->irKeyForm.get()};
    const char* openers[] = {"VFDBtn", "Button1", "Button4"};
    const char* captions[] = {"VFDForm", "VFDKeyForm", "IR KEY SETUP"};
    for (int i = 0; i < 3; ++i) {
        QWidget* tool = tools[i];
        QCOMPARE(tool->windowTitle(), QString::fromLatin1(captions[i]));
        QVERIFY(!tool->isVisible());
        // QPointer turns null if the widget is deleted, which proves close() only hid the window.
        QPointer<QWidget> alive(tool);
        // A dynamic property only survives if the same object is shown again; a recreated window
        // would read 0 at the check below.
        tool->setProperty("marker", i + 10);
        QTest::mouseClick(button(main, openers[i]), Qt::LeftButton);
        QVERIFY(tool->isVisible());
        QVERIFY(tool->isWindow());
        tool->close();  // the close box only hides a tool window
        QVERIFY(alive);
        QVERIFY(!tool->isVisible());
        // Two clicks in a row: a click on a tool that is already visible must neither hide it nor
        // open a second one.
        QTest::mouseClick(button(main, openers[i]), Qt::LeftButton);
        QTest::mouseClick(button(main, openers[i]), Qt::LeftButton);
        QVERIFY(tool->isVisible());
        QCOMPARE(tool->property("marker").toInt(), i + 10);
    }
    // No window of any tool class was created besides these.
    int vfdForms = 0;
    // Counts top-level TVFDForm widgets; exactly one must exist after all the clicks.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<TVFDForm*>(w)) ++vfdForms;
    QCOMPARE(vfdForms, 1);
}

// A minimised tool window must come back when its button is clicked, keeping a maximised state it
// had before.
void MainFormTest::minimisedToolWindowComesBack() {
    AppFixture app;
    TMainForm* main = app.windows->mainForm.get();
    main->show();
    struct Case {
        const char* opener;
        QWidget* tool;
        Qt::WindowStates before;  // what the window was before it was minimised
    };
    const Case cases[] = {
        {"VFDBtn", app.windows->vfdForm.get(), Qt::WindowNoState},
        {"Button1", app.windows->vfdKeyForm.get(), Qt::WindowNoState},
        {"Button4", app.windows->irKeyForm.get(), Qt::WindowNoState},
        {"Button4", app.windows->irKeyForm.get(), Qt::WindowMaximized},
    };
    for (const Case& c : cases) {
        c.tool->setWindowState(c.before);
        c.tool->show();
        // OR-ing in the minimised flag keeps any maximised bit, so the last case is both maximised
        // and minimised.
        c.tool->setWindowState(c.tool->windowState() | Qt::WindowMinimized);
        QVERIFY(c.tool->isMinimized());
        QTest::mouseClick(button(main, c.opener), Qt::LeftButton);
        QVERIFY2(!c.tool->isMinimized(), c.opener);
        QVERIFY(c.tool->isVisible());
        // Only the maximised bit is compared: the last case must come back maximised, the others
        // in the normal state.
        QCOMPARE(c.tool->windowState() & Qt::WindowMaximized, c.before & Qt::WindowMaximized);
        // Hiding resets the window, so the irKeyForm used in two cases starts each one hidden.
        c.tool->hide();
    }
}

void MainFormTest::saveAndLoadRoundTrip() {
    QTemporaryDir dir;
    const QString path = dir.filePath("panel.vfd");
    AppFixture app;
    // The edits make this project differ from a fresh fixture's, which the check against other
    // below relies on.
    app.arrange([](lumadex::Project& p) {
        p.iconTable[0].setName("MOVED");
        p.header.crossDirectSet = 1;
    });
    app.dialogs.fileNames.push_back(path);
    QTest::mouseClick(button(app.windows->mainForm.get(), "MainSaveBtn"), Qt::LeftButton);
    // Both file forms are offered, with the .vfd image first.
    QCOMPARE(app.dialogs.texts("save"), QStringList{"VFD file (*.vfd);;Lumadex design (*.json)"});
    // Pins the byte size of the image form, so any change to its layout shows here.
    QCOMPARE(QFileInfo(path).size(), 11942);
    // A successful save clears the unsaved mark and remembers the file's folder as the project
    // folder.
    QVERIFY(!app.windows->mainForm->designChanged());
    QCOMPARE(app.windows->mainForm->projectFolder(), dir.path());

    AppFixture other;
    QVERIFY(!(other.context.project() == app.context.project()));
    other.dialogs.fileNames.push_back(path);
    QTest::mouseClick(button(other.windows->mainForm.get(), "MainLoadBtn"), Qt::LeftButton);
    QCOMPARE(other.dialogs.texts("open"), QStringList{"VFD file (*.vfd);;Lumadex design (*.json)"});
    // An empty message list means the load went through without any box.
    QCOMPARE(other.dialogs.texts("message"), QStringList());
    QVERIFY(other.context.project() == app.context.project());
    QVERIFY(!other.windows->mainForm->designChanged());
    QCOMPARE(other.windows->mainForm->projectFolder(), dir.path());
}

// The save chooses the form from the file name; the load chooses it from the file's content.
void MainFormTest::saveAndLoadTheTextForm() {
    QTemporaryDir dir;
    const QString json = dir.filePath("panel.JSON");
    const QString vfdNamedText = dir.filePath("text-form.vfd");
    AppFixture app;
    app.arrange([](lumadex::Project& p) {
        p.iconTable[0].setName("MOVED");
        p.header.crossDirectSet = 1;
    });
    // Any case of ".json" asks for the text form; other names for the image.
    app.dialogs.fileNames = {json, vfdNamedText};
    // Two clicks take the two queued names in order: first the JSON path, then the .vfd path.
    QTest::mouseClick(button(app.windows->mainForm.get(), "MainSaveBtn"), Qt::LeftButton);
    QTest::mouseClick(button(app.windows->mainForm.get(), "MainSaveBtn"), Qt::LeftButton);
    QCOMPARE(app.dialogs.texts("message"), QStringList());
    QFile text(json);
    QVERIFY(text.open(QIODevice::ReadOnly));
    // The text on disk must match designJsonText of the project byte for byte.
    QCOMPARE(text.readAll().toStdString(), lumadex::designJsonText(app.context.project()));
    // Same size as the image in the round-trip test, so a .vfd name gives the image form even
    // right after a JSON save.
    QCOMPARE(QFileInfo(vfdNamedText).size(), 11942);

    // The load tells the forms apart by content.
    QFile::remove(vfdNamedText);
    // The JSON text is copied under a .vfd name, so only content detection lets this load succeed.
    QVERIFY(QFile::copy(json, vfdNamedText));
    AppFixture other;
    other.dialogs.fileNames.push_back(vfdNamedText);
    QTest::mouseClick(button(other.windows->mainForm.get(), "MainLoadBtn"), Qt::LeftButton);
    QCOMPARE(other.dialogs.texts("message"), QStringList());
    QVERIFY(other.context.project() == app.context.project());

    // A damaged text form is refused with where and why; the design stays.
    QFile bad(json);
    QVERIFY(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
    bad.write("{\n  \"format\": \"lumadex-design/1\",\n  \"settings\": [\n");
    bad.close();
    AppFixture third;
    // Snapshot taken before the load, to show that a refused load leaves the project as it was.
    const lumadex::Project before = third.context.project();
    third.dialogs.fileNames.push_back(json);
    QTest::mouseClick(button(third.windows->mainForm.get(), "MainLoadBtn"), Qt::LeftButton);
    const QStringList messages = third.dialogs.texts("message");
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].contains(json) && messages[0].contains("line 4, column 1"),
             qPrintable(messages[0]));
    QVERIFY(third.context.project() == before);
}

void MainFormTest::loadRefusesADamagedFileAndKeepsTheDesign() {
    QTemporaryDir dir;
    std::vector<lumadex::test::DamagedDesign> files = lumadex::test::damagedDesigns();
    // Each entry is a file name, its bytes and the phrases the message must contain; this one adds
    // a 5000-byte file of 0x01 whose message must state its length.
    files.push_back({"short.vfd", std::vector<std::uint8_t>(5000, 0x01), {"5000 bytes long"}});
    for (const lumadex::test::DamagedDesign& d : files) {
        const QString path = dir.filePath(QString::fromLatin1(d.name));
        {
            // The inner scope closes the QFile, so the bytes are on disk before the load reads
            // them.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(reinterpret_cast<const char*>(d.bytes.data()), qsizetype(d.bytes.size()));
        }
        AppFixture app;
        // The edit makes the design unsaved, so the load first asks whether to save it; the queued
        // No lets it go on.
        app.arrange([](lumadex::Project& p) { p.textTable[0].setName("mine"); });
        const lumadex::Project before = app.context.project();
        app.dialogs.fileNames.push_back(path);
        app.dialogs.yesNoCancel = {Dialogs::Answer::No};  // the edit may go
        QTest::mouseClick(button(app.windows->mainForm.get(), "MainLoadBtn"), Qt::LeftButton);
        const QStringList messages = app.dialogs.texts("message");
        QCOMPARE(messages.size(), 1);
        // The message quotes the path, then gives the reason after this fixed prefix.
        QVERIFY2(messages[0].contains(path + QStringLiteral("\": not a Lumadex design: ")),
                 qPrintable(messages[0]));
        for (const std::string& m : d.mentions)
            QVERIFY2(messages[0].contains(QString::fromStdString(m)), qPrintable(messages[0]));
        // Whatever bytes the file held, the message must pass printableLine.
        QVERIFY2(lumadex::test::printableLine(messages[0].toStdString()), qPrintable(messages[0]));
        QVERIFY(app.context.project() == before);
        // The project folder stays empty, since nothing was ever saved or loaded in this fixture.
        QVERIFY(app.windows->mainForm->projectFolder().isEmpty());
    }
}

void MainFormTest::saveFailureIsReported() {
    QTemporaryDir dir;
    // The folder in the path does not exist, so the write fails.
    const QString path = dir.filePath("missing-folder/panel.vfd");
    AppFixture app;
    app.arrange([](lumadex::Project& p) { p.textTable[0].setName("mine"); });
    app.dialogs.fileNames.push_back(path);
    QTest::mouseClick(button(app.windows->mainForm.get(), "MainSaveBtn"), Qt::LeftButton);
    const QStringList messages = app.dialogs.texts("message");
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].contains(path), qPrintable(messages[0]));
    // A failed save leaves the design marked as unsaved.
    QVERIFY(app.windows->mainForm->designChanged());
}

void MainFormTest::cancelledDialogsStaySilent() {
    AppFixture app;
    const lumadex::Project before = app.context.project();
    QTest::mouseClick(button(app.windows->mainForm.get(), "MainSaveBtn"), Qt::LeftButton);
    QTest::mouseClick(button(app.windows->mainForm.get(), "MainLoadBtn"), Qt::LeftButton);
    // Only the save and open dialogs appear: no error box and no question.
    QCOMPARE(app.dialogs.shown.size(), size_t(2));  // the two dialogs, nothing more
    QVERIFY(app.context.project() == before);
}

void MainFormTest::ntPlatformClosesTheLinkAroundTheFileDialogs() {
    QTemporaryDir dir;
    const QString path = dir.filePath("panel.vfd");
    // Without nt the link is never touched; with nt it is closed around each file dialog.
    for (const bool nt : {false, true}) {
        QStringList log;
        LoggingLink link(&log);
        // The fixture's flag turns the nt behaviour on or off.
        AppFixture app(nt);
        app.context.link = &link;
        // Two names: one for the save and one for the first load; the third click finds none and
        // counts as cancelled.
        app.dialogs.fileNames = {path, path};
        QTest::mouseClick(button(app.windows->mainForm.get(), "MainSaveBtn"), Qt::LeftButton);
        QTest::mouseClick(button(app.windows->mainForm.get(), "MainLoadBtn"), Qt::LeftButton);
        QTest::mouseClick(button(app.windows->mainForm.get(), "MainLoadBtn"),
                          Qt::LeftButton);  // cancelled
        // Trace for nt: save gives close, reopen; load gives close, reopen; the cancelled load
        // gives close only and leaves the link closed.
        const QStringList expected =
            nt ? QStringList{"close", "reopen", "close", "reopen", "close"} : QStringList{};
        QCOMPARE(log, expected);
        QCOMPARE(app.dialogs.texts("message"), QStringList());
    }
}

void MainFormTest::unsavedDesignIsOfferedForSavingOnClose() {
    QTemporaryDir dir;
    const QString path = dir.filePath("kept.vfd");

    // Unchanged: closes without a question.
    {
        AppFixture app;
        app.windows->mainForm->show();
        // "Button3" is the "Close Tool" button checked in layoutAndCaptions.
        QTest::mouseClick(button(app.windows->mainForm.get(), "Button3"), Qt::LeftButton);
        QVERIFY(!app.windows->mainForm->isVisible());
        QCOMPARE(app.dialogs.shown.size(), size_t(0));
    }
    // Changed, Cancel: the program stays; No: it closes without saving.
    {
        QStringList log;
        LoggingLink link(&log);
        AppFixture app;
        app.context.link = &link;
        app.windows->mainForm->show();
        app.arrange([](lumadex::Project& p) { p.iconTable[3].bitMask = 0; });
        // One answer per click: Cancel for the first close, No for the second.
        app.dialogs.yesNoCancel = {Dialogs::Answer::Cancel, Dialogs::Answer::No};
        QTest::mouseClick(button(app.windows->mainForm.get(), "Button3"), Qt::LeftButton);
        QVERIFY(app.windows->mainForm->isVisible());
        QCOMPARE(log, QStringList{});  // the link stays open while the program runs
        QTest::mouseClick(button(app.windows->mainForm.get(), "Button3"), Qt::LeftButton);
        QVERIFY(!app.windows->mainForm->isVisible());
        // The question with Cancel is asked once per click, two times in all.
        QCOMPARE(app.dialogs.texts("questionWithCancel").size(), 2);
        // Closing the program closes the link exactly once.
        QCOMPARE(log, QStringList{"close"});
    }
    // Changed, Yes: the save dialog runs; a cancelled save keeps the program
    // running, a completed one writes the file and closes (close box this time).
    {
        AppFixture app;
        app.windows->mainForm->show();
        app.arrange([](lumadex::Project& p) { p.iconTable[3].bitMask = 0; });
        app.dialogs.yesNoCancel = {Dialogs::Answer::Yes, Dialogs::Answer::Yes};
        // The first Yes opens the save dialog, which has no name queued, so the save is cancelled
        // and the window stays open.
        app.windows->mainForm->close();
        QVERIFY(app.windows->mainForm->isVisible());
        // The name is queued only now, so the second close's save writes the file and then closes.
        app.dialogs.fileNames.push_back(path);
        app.windows->mainForm->close();
        QVERIFY(!app.windows->mainForm->isVisible());
        lumadex::Project loaded;
        // Reading the written file back must give the project as it was closed.
        QVERIFY(lumadex::loadProjectFile(path.toStdString(), loaded));
        QVERIFY(loaded == app.context.project());
    }
}

void MainFormTest::undoToTheSavedStepLeavesNothingUnsaved() {
    QTemporaryDir dir;
    AppFixture app;
    TMainForm* main = app.windows->mainForm.get();
    main->show();
    // Waits until the window is exposed, so the key presses sent by pressUndo reach it.
    QVERIFY(QTest::qWaitForWindowExposed(main));
    lumadex::IconEditor& icons = app.windows->panel->icons();
    icons.add("DTS");
    app.dialogs.fileNames.push_back(dir.filePath("panel.vfd"));
    // The save marks the step after adding "DTS" as the clean one.
    QTest::mouseClick(button(main, "MainSaveBtn"), Qt::LeftButton);
    QVERIFY(!main->designChanged());
    icons.add("SRS");
    QVERIFY(main->designChanged());

    // Trace: undoing "SRS" returns to the saved step (clean), undoing "DTS" leaves it (changed),
    // and redo returns to it (clean).
    pressUndo(main);
    QVERIFY(!main->designChanged());
    pressUndo(main);
    QVERIFY(main->designChanged());
    pressRedo(main);
    QVERIFY(!main->designChanged());
    // designChanged follows the undo stack's clean state rather than whether an edit happened.
    QVERIFY(app.context.undoStack.isClean());
    // As saved: closing asks nothing.
    main->close();
    QVERIFY(app.dialogs.texts("questionWithCancel").isEmpty());

    // A load starts the history anew: nothing to undo.
    app.dialogs.fileNames.push_back(dir.filePath("panel.vfd"));
    // After the load the undo stack is emptied, so nothing is left to undo.
    QTest::mouseClick(button(main, "MainLoadBtn"), Qt::LeftButton);
    QCOMPARE(app.context.undoStack.count(), 0);
    QVERIFY(!app.context.undoStack.canUndo());
    QVERIFY(!main->designChanged());
}

void MainFormTest::historyWindowListsTheStepsAndJumps() {
    AppFixture app;
    TMainForm* main = app.windows->mainForm.get();
    main->show();
    QPushButton* history = button(main, "MainHistoryBtn");
    QCOMPARE(history->text(), QStringLiteral("History"));
    QTest::mouseClick(history, Qt::LeftButton);
    // The history window is a child of the main window, found by its object name.
    auto* form = main->findChild<THistoryForm*>(QStringLiteral("HistoryForm"));
    QVERIFY(form);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    auto* view = control<QUndoView>(form, "HistoryView");
    const lumadex::Project start = app.context.project();

    lumadex::IconEditor& icons = app.windows->panel->icons();
    icons.add("DTS");
    // Removes the icon at index 0, which the third row names as "TITLE".
    icons.remove(0);
    const lumadex::Project end = app.context.project();
    QAbstractItemModel* steps = view->model();
    // Three rows: the "Start" entry plus one per command.
    QCOMPARE(steps->rowCount(), 3);
    QCOMPARE(steps->index(0, 0).data().toString(), QStringLiteral("Start"));
    QCOMPARE(steps->index(1, 0).data().toString(), QStringLiteral("Add Icon DTS"));
    QCOMPARE(steps->index(2, 0).data().toString(), QStringLiteral("Delete Icon TITLE"));

    // A click on a line takes the design to the point after that step.
    const auto clickLine = [view](int row) {
        // Clicks the centre of the row's rectangle, in viewport coordinates.
        const QRect r = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
    };
    clickLine(0);
    QVERIFY(app.context.project() == start);
    clickLine(2);
    QVERIFY(app.context.project() == end);
    // Row 1 is after the add and before the delete: "TITLE" is still at 0 and the added icon sits
    // at index 39.
    clickLine(1);
    QCOMPARE(app.context.project().iconTable[0].nameText(), std::string("TITLE"));
    QCOMPARE(app.context.project().iconTable[39].nameText(), std::string("DTS"));
    // Ctrl+Z works here as in every window.
    pressUndo(form);
    QVERIFY(app.context.project() == start);
    // Moving through the history sends no bytes to the board.
    QVERIFY(app.board.bytes.empty());
}

void MainFormTest::statusLineSaysWhatWasWrittenOrRead() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("designs"));
    const QString file = dir.filePath("designs/panel.vfd");
    AppFixture app;
    TMainForm* main = app.windows->mainForm.get();
    auto status = [main] { return main->statusLine()->message(); };
    app.arrange([](lumadex::Project& p) { p.iconTable[0].setName("KEPT"); });

    // A first save starts where the process is; the folder is kept.
    app.dialogs.fileNames.push_back(file);
    QTest::mouseClick(button(main, "MainSaveBtn"), Qt::LeftButton);
    // The first save's dialog gets an empty folder, so it opens in the process's current folder.
    QCOMPARE(app.dialogs.shown.back().folder, QString());
    QCOMPARE(status(), QStringLiteral("Saved ") + QDir::toNativeSeparators(file));
    // After the save, the file's folder is stored as the Designs folder.
    QCOMPARE(app.context.settings->folder(AppSettings::Folder::Designs), dir.filePath("designs"));

    // A load starts in the design's folder and says what it read.
    AppFixture other;
    // Stores the folder that contains the file, as the dialog's folder below shows.
    other.context.settings->setFolderOf(AppSettings::Folder::Designs, file);
    other.dialogs.fileNames.push_back(file);
    QTest::mouseClick(button(other.windows->mainForm.get(), "MainLoadBtn"), Qt::LeftButton);
    QCOMPARE(other.dialogs.shown.back().folder, dir.filePath("designs"));
    QCOMPARE(other.windows->mainForm->statusLine()->message(),
             QStringLiteral("Loaded ") + QDir::toNativeSeparators(file));

    // "Make Data File " beside the design, with its folder in the status line.
    QTest::mouseClick(button(main, "MainMakeBtn"), Qt::LeftButton);
    QVERIFY(QFileInfo::exists(dir.filePath("designs/vfd_cus.h")));
    QCOMPARE(status(), QStringLiteral("Wrote vfd_cus.h and vfd_func.h in ") +
                           QDir::toNativeSeparators(dir.filePath("designs")));
    // The folder the headers went to is stored as the Headers folder.
    QCOMPARE(app.context.settings->folder(AppSettings::Folder::Headers), dir.filePath("designs"));

    // A refused load is told in its box and leaves the status line as it was
    // (the edits the make's upper-casing left unsaved are given up first).
    QVERIFY(app.context.document.changed());
    // No gives up the unsaved edits, so the load goes on to the missing file.
    app.dialogs.yesNoCancel.push_back(Dialogs::Answer::No);
    app.dialogs.fileNames.push_back(dir.filePath("designs/missing.vfd"));
    QTest::mouseClick(button(main, "MainLoadBtn"), Qt::LeftButton);
    QCOMPARE(app.dialogs.texts("message").size(), 2);  // the make's, then the load's
    // The refused load leaves the make's status text in place.
    QVERIFY(status().startsWith(QStringLiteral("Wrote ")));
}

void MainFormTest::recentDesignsAreOfferedBesideLoad() {
    QTemporaryDir dir;
    AppFixture app;
    TMainForm* main = app.windows->mainForm.get();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    // "B" is saved last, so it heads the recent list.
    for (const char* name : {"A", "B"}) {
        app.arrange([name](lumadex::Project& p) { p.iconTable[0].setName(name); });
        app.dialogs.fileNames.push_back(dir.filePath(QStringLiteral("%1.vfd").arg(name)));
        QTest::mouseClick(button(main, "MainSaveBtn"), Qt::LeftButton);
    }
    // The user opens the list beside "Load from File" and picks with a key.
    auto pick = [&](Qt::Key key) {
        // Filled in by the timer callback while the menu is open.
        QStringList offered;
        // The click on the recent button does not return while the menu is open, so a zero timer
        // reads the menu's entries and presses the key from inside it.
        QTimer::singleShot(0, [&] {
            QWidget* menu = QApplication::activePopupWidget();
            if (!menu) qFatal("the recent designs are not offered");
            for (QAction* a : menu->actions()) offered << a->text();
            // The key picks the entry by its "&1"/"&2" mnemonic.
            QTest::keyClick(menu, key);
        });
        QTest::mouseClick(control<QWidget>(main, "MainRecentBtn"), Qt::LeftButton);
        return offered;
    };
    const QString a = QDir::toNativeSeparators(dir.filePath("A.vfd"));
    const QString b = QDir::toNativeSeparators(dir.filePath("B.vfd"));
    // Picking 2 loads "A", the older save.
    QCOMPARE(pick(Qt::Key_2), (QStringList{"&1  " + b, "&2  " + a}));
    QCOMPARE(app.context.project().iconTable[0].nameText(), std::string("A"));
    QCOMPARE(main->statusLine()->message(), QStringLiteral("Loaded ") + a);

    // A design that is gone is told once and leaves the list.
    QVERIFY(QFile::remove(dir.filePath("B.vfd")));
    // Trace: after loading "A" the order is A, B; "B" is deleted, picking 2 fails with one message
    // and drops "B".
    QCOMPARE(pick(Qt::Key_2), (QStringList{"&1  " + a, "&2  " + b}));
    QCOMPARE(app.dialogs.texts("message").size(), 1);
    QCOMPARE(app.context.project().iconTable[0].nameText(), std::string("A"));
    // Settings keep the paths as given, without native separators.
    QCOMPARE(app.context.settings->recentDesigns(), QStringList{dir.filePath("A.vfd")});
}

void MainFormTest::linkStateShowsThatNothingWasSent() {
    SerialLink link;
    // A plain SerialLink with no port open, passed in both link arguments.
    AppFixture app(false, &link, &link);
    TMainForm* main = app.windows->mainForm.get();
    QCOMPARE(main->linkState()->message(), QStringLiteral("No port open"));
    // "Turn All On" with no port: no box, and the state says so.
    TVFDForm* panel = app.windows->vfdForm.get();
    panel->show();
    QTest::mouseClick(button(panel, "Button4"), Qt::LeftButton);
    // Retries for a while, so the state text may update some time after the click.
    QTRY_COMPARE(main->linkState()->message(),
                 QStringLiteral("No port open; nothing sent (6 bytes)"));
    // Sending with no port shows no dialog.
    QVERIFY(app.dialogs.shown.empty());
}

LUMADEX_QTEST_MAIN(MainFormTest);
#include "main_form_test.moc"
