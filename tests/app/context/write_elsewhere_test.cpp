// Files that cannot be written where the user asked: the headers of "Make
// Data File " and the key files of both key windows say which file and why,
// and may go into another folder instead. The folders that refuse here are
// paths under a regular file, which refuse root as well.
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

// The texts the program shows, as the dialogs fixture records them; kUpdated is followed by the
// folder the headers went to.
const QString kMakeQuestion = QStringLiteral("Do you want to make vfd_cus.h and vfd_func.h?");
const QString kUpdated =
    QStringLiteral("vfd_cus.h and vfd_func.h have been updated in the directory of ");
const QString kHeadersOffer = QStringLiteral("Choose another folder for this design's headers?");

void click(QWidget* window, const char* name) {
    QTest::mouseClick(control<QPushButton>(window, QString::fromLatin1(name)), Qt::LeftButton);
}

// An empty array when the file cannot be opened, so a comparison fails instead of reading from a
// missing file.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Turns a folder into a regular file of the same name: nothing can be
// written below it any more, whoever tries.
void blockFolder(const QString& path) {
    // removeRecursively also succeeds when nothing is there, so a folder that never existed can be
    // blocked as well.
    QVERIFY(QDir(path).removeRecursively());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

// The failure text the program shows, with the system's reason (here always "Not a directory").
QString cannotWrite(const QString& file, const char* reason) {
    return QStringLiteral("Cannot write \"%1\": %2").arg(file, QString::fromLatin1(reason));
}

}  // namespace

// app.dialogs plays the user: it supplies the answers, file names and folders set before each
// click and records the texts it was shown, sorted by kind.
class WriteElsewhereTest : public QObject {
    Q_OBJECT
private slots:
    void headersGoToAnotherFolderUntilTheNextLoad();
    void headersNotWrittenAnywhereLeaveTheDesignAsItWas();
    void keyFilesGoToAnotherFolder_data();
    void keyFilesGoToAnotherFolder();
};

// Saving to panel/panel.vfd makes panel the folder the headers go to; it is blocked only
// afterwards, so the save itself works.
void WriteElsewhereTest::headersGoToAnotherFolderUntilTheNextLoad() {
    QTemporaryDir dir;
    const QString panel = dir.filePath("panel");
    const QString chosen = dir.filePath("headers");
    QVERIFY(QDir(dir.path()).mkpath("panel"));
    QVERIFY(QDir(dir.path()).mkpath("headers"));
    AppFixture app;
    TMainForm* main = app.windows->mainForm.get();
    app.dialogs.fileNames.push_back(dir.filePath("panel/panel.vfd"));
    click(main, "MainSaveBtn");
    blockFolder(panel);

    // The first yes answers the make question and the second takes up the offer of another folder.
    app.dialogs.yesNo = {true, true};
    app.dialogs.folders = {chosen};
    click(main, "MainMakeBtn");
    QCOMPARE(app.dialogs.texts("question"),
             (QStringList{kMakeQuestion, "make file error!\n" +
                                             cannotWrite(panel + "/vfd_cus.h", "Not a directory") +
                                             "\n\n" + kHeadersOffer}));
    QCOMPARE(app.dialogs.texts("folder"), QStringList{"Folder for this design's headers"});
    // The folder dialog opens at the folder that failed.
    QCOMPARE(app.dialogs.folderStarts, QStringList{panel});
    QCOMPARE(app.dialogs.texts("message"), QStringList{kUpdated + chosen});
    // The expected contents come from the same generator and the same project, so the test checks
    // where the files went, not how they are made.
    const lumadex::GeneratedHeaders headers =
        lumadex::HeaderGenerator::generate(app.context.project());
    QCOMPARE(readFile(chosen + "/vfd_cus.h"), QByteArray::fromStdString(headers.vfdCus));
    QCOMPARE(readFile(chosen + "/vfd_func.h"), QByteArray::fromStdString(headers.vfdFunc));

    // The design's headers keep going there, without a question.
    QVERIFY(QFile::remove(chosen + "/vfd_cus.h"));
    // Cleared so that the texts checked next come only from the following click.
    app.dialogs.shown.clear();
    // One yes is enough now: the chosen folder is used without a failure or an offer.
    app.dialogs.yesNo = {true};
    click(main, "MainMakeBtn");
    QCOMPARE(app.dialogs.texts("question"), QStringList{kMakeQuestion});
    QCOMPARE(app.dialogs.texts("message"), QStringList{kUpdated + chosen});
    QVERIFY(QFile::exists(chosen + "/vfd_cus.h"));

    // When the chosen folder fails too, the offer comes again.
    blockFolder(chosen);
    // A third folder, for when the chosen one refuses as well.
    const QString second = dir.filePath("second");
    QVERIFY(QDir(dir.path()).mkpath("second"));
    app.dialogs.shown.clear();
    app.dialogs.yesNo = {true, true};
    app.dialogs.folders = {second};
    click(main, "MainMakeBtn");
    // value(1) is the second question; its error now names the chosen folder, not panel.
    QCOMPARE(app.dialogs.texts("question").value(1),
             "make file error!\n" + cannotWrite(chosen + "/vfd_cus.h", "Not a directory") + "\n\n" +
                 kHeadersOffer);
    QCOMPARE(app.dialogs.texts("message"), QStringList{kUpdated + second});

    // A load ends the choice: the headers go beside the loaded file.
    const QString loaded = dir.filePath("loaded");
    QVERIFY(QDir(dir.path()).mkpath("loaded"));
    // Two names: the first is for the save and the second for the load.
    app.dialogs.fileNames = {loaded + "/other.vfd", loaded + "/other.vfd"};
    click(main, "MainSaveBtn");
    click(main, "MainLoadBtn");
    app.dialogs.shown.clear();
    app.dialogs.yesNo = {true};
    click(main, "MainMakeBtn");
    // The headers go beside the loaded file, so the earlier choice of folder no longer applies.
    QCOMPARE(app.dialogs.texts("message"), QStringList{kUpdated + loaded});
    QVERIFY(QFile::exists(loaded + "/vfd_func.h"));
}

void WriteElsewhereTest::headersNotWrittenAnywhereLeaveTheDesignAsItWas() {
    QTemporaryDir dir;
    const QString panel = dir.filePath("panel");
    QVERIFY(QDir(dir.path()).mkpath("panel"));
    AppFixture app;
    TMainForm* main = app.windows->mainForm.get();
    app.dialogs.fileNames.push_back(panel + "/panel.vfd");
    click(main, "MainSaveBtn");
    blockFolder(panel);
    // A copy of the design before any make, to compare with after each attempt.
    const lumadex::Project before = app.context.project();

    // Declined, or the folder dialog cancelled: nothing written, no message
    // after the failure, and the text names as they were, with no step.
    for (const bool yes : {false, true}) {
        app.dialogs.shown.clear();
        // The make question is always accepted; yes decides the offer. With yes the folder dialog
        // opens, but no folder is supplied, so it ends without one.
        app.dialogs.yesNo = {true, yes};
        click(main, "MainMakeBtn");
        QCOMPARE(app.dialogs.texts("question").size(), 2);
        QCOMPARE(app.dialogs.texts("folder").size(), yes ? 1 : 0);
        QVERIFY(app.dialogs.texts("message").isEmpty());
        QVERIFY(app.context.project() == before);
        // No undo step either: the failed make changed nothing in the design.
        QCOMPARE(app.context.undoStack.count(), 0);
    }
    // Only panel, now a regular file, is left in the temporary folder: nothing was written
    // anywhere else.
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{"panel"});
}

// One row per key window: which window to use, its make button, the offer and folder caption it
// shows, and the text the written file must begin with.
void WriteElsewhereTest::keyFilesGoToAnotherFolder_data() {
    QTest::addColumn<bool>("ir");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("offer");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QByteArray>("starts");
    QTest::newRow("Make Key File")
        << false << "VMakeBtn"
        << "Choose another folder for the key file?"
        << "Folder for the key file" << QByteArray("#define VFD_KEY_TBL_SIZE");
    QTest::newRow("Make IR File") << true << "IRMakeFileBtn"
                                  << "Choose another folder for the IR file?"
                                  << "Folder for the IR file"
                                  << QByteArray("#define IR_CUSTOM_CODE");
}

void WriteElsewhereTest::keyFilesGoToAnotherFolder() {
    QFETCH(bool, ir);
    QFETCH(QString, button);
    QFETCH(QString, offer);
    QFETCH(QString, caption);
    QFETCH(QByteArray, starts);
    QTemporaryDir dir;
    const QString blocked = dir.filePath("blocked");
    const QString chosen = dir.filePath("chosen");
    QVERIFY(QDir(dir.path()).mkpath("chosen"));
    // blocked is a regular file before the window tries to write below it.
    blockFolder(blocked);
    AppFixture app;
    // Both sides are cast to QWidget* because the two forms have different types and the
    // conditional needs one.
    QWidget* window = ir ? static_cast<QWidget*>(app.windows->irKeyForm.get())
                         : static_cast<QWidget*>(app.windows->vfdKeyForm.get());

    // Declined: nothing more happens.
    app.dialogs.fileNames = {blocked + "/keys.h"};
    // The offer is declined, so no folder dialog follows the question.
    app.dialogs.yesNo = {false};
    click(window, button.toLatin1().constData());
    const QString failure = cannotWrite(blocked + "/keys.h", "Not a directory");
    QCOMPARE(app.dialogs.texts("question"), QStringList{failure + "\n\n" + offer});
    QVERIFY(app.dialogs.texts("folder").isEmpty());

    // Accepted: the same name in the chosen folder.
    app.dialogs.shown.clear();
    // The file name is set again for the second click.
    app.dialogs.fileNames = {blocked + "/keys.h"};
    app.dialogs.yesNo = {true};
    app.dialogs.folders = {chosen};
    click(window, button.toLatin1().constData());
    QCOMPARE(app.dialogs.texts("question"), QStringList{failure + "\n\n" + offer});
    QCOMPARE(app.dialogs.texts("folder"), QStringList{caption});
    // As with the headers, the folder dialog starts at the folder that refused.
    QCOMPARE(app.dialogs.folderStarts.last(), blocked);
    QVERIFY(readFile(chosen + "/keys.h").startsWith(starts));
    // A write that works in the other folder shows no message afterwards.
    QVERIFY(app.dialogs.texts("message").isEmpty());
}

LUMADEX_QTEST_MAIN(WriteElsewhereTest);
#include "write_elsewhere_test.moc"
