// "Check Design": the findings window, opening a finding's record, and the
// check that "Make Data File " runs before it writes.
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include "app/main/check_form.h"
#include "app/widgets/latin1_text.h"
#include "core/check/design_check.h"
#include "support/app_fixture.h"
#include "support/find_control.h"
#include "support/qt_test_main.h"

namespace {

// Drives the main window's Check Design and Make Data File buttons on designs that have errors put
// in by AppFixture::arrange, and reads the findings window's table through its model. The table's
// rows are compared with lumadex::checkDesign's findings as formatted by findingLine, which is the
// order the window lists them in until a header is clicked. Double-clicking a row is expected to
// open the panel editor's page and list row for that finding, or the IR key window for key names.
// Make Data File asks its own question first, then asks again only when errors exist. The writing
// tests switch the current folder to a temporary one, so the two header files are looked for
// there.
const QString kMakeQuestion = QStringLiteral("Do you want to make vfd_cus.h and vfd_func.h?");
// Asked after kMakeQuestion only when the design has errors. No to this leaves the design and the
// folder untouched.
const QString kErrorsQuestion = QStringLiteral(
    "The design has errors that will stop the firmware build. Make the files anyway?");

void click(QWidget* window, const char* name) {
    auto* b = control<QPushButton>(window, QString::fromLatin1(name));
    // Stops the whole run with the button's name if it is missing, instead of clicking a null
    // pointer.
    if (!b) qFatal("no %s", name);
    QTest::mouseClick(b, Qt::LeftButton);
}

QStringList lines(const std::vector<lumadex::Finding>& findings) {
    QStringList out;
    // Formats each finding into the same single line the window uses, converted from Latin-1.
    for (const auto& f : findings) out << latin1Text(lumadex::findingLine(f));
    return out;
}

QTableView* findingTable(TCheckForm* form) {
    return control<QTableView>(form, QStringLiteral("FindingTable"));
}

// The text of a column, row by row as the table shows them.
QStringList column(TCheckForm* form, int col, int role = Qt::DisplayRole) {
    QStringList out;
    const QAbstractItemModel* m = findingTable(form)->model();
    // Reads the model rather than the screen, so every row is included, even rows scrolled out of
    // view, and the rows come in the current sort order.
    for (int row = 0; row < m->rowCount(); ++row) out << m->index(row, col).data(role).toString();
    return out;
}

// Each row's whole finding (its tooltip), in the order shown.
QStringList listed(TCheckForm* form) {
    // The level column's tooltip carries the whole finding line, so this can be compared directly
    // with lines().
    return column(form, TCheckForm::kLevelColumn, Qt::ToolTipRole);
}

// Double-clicks the finding in the window's table, as the user does.
void doubleClickFinding(TCheckForm* form, int row) {
    QTableView* table = findingTable(form);
    QVERIFY(row < table->model()->rowCount());
    const QModelIndex index = table->model()->index(row, TCheckForm::kFindingColumn);
    // Scrolls first so that visualRect returns a point inside the viewport; otherwise the click
    // could land off the table.
    table->scrollTo(index);
    const QRect r = table->visualRect(index);
    // A single click selects the row before the double-click opens it, which is the same sequence
    // a user's mouse produces.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, r.center());
}

void clickHeader(TCheckForm* form, int col) {
    QHeaderView* header = findingTable(form)->horizontalHeader();
    // The section's position is measured in viewport coordinates, so the click lands mid-column
    // even if the header is scrolled.
    const int x = header->sectionViewportPosition(col) + header->sectionSize(col) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
}

TCheckForm* checkForm(AppFixture& app) {
    // Finds the findings window as a child of the main window by its object name; this is null
    // before it has been created.
    return app.windows->mainForm->findChild<TCheckForm*>(QStringLiteral("CheckForm"));
}

class CurrentFolder {
public:
    // Keeps the current folder and restores it in the destructor, so relative files written by a
    // test do not leak into later ones.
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
    void theTableSortsByAnyColumnAndStillOpensTheRightRecord();
    void theWindowOpensWithRoomForFifteenFindingsAndResizes();
    void doubleClickOpensTheRecordsPage_data();
    void doubleClickOpensTheRecordsPage();
    void doubleClickOnAKeyNameOpensTheIrKeyWindow();
    void makeDataFileWithErrorsAsksAndNoWritesNothing();
    void makeDataFileWithErrorsWritesOnYes();
};

void CheckDesignTest::buttonListsEveryFinding() {
    AppFixture app;
    // Index 2 carries the name STOP, and the finding numbers records from 1, so it reports
    // TextTable record 3.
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
    // The columns: level, table, record, finding.
    QCOMPARE(column(form, TCheckForm::kLevelColumn).front(), QStringLiteral("error"));
    QCOMPARE(column(form, TCheckForm::kTableColumn).front(), QStringLiteral("TextTable"));
    // The record column shows the record number and its quoted name.
    QCOMPARE(column(form, TCheckForm::kRecordColumn).front(), QStringLiteral("3 \"STOP\""));
    // The finding column holds the text after the last ": " of the full line.
    QVERIFY(expected.front().endsWith(": " + column(form, TCheckForm::kFindingColumn).front()));
    // The error comes first and a warning last, so errors are listed ahead of warnings.
    QCOMPARE(column(form, TCheckForm::kLevelColumn).back(), QStringLiteral("warning"));
    QVERIFY(app.dialogs.shown.empty());
}

void CheckDesignTest::theTableSortsByAnyColumnAndStillOpensTheRightRecord() {
    AppFixture app;
    app.arrange([](lumadex::Project& p) { p.textTable[2].setName("STOP"); });
    click(app.windows->mainForm.get(), "MainCheckBtn");
    TCheckForm* form = checkForm(app);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    const QStringList checkOrder = listed(form);

    // Record numbers sort as numbers: 9 before 10.
    clickHeader(form, TCheckForm::kRecordColumn);
    QList<int> numbers;
    for (const QString& record : column(form, TCheckForm::kRecordColumn))
        numbers << record.section(QLatin1Char(' '), 0, 0).toInt();
    QVERIFY(std::is_sorted(numbers.begin(), numbers.end()));
    // Records 4 and 19 both appear, so a text sort ("19" before "4") would fail is_sorted.
    QVERIFY(numbers.contains(4) && numbers.contains(19));
    // By table, then back to the check's order by level.
    clickHeader(form, TCheckForm::kTableColumn);
    const QStringList tables = column(form, TCheckForm::kTableColumn);
    QCOMPARE(tables.front(), QStringLiteral("IconTable"));
    QCOMPARE(tables.back(), QStringLiteral("TextTable"));
    clickHeader(form, TCheckForm::kLevelColumn);
    // Sorting by level, ascending, gives the check's own order back.
    QCOMPARE(listed(form), checkOrder);
    // Level again: descending, the error last.
    clickHeader(form, TCheckForm::kLevelColumn);
    QCOMPARE(column(form, TCheckForm::kLevelColumn).back(), QStringLiteral("error"));

    // A double-click opens the finding on that row, wherever sorting put it.
    doubleClickFinding(form, static_cast<int>(checkOrder.size()) - 1);
    TVFDForm* panel = app.windows->vfdForm.get();
    QVERIFY(panel->isVisible());
    QCOMPARE(int(panel->currentPage()), int(TVFDForm::kTextPage));
    QCOMPARE(control<QListWidget>(panel, QStringLiteral("TextListBox"))->currentRow(), 2);
}

void CheckDesignTest::theWindowOpensWithRoomForFifteenFindingsAndResizes() {
    AppFixture app;
    click(app.windows->mainForm.get(), "MainCheckBtn");
    TCheckForm* form = checkForm(app);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QTableView* table = findingTable(form);
    // There are more findings than kRowsShown, so the table cannot fit them all at its starting
    // size.
    QVERIFY(table->model()->rowCount() > TCheckForm::kRowsShown);
    // Rows 0 to 14 in full view, row 15 not: room for 15, and no more.
    QVERIFY(table->viewport()->rect().contains(table->visualRect(table->model()->index(14, 0))));
    QVERIFY(form->height() < 700);

    // Dragged larger or smaller, the table follows the window.
    const QSize start = form->size();
    const int startRows = table->height();
    form->resize(start.width() + 200, start.height() + 200);
    QTRY_COMPARE(form->size(), QSize(start.width() + 200, start.height() + 200));
    // All 200 extra pixels of height go to the table.
    QTRY_COMPARE(table->height(), startRows + 200);
    form->resize(520, 260);
    QTRY_COMPARE(form->size(), QSize(520, 260));
    QVERIFY(table->height() < startRows);
}

void CheckDesignTest::doubleClickOpensTheRecordsPage_data() {
    // fault selects the change made to the design, place is the finding's table, page and list are
    // where it must open, row is the selected record, and name, when given, is that row's text.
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
            // A zero bit mask on icon index 2 produces a finding on that record.
            case 0: p.iconTable[2].bitMask = 0; break;
            case 1: p.wheelTable[4].bitMask = 0; break;
            case 2: break;  // the start-up design's digit warnings
            case 3: p.char14Table[2].setName("MODESET"); break;
            case 4: p.textTable[2].setName("STOP"); break;
            // The expected Text row, 5, matches the 5 in this entry.
            case 5: p.crossDirectTable[0] = {1, 5, 1, {{0x30, 0x01}}}; break;
            case 6:
                // The 8-segment size is set together with the name, so the finding is on the
                // 8-segment table while the Char page starts on the 14-segment one.
                p.header.segmentSize = 8;
                p.char8Table[2].setName("MODESET");
                break;
        }
    });
    click(app.windows->mainForm.get(), "MainCheckBtn");
    TCheckForm* form = checkForm(app);
    const auto& findings = form->findings();
    // The first finding with the wanted table. Its index in findings is also its row, since
    // nothing has been sorted yet.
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
    // Only the character cases check the text, which shows the list holds the table the finding
    // was in.
    if (!name.isEmpty()) QCOMPARE(records->currentItem()->text(), name);
}

void CheckDesignTest::doubleClickOnAKeyNameOpensTheIrKeyWindow() {
    AppFixture app;
    // This key name produces a finding on the IR key name table.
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
    // The IR key window selects the finding's record, index 5.
    QCOMPARE(list->currentRow(), 5);
}

void CheckDesignTest::makeDataFileWithErrorsAsksAndNoWritesNothing() {
    QTemporaryDir dir;
    CurrentFolder here(dir.path());
    AppFixture app;
    app.arrange([](lumadex::Project& p) { p.textTable[2].setName("STOP"); });
    const lumadex::Project before = app.context.project();
    // Yes to making the files, then No to going on despite the errors.
    app.dialogs.yesNo = {true, false};
    click(app.windows->mainForm.get(), "MainMakeBtn");
    QCOMPARE(app.dialogs.texts("question"), (QStringList{kMakeQuestion, kErrorsQuestion}));
    QVERIFY(app.dialogs.texts("message").isEmpty());
    // No file is created in the current folder after the No.
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    QVERIFY(app.context.project() == before);
    // The errors were listed, and only they.
    TCheckForm* form = checkForm(app);
    QVERIFY(form && form->isVisible());
    // Only the one error is listed, even though the design also has warnings.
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
    // Yes to both questions, so the two headers are written into the current folder despite the
    // error.
    app.dialogs.yesNo = {true, true};
    click(app.windows->mainForm.get(), "MainMakeBtn");
    QCOMPARE(app.dialogs.texts("question"), (QStringList{kMakeQuestion, kErrorsQuestion}));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
             (QStringList{QStringLiteral("vfd_cus.h"), QStringLiteral("vfd_func.h")}));
}

LUMADEX_QTEST_MAIN(CheckDesignTest);
#include "check_design_test.moc"
