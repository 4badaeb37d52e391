// What the program remembers, read back from a settings file a user may
// have edited or damaged: every value that does not fit counts as never set.
#include "app/context/app_settings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "support/qt_test_main.h"

// dir_ holds every settings file the tests write, one file per case; QTemporaryDir removes the
// folder and all of it when the test object goes.
class AppSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void whatOneRunKeepsTheNextReads();
    void valuesThatDoNotFitCountAsNeverSet();
    void withoutAFileARunStillRemembers();
    void aFileThatCannotBeWrittenIsToldOnce();

private:
    QTemporaryDir dir_;
};

// The first AppSettings lives in its own block, so it is destroyed before the second reads the
// same file; the test counts on everything set here being on disk by the end of that block.
void AppSettingsTest::whatOneRunKeepsTheNextReads() {
    const QString file = dir_.filePath("kept.conf");
    const QString designs = dir_.filePath("designs");
    QVERIFY(QDir().mkpath(designs));
    {
        AppSettings s(file);
        // The spaces around the name check trimming: the port reads back as "/dev/ttyUSB1".
        s.setLastPort(QStringLiteral(" /dev/ttyUSB1 "));
        // Twelve ports, more than the list keeps; typing /dev/pts/5 again must move it to the
        // front rather than add it twice.
        for (int i = 0; i < 12; ++i) s.addTypedPort(QStringLiteral("/dev/pts/%1").arg(i));
        s.addTypedPort(QStringLiteral("/dev/pts/5"));
        // Designs is given a file inside the folder and KeyFiles the folder itself; both read back
        // as the same folder.
        s.setFolderOf(AppSettings::Folder::Designs, designs + QStringLiteral("/front.vfd"));
        s.setFolderOf(AppSettings::Folder::KeyFiles, designs);
        s.addRecentDesign(designs + QStringLiteral("/a.vfd"));
        // A comma inside a file name must not split the entry, and adding a.vfd again moves it to
        // the front without a duplicate.
        s.addRecentDesign(designs + QStringLiteral("/b, with a comma.vfd"));
        s.addRecentDesign(designs + QStringLiteral("/a.vfd"));
        s.setWindowGeometry(QStringLiteral("MainForm"), QByteArray("\x01\xd9\xd0\xcb", 4));
        s.setReconnect(false);
    }
    AppSettings s(file);
    QCOMPARE(s.problem(), QString());
    QCOMPARE(s.lastPort(), QStringLiteral("/dev/ttyUSB1"));
    // The ten typed last, the one typed again first.
    QStringList typed{QStringLiteral("/dev/pts/5")};
    // With a limit of ten the expected list is traced as 5, then 11 down to 6, then 4, 3, 2:
    // counting down from 11 and skipping 5 until the list is full.
    for (int i = 11; typed.size() < AppSettings::kTypedPortLimit; --i)
        if (i != 5) typed << QStringLiteral("/dev/pts/%1").arg(i);
    QCOMPARE(s.typedPorts(), typed);
    QCOMPARE(s.folder(AppSettings::Folder::Designs), designs);
    QCOMPARE(s.folder(AppSettings::Folder::KeyFiles), designs);
    // A folder never set reads empty.
    QCOMPARE(s.folder(AppSettings::Folder::Headers), QString());
    QCOMPARE(s.recentDesigns(), (QStringList{designs + QStringLiteral("/a.vfd"),
                                             designs + QStringLiteral("/b, with a comma.vfd")}));
    QCOMPARE(s.windowGeometry(QStringLiteral("MainForm")), QByteArray("\x01\xd9\xd0\xcb", 4));
    QVERIFY(!s.reconnect());
    // The "/./" spelling still removes a.vfd: the paths match after cleaning.
    s.removeRecentDesign(designs + QStringLiteral("/./a.vfd"));
    QCOMPARE(s.recentDesigns(), QStringList{designs + QStringLiteral("/b, with a comma.vfd")});
}

// Each case writes one damaged file, reads it with a fresh AppSettings and checks only the value
// it broke.
void AppSettingsTest::valuesThatDoNotFitCountAsNeverSet() {
    struct Case {
        const char* line;
        void (*check)(const AppSettings&);
    };
    // In order: a serialized value of another kind, control characters in a port, a comma list
    // where one port belongs, bytes where a list belongs, a single port for the list (kept as a
    // one-item list), a truth value that parses as neither (reconnect keeps its default, on) and
    // one that does, a folder that does not exist, a relative folder, a geometry that is not one,
    // a recent list with bad entries, and text that is not a settings file at all.
    const Case cases[] = {
        {"[link]\nlastPort=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x01x)",
         [](const AppSettings& s) { QCOMPARE(s.lastPort(), QString()); }},
        {"[link]\nlastPort=\"/dev/tty\\n\\x1b[2J\"",
         [](const AppSettings& s) { QCOMPARE(s.lastPort(), QString()); }},
        {"[link]\nlastPort=/dev/ttyUSB0, /dev/ttyUSB1",
         [](const AppSettings& s) { QCOMPARE(s.lastPort(), QString()); }},
        {"[link]\ntypedPorts=@ByteArray(\\x1\\x2)",
         [](const AppSettings& s) { QCOMPARE(s.typedPorts(), QStringList()); }},
        {"[link]\ntypedPorts=/dev/ttyS4",
         [](const AppSettings& s) { QCOMPARE(s.typedPorts(), QStringList{"/dev/ttyS4"}); }},
        {"[link]\nreconnect=perhaps", [](const AppSettings& s) { QVERIFY(s.reconnect()); }},
        {"[link]\nreconnect=0", [](const AppSettings& s) { QVERIFY(!s.reconnect()); }},
        {"[folders]\ndesigns=/no/such/folder",
         [](const AppSettings& s) { QCOMPARE(s.folder(AppSettings::Folder::Designs), QString()); }},
        {"[folders]\nheaders=relative/folder",
         [](const AppSettings& s) { QCOMPARE(s.folder(AppSettings::Folder::Headers), QString()); }},
        {"[windows]\nMainForm=not a place",
         [](const AppSettings& s) {
             QVERIFY(s.windowGeometry(QStringLiteral("MainForm")).isEmpty());
         }},
        {"[designs]\nrecent=relative.vfd, , /designs/x/../front.vfd, 7",
         [](const AppSettings& s) {
             // "relative.vfd", the empty entry and "7" are dropped, and "/designs/x/../front.vfd"
             // is kept in its cleaned form.
             QCOMPARE(s.recentDesigns(), QStringList{"/designs/front.vfd"});
         }},
        {"\x01\x02\xff[[[\n=\n[link\nlastPort",
         [](const AppSettings& s) { QCOMPARE(s.lastPort(), QString()); }},
    };
    int n = 0;
    for (const Case& c : cases) {
        // n gives each case a file of its own, so no case reads what an earlier one wrote.
        const QString file = dir_.filePath(QStringLiteral("damaged-%1.conf").arg(n++));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(c.line);
        f.write("\n");
        f.close();
        AppSettings s(file);
        c.check(s);
        // A failed QCOMPARE leaves only the lambda and does not say which case it was, so the case
        // text is printed here.
        if (QTest::currentTestFailed()) qWarning("the case was: %s", c.line);
    }
}

// With no file name, the values set during the run are still read back from memory, and reconnect
// starts on.
void AppSettingsTest::withoutAFileARunStillRemembers() {
    AppSettings s;
    QCOMPARE(s.fileName(), QString());
    s.setLastPort(QStringLiteral("/dev/ttyACM0"));
    s.addRecentDesign(QStringLiteral("/designs/front.vfd"));
    QCOMPARE(s.lastPort(), QStringLiteral("/dev/ttyACM0"));
    QCOMPARE(s.recentDesigns(), QStringList{"/designs/front.vfd"});
    QVERIFY(s.reconnect());
}

void AppSettingsTest::aFileThatCannotBeWrittenIsToldOnce() {
    // A folder where the file belongs, which no user can read or write as a
    // file.
    const QString file = dir_.filePath("taken.conf");
    // mkpath creates a folder named taken.conf, so the settings file cannot be opened as a file.
    QVERIFY(QDir().mkpath(file));
    AppSettings s(file);
    const QString told = QStringLiteral(
                             "The settings file %1 cannot be read or written; the "
                             "program goes on without what it would remember.")
                             .arg(QDir::toNativeSeparators(file));
    QCOMPARE(s.problem(), told);
    // The spy is made after the constructor has already reported the problem, so it counts only
    // what the later writes might report.
    QSignalSpy problems(&s, &AppSettings::problemFound);
    s.setLastPort(QStringLiteral("/dev/ttyUSB0"));
    s.addRecentDesign(QStringLiteral("/designs/front.vfd"));
    QCOMPARE(problems.count(), 0);  // told at the start already
    // The run keeps what it is told.
    QCOMPARE(s.lastPort(), QStringLiteral("/dev/ttyUSB0"));
    QCOMPARE(s.recentDesigns(), QStringList{"/designs/front.vfd"});
}

LUMADEX_QTEST_GUILESS_MAIN(AppSettingsTest);
#include "app_settings_test.moc"
