// "Check Design": the findings window, opening a finding's record, and the
// check that "Make Data File " runs before it writes.
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "app/main/check_form.h"
#include "app/widgets/latin1_text.h"
#include "core/check/design_check.h"
#include "support/app_fixture.h"
#include "support/find_control.h"

namespace {

const QString kMakeQuestion = QStringLiteral("Do you want to make vfd_cus.h and vfd_func.h?");
const QString kErrorsQuestion = QStringLiteral(
    "The design has errors that will stop the firmware build. Make the files anyway?");

void click(QWidget* window, const char* name) {
    auto* b = control<QPushButton>(window, QString::fromLatin1(name));
    if (!b) qFatal("no %s", name);
    QTest::mouseClick(b, Qt::LeftButton);
}

QStringList lines(const std::vector<lumadex::Finding>& findings) {
    QStringList out;
    for (const auto& f : findings) out << latin1Text(lumadex::findingLine(f));
    return out;
}

QStringList listed(TCheckForm* form) {
    QStringList out;
    auto* list = control<QListWidget>(form, QStringLiteral("FindingList"));
    for (int i = 0; list && i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

// Double-clicks the finding in the window's list, as the user does.
void doubleClickFinding(TCheckForm* form, int row) {
    auto* list = control<QListWidget>(form, QStringLiteral("FindingList"));
    QVERIFY(list && row < list->count());
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

TCheckForm* checkForm(AppFixture& app) {
    return app.windows->mainForm->findChild<TCheckForm*>(QStringLiteral("CheckForm"));
}

class CurrentFolder {
public:
    explicit CurrentFolder(const QString& path) : old_(QDir::currentPath()) {
        QDir::setCurrent(path);
    }
    ~CurrentFolder() { QDir::setCurrent(old_); }

private:
    QString old_;
};

}  // namespace

class CheckDesignTest : public QObject {
    Q_OBJECT
private slots:
    void buttonListsEveryFinding();
    void doubleClickOpensTheRecordsPage_data();
    void doubleClickOpensTheRecordsPage();
    void doubleClickOnAKeyNameOpensTheIrKeyWindow();
    void makeDataFileWithErrorsAsksAndNoWritesNothing();
    void makeDataFileWithErrorsWritesOnYes();
};

void CheckDesignTest::buttonListsEveryFinding() {
    AppFixture app;
    app.arrange([](lumadex::Project& p) { p.textTable[2].setName("STOP"); });
    click(app.windows->mainForm.get(), "MainCheckBtn");
    TCheckForm* form = checkForm(app);
    QVERIFY(form && form->isVisible());
    QCOMPARE(form->windowTitle(), QStringLiteral("Check Design"));
    const QStringList expected = lines(lumadex::checkDesign(app.context.project()));
    // The error, then the start-up design's warnings: two digits and 32
    // icons on shared bits.
    QCOMPARE(expected.size(), 35);
    QVERIFY(expected.front().startsWith(QStringLiteral("error: TextTable record 3")));
    QCOMPARE(listed(form), expected);
    QVERIFY(app.dialogs.shown.empty());
}

void CheckDesignTest::doubleClickOpensTheRecordsPage_data() {
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");  // what the selected row shows, where it matters
    using lumadex::DesignPlace;
    QTest::newRow("icon") << 0 << int(DesignPlace::IconTable) << int(TVFDForm::kIconPage)
                          << "IconListBox" << 2 << QString();
    QTest::newRow("wheel point") << 1 << int(DesignPlace::WheelTable) << int(TVFDForm::kWheelPage)
                                 << "WheelListBox" << 4 << QString();
    QTest::newRow("digit") << 2 << int(DesignPlace::DigitTable) << int(TVFDForm::kFontPage)
                           << "FontListBox" << 1 << QString();
    QTest::newRow("character") << 3 << int(DesignPlace::Char14Table) << int(TVFDForm::kCharPage)
                               << "CharListBox" << 2 << "MODESET";
    // The Char page shows the 14-segment table until told otherwise; the
    // finding's record is in the 8-segment one.
    QTest::newRow("8-segment character")
        << 6 << int(DesignPlace::Char8Table) << int(TVFDForm::kCharPage) << "CharListBox" << 2
        << "MODESET";
    QTest::newRow("text") << 4 << int(DesignPlace::TextTable) << int(TVFDForm::kTextPage)
                          << "TextListBox" << 2 << QString();
    // A direct-cross entry opens the Text page on its message.
    QTest::newRow("direct-cross entry")
        << 5 << int(DesignPlace::CrossDirectTable) << int(TVFDForm::kTextPage) << "TextListBox" << 5
        << QString();
}

void CheckDesignTest::doubleClickOpensTheRecordsPage() {
    QFETCH(int, fault);
    QFETCH(int, place);
    QFETCH(int, page);
    QFETCH(QString, list);
    QFETCH(int, row);
    QFETCH(QString, name);
    AppFixture app;
    app.arrange([fault](lumadex::Project& p) {
        switch (fault) {
            case 0: p.iconTable[2].bitMask = 0; break;
            case 1: p.wheelTable[4].bitMask = 0; break;
            case 2: break;  // the start-up design's digit warnings
            case 3: p.char14Table[2].setName("MODESET"); break;
            case 4: p.textTable[2].setName("STOP"); break;
            case 5: p.crossDirectTable[0] = {1, 5, 1, {{0x30, 0x01}}}; break;
            case 6:
                p.header.segmentSize = 8;
                p.char8Table[2].setName("MODESET");
                break;
        }
    });
    click(app.windows->mainForm.get(), "MainCheckBtn");
    TCheckForm* form = checkForm(app);
    const auto& findings = form->findings();
    const auto it = std::find_if(findings.begin(), findings.end(),
                                 [&](const auto& f) { return int(f.place) == place; });
    QVERIFY(it != findings.end());
    doubleClickFinding(form, static_cast<int>(it - findings.begin()));

    TVFDForm* panel = app.windows->vfdForm.get();
    QVERIFY(panel->isVisible());
    QCOMPARE(int(panel->currentPage()), page);
    auto* records = control<QListWidget>(panel, list);
    QVERIFY(records);
    QCOMPARE(records->currentRow(), row);
    if (!name.isEmpty()) QCOMPARE(records->currentItem()->text(), name);
}

void CheckDesignTest::doubleClickOnAKeyNameOpensTheIrKeyWindow() {
    AppFixture app;
    app.arrange([](lumadex::Project& p) { p.irKeyNameTable[5].setName("9LIVES"); });
    click(app.windows->mainForm.get(), "MainCheckBtn");
    TCheckForm* form = checkForm(app);
    const auto& findings = form->findings();
    const auto key = std::find_if(findings.begin(), findings.end(), [](const auto& f) {
        return f.place == lumadex::DesignPlace::IrKeyNameTable;
    });
    QVERIFY(key != findings.end());
    doubleClickFinding(form, static_cast<int>(key - findings.begin()));
    QVERIFY(app.windows->irKeyForm->isVisible());
    auto* list = control<QListWidget>(app.windows->irKeyForm.get(), QStringLiteral("IRKeyDefList"));
    QVERIFY(list);
    QCOMPARE(list->currentRow(), 5);
}

void CheckDesignTest::makeDataFileWithErrorsAsksAndNoWritesNothing() {
    QTemporaryDir dir;
    CurrentFolder here(dir.path());
    AppFixture app;
    app.arrange([](lumadex::Project& p) { p.textTable[2].setName("STOP"); });
    const lumadex::Project before = app.context.project();
    app.dialogs.yesNo = {true, false};
    click(app.windows->mainForm.get(), "MainMakeBtn");
    QCOMPARE(app.dialogs.texts("question"), (QStringList{kMakeQuestion, kErrorsQuestion}));
    QVERIFY(app.dialogs.texts("message").isEmpty());
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    QVERIFY(app.context.project() == before);
    // The errors were listed, and only they.
    TCheckForm* form = checkForm(app);
    QVERIFY(form && form->isVisible());
    QCOMPARE(listed(form).size(), 1);
    QVERIFY(listed(form).front().startsWith(QStringLiteral("error: TextTable record 3")));
    // The design has warnings too; a summary of the errors alone does not
    // claim there are none.
    QCOMPARE(control<QLabel>(form, QStringLiteral("FindingLabel"))->text(),
             QStringLiteral("&Findings: 1 error(s) that stop the firmware build; double-click one "
                            "to open its record"));
}

void CheckDesignTest::makeDataFileWithErrorsWritesOnYes() {
    QTemporaryDir dir;
    CurrentFolder here(dir.path());
    AppFixture app;
    app.arrange([](lumadex::Project& p) { p.textTable[2].setName("STOP"); });
    app.dialogs.yesNo = {true, true};
    click(app.windows->mainForm.get(), "MainMakeBtn");
    QCOMPARE(app.dialogs.texts("question"), (QStringList{kMakeQuestion, kErrorsQuestion}));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
             (QStringList{QStringLiteral("vfd_cus.h"), QStringLiteral("vfd_func.h")}));
}

QTEST_MAIN(CheckDesignTest)
#include "check_design_test.moc"
