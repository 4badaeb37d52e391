// "Load from File": the question before unsaved changes are replaced, and a
// load that replaces the whole design, so that the program writes for a
// file exactly what the command line writes for it.
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "app/context/dialogs.h"
#include "core/model/project_file.h"
#include "support/app_fixture.h"
#include "support/cli_runner.h"
#include "support/find_control.h"
#include "support/full_project.h"
#include "support/qt_test_main.h"
#include "support/temp_dir.h"

namespace {

const QString kSaveFirst = QStringLiteral("Save the changes to the current design first?");

void click(QWidget* window, const char* name) {
    QTest::mouseClick(control<QPushButton>(window, QString::fromLatin1(name)), Qt::LeftButton);
}

// Writes a design file and returns its path.
QString designFile(const QTemporaryDir& dir, const char* name, const lumadex::Project& p) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    if (!lumadex::saveProjectFile(path.toStdString(), p)) qFatal("cannot write %s", name);
    return path;
}

// A design that differs from the start-up one in a way every window shows.
lumadex::Project otherDesign() {
    lumadex::Project p;
    p.iconTable[0].setName("OTHER");
    return p;
}

// The message box's own buttons, as the real boxes show them; only the file
// dialogs answer from a script.
class RealBoxes : public QtDialogs {
public:
    QString openFileName(const QString&, const QString&) override {
        kinds << "open";
        return takeFile();
    }
    QString saveFileName(const QString&, const QString&) override {
        kinds << "save";
        return takeFile();
    }
    QStringList files;
    QStringList kinds;

private:
    QString takeFile() { return files.isEmpty() ? QString() : files.takeFirst(); }
};

// Clicks a button of the question box as soon as it is up, and notes the
// box's text.
void clickInBoxWhenShown(QMessageBox::StandardButton which, QString* text) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, which, text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        *text = box->text();
        QTest::mouseClick(box->button(which), Qt::LeftButton);
    });
    timer->start();
}

}  // namespace

class LoadDesignTest : public QObject {
    Q_OBJECT
private slots:
    void unsavedChangesAreSavedOrGivenUpFirst();
    void theQuestionAnsweredWithRealClicks();
    void aDesignLoadedAfterAnotherIsWrittenAsTheCommandLineWritesIt();
};

void LoadDesignTest::unsavedChangesAreSavedOrGivenUpFirst() {
    QTemporaryDir dir;
    const QString theirs = designFile(dir, "theirs.vfd", otherDesign());
    using Answer = Dialogs::Answer;
    struct Case {
        const char* name;
        bool edited;
        std::deque<Answer> answers;
        QStringList fileNames;  // the save dialog's, then the open dialog's
        QStringList shown;      // the kinds of boxes and dialogs, in order
        bool loaded;
        bool savedMine;
    };
    const QString mine = dir.filePath("mine.vfd");
    const QString nowhere = dir.filePath("missing-folder/mine.vfd");
    const Case cases[] = {
        {"unchanged: no question", false, {}, {theirs}, {"open"}, true, false},
        {"Cancel stops", true, {Answer::Cancel}, {theirs}, {"questionWithCancel"}, false, false},
        {"No gives the changes up",
         true,
         {Answer::No},
         {theirs},
         {"questionWithCancel", "open"},
         true,
         false},
        {"Yes, save cancelled",
         true,
         {Answer::Yes},
         {QString(), theirs},
         {"questionWithCancel", "save"},
         false,
         false},
        {"Yes, save failed",
         true,
         {Answer::Yes},
         {nowhere, theirs},
         {"questionWithCancel", "save", "message"},
         false,
         false},
        {"Yes, saved",
         true,
         {Answer::Yes},
         {mine, theirs},
         {"questionWithCancel", "save", "open"},
         true,
         true},
    };
    for (const Case& c : cases) {
        QFile::remove(mine);
        AppFixture app;
        if (c.edited) app.arrange([](lumadex::Project& p) { p.textTable[0].setName("mine"); });
        const lumadex::Project before = app.context.project();
        app.dialogs.yesNoCancel = c.answers;
        app.dialogs.fileNames.assign(c.fileNames.begin(), c.fileNames.end());
        click(app.windows->mainForm.get(), "MainLoadBtn");

        QStringList shown;
        for (const auto& s : app.dialogs.shown) shown << s.kind;
        QVERIFY2(shown == c.shown, c.name);
        if (c.edited) QCOMPARE(app.dialogs.texts("questionWithCancel"), QStringList{kSaveFirst});
        QVERIFY2((app.context.project() == otherDesign()) == c.loaded, c.name);
        // What was not loaded is still there, with its unsaved changes.
        if (!c.loaded) {
            QVERIFY2(app.context.project() == before, c.name);
            QVERIFY2(app.windows->mainForm->designChanged(), c.name);
        }
        lumadex::Project saved;
        QVERIFY2(bool(lumadex::loadProjectFile(mine.toStdString(), saved)) == c.savedMine, c.name);
        if (c.savedMine) QVERIFY(saved == before);
    }
}

void LoadDesignTest::theQuestionAnsweredWithRealClicks() {
    QTemporaryDir dir;
    const QString theirs = designFile(dir, "theirs.vfd", otherDesign());
    const QString mine = dir.filePath("mine.vfd");
    AppFixture app;
    RealBoxes boxes;
    app.context.dialogs = &boxes;
    TMainForm* main = app.windows->mainForm.get();
    boxes.setParent(main);
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    app.arrange([](lumadex::Project& p) { p.textTable[0].setName("mine"); });
    const lumadex::Project edited = app.context.project();

    // Cancel: no file dialog, the design as it was.
    QString asked;
    boxes.files = {theirs};
    clickInBoxWhenShown(QMessageBox::Cancel, &asked);
    click(main, "MainLoadBtn");
    QCOMPARE(asked, kSaveFirst);
    QCOMPARE(boxes.kinds, QStringList());
    QVERIFY(app.context.project() == edited);

    // Yes: the design is saved, then the other one loaded.
    asked.clear();
    boxes.files = {mine, theirs};
    clickInBoxWhenShown(QMessageBox::Yes, &asked);
    click(main, "MainLoadBtn");
    QCOMPARE(asked, kSaveFirst);
    QCOMPARE(boxes.kinds, (QStringList{"save", "open"}));
    QVERIFY(app.context.project() == otherDesign());
    lumadex::Project saved;
    QVERIFY(lumadex::loadProjectFile(mine.toStdString(), saved));
    QVERIFY(saved == edited);

    // No: the changes are given up.
    app.arrange([](lumadex::Project& p) { p.textTable[1].setName("gone"); });
    asked.clear();
    boxes.kinds.clear();
    boxes.files = {mine};
    clickInBoxWhenShown(QMessageBox::No, &asked);
    click(main, "MainLoadBtn");
    QCOMPARE(asked, kSaveFirst);
    QCOMPARE(boxes.kinds, QStringList{"open"});
    QVERIFY(app.context.project() == edited);
    QVERIFY(!main->designChanged());
}

// Design A fills the key name and direct-cross tables; design B carries
// neither block. Loaded after A, B must leave nothing of A behind: every
// file the program writes for it is the command line's for B's file.
void LoadDesignTest::aDesignLoadedAfterAnotherIsWrittenAsTheCommandLineWritesIt() {
    QTemporaryDir dir;
    const QString a = designFile(dir, "a.vfd", lumadex::test::fullProject());
    lumadex::Project b;
    b.vfdKeyTable[5] = 0x12;  // IR_PLAY
    b.irKeyTable[3] = 0x13;
    b.header.irSysCode1 = 0x45;
    const QString bFile = designFile(dir, "b.vfd", b);
    QCOMPARE(QFileInfo(bFile).size(), 11562);  // neither optional block

    AppFixture app;
    TMainForm* main = app.windows->mainForm.get();
    app.dialogs.fileNames = {a, bFile};
    click(main, "MainLoadBtn");
    QCOMPARE(app.context.project().header.keyNamesEdited, 1);
    click(main, "MainLoadBtn");
    QVERIFY(app.dialogs.texts("message").isEmpty());
    QVERIFY(app.dialogs.texts("questionWithCancel").isEmpty());  // A was loaded, not changed

    // The program's files for B: the design in both forms, the headers (they
    // go beside the design, saved last into "program"), both key files.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("program")));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("cli")));
    const auto mine = [&](const char* name) { return dir.filePath("program/" + QString(name)); };
    app.dialogs.fileNames = {mine("b.vfd"), mine("b.json"), mine("keys.h"), mine("ir.txt")};
    click(main, "MainSaveBtn");
    click(main, "MainSaveBtn");
    click(app.windows->vfdKeyForm.get(), "VMakeBtn");
    click(app.windows->irKeyForm.get(), "IRMakeFileBtn");
    app.dialogs.yesNo = {true};
    click(main, "MainMakeBtn");
    QCOMPARE(app.dialogs.texts("message").size(), 1);  // "... have been updated ..."

    // The command line's for B's file.
    using lumadex::test::runCli;
    const std::string here = dir.path().toStdString();
    const std::vector<std::vector<std::string>> commands = {
        {"export", "b.vfd", "-o", "cli/b.json"}, {"import", "cli/b.json", "-o", "cli/b.vfd"},
        {"headers", "b.vfd", "-o", "cli"},       {"keyfile", "b.vfd", "-o", "cli/keys.h"},
        {"irfile", "b.vfd", "-o", "cli/ir.txt"},
    };
    for (const auto& args : commands) {
        const lumadex::test::CliResult r = runCli(args, {}, here);
        QVERIFY2(r.exitCode == 0, r.err.c_str());
    }
    const std::filesystem::path root = here;
    using lumadex::test::readFile;
    const struct {
        std::filesystem::path program, cli;
    } pairs[] = {
        {root / "program/b.vfd", root / "cli/b.vfd"},
        {root / "program/b.json", root / "cli/b.json"},
        {root / "program/vfd_cus.h", root / "cli/vfd_cus.h"},
        {root / "program/vfd_func.h", root / "cli/vfd_func.h"},
        {root / "program/keys.h", root / "cli/keys.h"},
        {root / "program/ir.txt", root / "cli/ir.txt"},
    };
    for (const auto& p : pairs) {
        const std::string program = readFile(p.program);
        QVERIFY2(!program.empty(), p.program.c_str());
        QVERIFY2(program == readFile(p.cli), p.program.c_str());
    }
    // Nothing of A: B's own key names and no direct-cross table.
    QCOMPARE(readFile(root / "program/b.vfd").size(), std::size_t{11562});
    QVERIFY(readFile(root / "program/vfd_cus.h").find("#define DIRECT_CROSS_TABLE") ==
            std::string::npos);
    QVERIFY(readFile(root / "program/keys.h").find("IR_KEY") == std::string::npos);
    QVERIFY(readFile(root / "program/keys.h").find("IR_PLAY") != std::string::npos);
}

LUMADEX_QTEST_MAIN(LoadDesignTest);
#include "load_design_test.moc"
