// "Make Data File ": the question, where the headers go, and the messages.
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "core/firmware/header_generator.h"
#include "support/app_fixture.h"
#include "support/find_control.h"
#include "support/qt_test_main.h"

namespace {

// The exact question shown before any file is written.
const QString kQuestion = QStringLiteral("Do you want to make vfd_cus.h and vfd_func.h?");
// The success message ends with the target folder, in native separators.
const QString kUpdated =
    QStringLiteral("vfd_cus.h and vfd_func.h have been updated in the directory of ");

// Stops the whole run if the button is missing, so no test goes on with a null pointer.
void clickMake(AppFixture& app) {
    auto* b = control<QPushButton>(app.windows->mainForm.get(), QStringLiteral("MainMakeBtn"));
    if (!b) qFatal("no MainMakeBtn");
    QTest::mouseClick(b, Qt::LeftButton);
}

// Returns an empty array when the file cannot be opened, so a missing file fails the comparison
// instead of crashing.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Makes the process's current folder another one for the length of a test.
class CurrentFolder {
public:
    // The previous folder is restored in the destructor, so a test that returns early from a
    // failed check still puts it back.
    explicit CurrentFolder(const QString& path) : old_(QDir::currentPath()) {
        QDir::setCurrent(path);
    }
    ~CurrentFolder() { QDir::setCurrent(old_); }

private:
    QString old_;
};

}  // namespace

class MakeDataFileTest : public QObject {
    Q_OBJECT
private slots:
    void noWritesNothing();
    void intoTheCurrentFolderBeforeAnySave();
    void besideTheProjectFileLastSaved();
    void aFileThatCannotBeMadeIsReported();
    void upperCasingIsAStepOfItsOwn();
};

void MakeDataFileTest::noWritesNothing() {
    QTemporaryDir dir;
    CurrentFolder here(dir.path());
    AppFixture app;
    const lumadex::Project before = app.context.project();
    // No to the question: the only dialog shown, no file written, project unchanged.
    app.dialogs.yesNo.push_back(false);
    clickMake(app);
    QCOMPARE(app.dialogs.texts("question"), QStringList{kQuestion});
    QCOMPARE(app.dialogs.shown.size(), std::size_t{1});
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    QVERIFY(app.context.project() == before);
}

void MakeDataFileTest::intoTheCurrentFolderBeforeAnySave() {
    QTemporaryDir dir;
    CurrentFolder here(dir.path());
    AppFixture app;
    lumadex::Project expected = app.context.project();
    // The expected headers come from a copy of the project taken before the click.
    const lumadex::GeneratedHeaders headers = lumadex::HeaderGenerator::generate(expected);

    app.dialogs.yesNo.push_back(true);
    clickMake(app);
    QCOMPARE(app.dialogs.texts("question"), QStringList{kQuestion});
    QCOMPARE(app.dialogs.texts("message"),
             QStringList{kUpdated + QDir::toNativeSeparators(QDir::currentPath())});
    QCOMPARE(readFile(dir.filePath("vfd_cus.h")), QByteArray::fromStdString(headers.vfdCus));
    QCOMPARE(readFile(dir.filePath("vfd_func.h")), QByteArray::fromStdString(headers.vfdFunc));
    // The text names are now those of the headers, and the design counts as changed.
    QCOMPARE(QString::fromStdString(app.context.project().textTable[22].nameText()),
             QStringLiteral("PBC_PLAY"));
    QVERIFY(app.windows->mainForm->designChanged());
}

void MakeDataFileTest::besideTheProjectFileLastSaved() {
    QTemporaryDir elsewhere, projectDir;
    CurrentFolder here(elsewhere.path());
    AppFixture app;
    app.dialogs.fileNames.push_back(projectDir.filePath(QStringLiteral("panel.vfd")));
    QTest::mouseClick(
        control<QPushButton>(app.windows->mainForm.get(), QStringLiteral("MainSaveBtn")),
        Qt::LeftButton);
    // The save makes the project folder the folder of panel.vfd, even though the process's current
    // folder is elsewhere.
    QCOMPARE(app.windows->mainForm->projectFolder(), QDir(projectDir.path()).absolutePath());

    app.dialogs.yesNo.push_back(true);
    clickMake(app);
    QCOMPARE(app.dialogs.texts("message").value(0),
             kUpdated + QDir::toNativeSeparators(app.windows->mainForm->projectFolder()));
    QVERIFY(QFile::exists(projectDir.filePath(QStringLiteral("vfd_cus.h"))));
    QVERIFY(QFile::exists(projectDir.filePath(QStringLiteral("vfd_func.h"))));
    // Nothing is written into the current folder once a project folder is known.
    QVERIFY(QDir(elsewhere.path()).entryList(QDir::Files).isEmpty());
}

void MakeDataFileTest::aFileThatCannotBeMadeIsReported() {
    QTemporaryDir dir;
    CurrentFolder here(dir.path());
    // A folder named vfd_func.h: the second file cannot be made.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("vfd_func.h/inside")));
    AppFixture app;
    const lumadex::Project before = app.context.project();
    // The message, the file and why; then the offer of another folder,
    // declined here.
    app.dialogs.yesNo = {true, false};
    // Yes to the make, then No to the offer of another folder.
    clickMake(app);
    QCOMPARE(
        app.dialogs.texts("question"),
        (QStringList{kQuestion, QStringLiteral("make file error!\nCannot write \"%1/vfd_func.h\": "
                                               "it is a folder\n\nChoose another folder for "
                                               "this design's headers?")
                                    .arg(QDir::currentPath())}));
    // No success message and no folder dialog after the declined offer.
    QVERIFY(app.dialogs.texts("message").isEmpty());
    QVERIFY(app.dialogs.texts("folder").isEmpty());
    // A failed make leaves the text names unchanged.
    QVERIFY(app.context.project() == before);

    // The folder is gone: the first file cannot be made either.
    QTemporaryDir gone;
    const QString path = gone.path();
    {
        // Enters the folder first, then deletes it while it is current.
        CurrentFolder there(path);
        gone.remove();
        // Clears the earlier dialogs, so question index 1 is this run's failure.
        app.dialogs.shown.clear();
        app.dialogs.yesNo = {true, false};
        clickMake(app);
        // The process's current folder is gone, so the system cannot name it.
        const QString failure = app.dialogs.texts("question").value(1);
        QVERIFY2(failure.startsWith(QStringLiteral("make file error!\nCannot write \"")) &&
                     failure.endsWith(QStringLiteral("vfd_cus.h\": No such file or directory\n\n"
                                                     "Choose another folder for this design's "
                                                     "headers?")),
                 qPrintable(failure));
        QVERIFY(app.dialogs.texts("message").isEmpty());
    }
}

void MakeDataFileTest::upperCasingIsAStepOfItsOwn() {
    QTemporaryDir dir;
    CurrentFolder here(dir.path());
    AppFixture app;
    app.dialogs.yesNo.push_back(true);
    clickMake(app);
    // The upper-casing is a single undo command with its own text.
    QCOMPARE(app.context.undoStack.count(), 1);
    QCOMPARE(app.context.undoStack.undoText(), QStringLiteral("Upper-case text names"));
    app.context.undoStack.undo();
    QCOMPARE(app.context.project().textTable[22].nameText(), std::string("pbc_play"));
    // Undoing it returns to the clean state.
    QVERIFY(!app.windows->mainForm->designChanged());

    // When the files cannot be made, the step leaves no trace: nothing to
    // undo or redo.
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("vfd_func.h"))));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("vfd_func.h/inside")));
    AppFixture failing;
    failing.dialogs.yesNo = {true, false};
    clickMake(failing);
    QVERIFY(failing.dialogs.texts("question")
                .value(1)
                .startsWith(QStringLiteral("make file error!\n")));
    // The failed make pushed nothing onto the undo stack and left the names in lower case.
    QCOMPARE(failing.context.undoStack.count(), 0);
    QCOMPARE(failing.context.project().textTable[22].nameText(), std::string("pbc_play"));
}

LUMADEX_QTEST_MAIN(MakeDataFileTest);
#include "make_data_file_test.moc"
