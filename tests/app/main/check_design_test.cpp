// "Check Design": the findings window, opening a finding's record, and the
// check that "Make Data File " runs before it writes.
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "app/main/check_form.h"
#include "app/widgets/latin1_text.h"
#include "core/check/design_check.h"
#include "support/app_fixture.h"

namespace {

const QString kMakeQuestion = QStringLiteral("Do you want to make vfd_cus.h and vfd_func.h?");
const QString kErrorsQuestion = QStringLiteral(
    "The design has errors that will stop the firmware build. Make the files anyway?");

void click(QWidget* window, const char* name) {
    auto* b = window->findChild<QPushButton*>(QString::fromLatin1(name));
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
    auto* list = form->findChild<QListWidget*>(QStringLiteral("FindingList"));
    for (int i = 0; list && i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

// Double-clicks the finding in the window's list, as the user does.
void doubleClickFinding(TCheckForm* form, int row) {
    auto* list = form->findChild<QListWidget*>(QStringLiteral("FindingList"));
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
    void doubleClickOpensTheRecordsPage();
    void doubleClickOnAKeyNameOpensTheIrKeyWindow();
    void doubleClickOnATextOpensTheTextPageOnIt();
    void makeDataFileWithErrorsAsksAndNoWritesNothing();
    void makeDataFileWithErrorsWritesOnYes();
};

void CheckDesignTest::buttonListsEveryFinding() {
    AppFixture app;
    app.context.project.textTable[2].setName("STOP");
    click(app.windows->mainForm.get(), "MainCheckBtn");
    TCheckForm* form = checkForm(app);
    QVERIFY(form && form->isVisible());
    QCOMPARE(form->windowTitle(), QStringLiteral("Check Design"));
    const QStringList expected = lines(lumadex::checkDesign(app.context.project));
    QCOMPARE(expected.size(), 3);  // the start-up design's two warnings and the error
    QCOMPARE(listed(form), expected);
    QVERIFY(app.dialogs.shown.empty());
}

void CheckDesignTest::doubleClickOpensTheRecordsPage() {
    AppFixture app;
    app.context.project.iconTable[2].bitMask = 0;
    click(app.windows->mainForm.get(), "MainCheckBtn");
    TCheckForm* form = checkForm(app);
    const auto& findings = form->findings();
    const auto icon = std::find_if(findings.begin(), findings.end(), [](const auto& f) {
        return f.place == lumadex::DesignPlace::IconTable;
    });
    QVERIFY(icon != findings.end());
    doubleClickFinding(form, static_cast<int>(icon - findings.begin()));

    TVFDForm* panel = app.windows->vfdForm.get();
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->currentPage(), TVFDForm::kIconPage);
    if (auto* list = panel->findChild<QListWidget*>(QStringLiteral("IconListBox")))
        QCOMPARE(list->currentRow(), 2);

    // A digit finding: the Font page.
    const auto digit = std::find_if(findings.begin(), findings.end(), [](const auto& f) {
        return f.place == lumadex::DesignPlace::DigitTable;
    });
    QVERIFY(digit != findings.end());
    doubleClickFinding(form, static_cast<int>(digit - findings.begin()));
    QCOMPARE(panel->currentPage(), TVFDForm::kFontPage);
    if (auto* list = panel->findChild<QListWidget*>(QStringLiteral("FontListBox")))
        QCOMPARE(list->currentRow(), digit->position);
}

void CheckDesignTest::doubleClickOnAKeyNameOpensTheIrKeyWindow() {
    AppFixture app;
    app.context.project.irKeyNameTable[5].setName("9LIVES");
    click(app.windows->mainForm.get(), "MainCheckBtn");
    TCheckForm* form = checkForm(app);
    const auto& findings = form->findings();
    const auto key = std::find_if(findings.begin(), findings.end(), [](const auto& f) {
        return f.place == lumadex::DesignPlace::IrKeyNameTable;
    });
    QVERIFY(key != findings.end());
    doubleClickFinding(form, static_cast<int>(key - findings.begin()));
    QVERIFY(app.windows->irKeyForm->isVisible());
    auto* list = app.windows->irKeyForm->findChild<QListWidget*>(QStringLiteral("IRKeyDefList"));
    QVERIFY(list);
    QCOMPARE(list->currentRow(), 5);
}

void CheckDesignTest::doubleClickOnATextOpensTheTextPageOnIt() {
    AppFixture app;
    app.context.project.textTable[2].setName("STOP");
    click(app.windows->mainForm.get(), "MainCheckBtn");
    TCheckForm* form = checkForm(app);
    const auto& findings = form->findings();
    const auto text = std::find_if(findings.begin(), findings.end(), [](const auto& f) {
        return f.place == lumadex::DesignPlace::TextTable;
    });
    QVERIFY(text != findings.end());
    doubleClickFinding(form, static_cast<int>(text - findings.begin()));
    TVFDForm* panel = app.windows->vfdForm.get();
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->currentPage(), TVFDForm::kTextPage);
    auto* list = panel->findChild<QListWidget*>(QStringLiteral("TextListBox"));
    QVERIFY(list);
    QCOMPARE(list->currentRow(), 2);
}

void CheckDesignTest::makeDataFileWithErrorsAsksAndNoWritesNothing() {
    QTemporaryDir dir;
    CurrentFolder here(dir.path());
    AppFixture app;
    app.context.project.textTable[2].setName("STOP");
    const lumadex::Project before = app.context.project;
    app.dialogs.yesNo = {true, false};
    click(app.windows->mainForm.get(), "MainMakeBtn");
    QCOMPARE(app.dialogs.texts("question"), (QStringList{kMakeQuestion, kErrorsQuestion}));
    QVERIFY(app.dialogs.texts("message").isEmpty());
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    QVERIFY(app.context.project == before);
    // The errors were listed, and only they.
    TCheckForm* form = checkForm(app);
    QVERIFY(form && form->isVisible());
    QCOMPARE(listed(form).size(), 1);
    QVERIFY(listed(form).front().startsWith(QStringLiteral("error: TextTable record 3")));
}

void CheckDesignTest::makeDataFileWithErrorsWritesOnYes() {
    QTemporaryDir dir;
    CurrentFolder here(dir.path());
    AppFixture app;
    app.context.project.textTable[2].setName("STOP");
    app.dialogs.yesNo = {true, true};
    click(app.windows->mainForm.get(), "MainMakeBtn");
    QCOMPARE(app.dialogs.texts("question"), (QStringList{kMakeQuestion, kErrorsQuestion}));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
             (QStringList{QStringLiteral("vfd_cus.h"), QStringLiteral("vfd_func.h")}));
}

QTEST_MAIN(CheckDesignTest)
#include "check_design_test.moc"
