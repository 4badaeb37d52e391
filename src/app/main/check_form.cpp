#include "app/main/check_form.h"

#include <QBrush>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "app/widgets/escape_closes.h"
#include "app/widgets/latin1_text.h"

namespace {

// Each cell carries what its column sorts by: the level, the table in the
// check's table order, the record's number, or the text; ties keep the
// check's order, so one click on a header gives a stable, meaningful order.
constexpr int kSortRole = Qt::UserRole;
// The finding's index in the check's order, on every cell of its row.
constexpr int kFindingRole = Qt::UserRole + 1;

QStandardItem* cell(const QString& text, const QVariant& sortKey, int finding) {
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    item->setData(sortKey, kSortRole);
    item->setData(finding, kFindingRole);
    return item;
}

// A number that orders by `primary` first and then by the check's order.
qlonglong orderKey(int primary, int finding) {
    return qlonglong(primary) * 1'000'000 + finding;
}

}  // namespace

TCheckForm::TCheckForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("CheckForm"));
    setWindowTitle(QStringLiteral("Check Design"));

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("FindingLabel"));

    model_ = new QStandardItemModel(0, kColumns, this);
    model_->setHorizontalHeaderLabels({QStringLiteral("Level"), QStringLiteral("Table"),
                                       QStringLiteral("Record"), QStringLiteral("Finding")});
    // A first click on a column sorts it ascending, whatever the style's habit.
    for (int col = 0; col < kColumns; ++col)
        model_->setHeaderData(col, Qt::Horizontal, int(Qt::AscendingOrder),
                              Qt::InitialSortOrderRole);
    sorted_ = new QSortFilterProxyModel(this);
    sorted_->setSourceModel(model_);
    sorted_->setSortRole(kSortRole);
    sorted_->setSortCaseSensitivity(Qt::CaseInsensitive);

    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("FindingTable"));
    table_->setModel(sorted_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setWordWrap(false);
    table_->setTextElideMode(Qt::ElideRight);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->horizontalHeader()->setHighlightSections(false);
    table_->setSortingEnabled(true);
    table_->sortByColumn(kLevelColumn, Qt::AscendingOrder);
    summary_->setBuddy(table_);
    // A double click, or Enter on the current finding, opens its record.
    connect(table_, &QTableView::activated, this, &TCheckForm::FindingListDblClick);

    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("CheckCloseBtn"));
    connect(close, &QPushButton::clicked, this, &TCheckForm::CheckCloseBtnClick);
    closeOnEscape(this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(table_, 1);
    layout->addLayout(buttons);

    // Columns wide enough for the usual table names and records; the
    // finding takes the rest. The window opens with room for kRowsShown
    // findings, and any size may be dragged from there.
    const QFontMetrics fm = table_->fontMetrics();
    table_->setColumnWidth(kLevelColumn, fm.horizontalAdvance(QStringLiteral("warning")) + 28);
    table_->setColumnWidth(kTableColumn,
                           fm.horizontalAdvance(QStringLiteral("CrossDirectTable")) + 28);
    table_->setColumnWidth(kRecordColumn,
                           fm.horizontalAdvance(QStringLiteral("20 \"SEG_TITLE_HIGH\"")) + 28);
    const int rows = table_->horizontalHeader()->sizeHint().height() +
                     kRowsShown * table_->verticalHeader()->defaultSectionSize() +
                     2 * table_->frameWidth() + table_->horizontalScrollBar()->sizeHint().height();
    table_->setMinimumHeight(3 * table_->verticalHeader()->defaultSectionSize());
    const QSize chrome = layout->sizeHint() - table_->sizeHint();
    resize(fm.averageCharWidth() * 150, rows + chrome.height());
}

void TCheckForm::showFindings(std::vector<lumadex::Finding> findings, bool errorsOnly) {
    findings_ = std::move(findings);
    model_->removeRows(0, model_->rowCount());
    int errors = 0;
    for (int i = 0; i < static_cast<int>(findings_.size()); ++i) {
        const lumadex::Finding& f = findings_[static_cast<std::size_t>(i)];
        const bool error = f.level == lumadex::FindingLevel::Error;
        if (error) ++errors;
        const QString text = latin1Text(f.text);
        QList<QStandardItem*> row = {
            cell(latin1Text(std::string(lumadex::findingLevelName(f.level))),
                 orderKey(error ? 0 : 1, i), i),
            cell(latin1Text(std::string(lumadex::placeName(f.place))),
                 orderKey(static_cast<int>(f.place), i), i),
            cell(latin1Text(lumadex::findingRecord(f)), orderKey(f.position + 1, i), i),
            cell(text, text, i),
        };
        // The whole finding on a line of its own, for a cell cut short.
        const QString line = latin1Text(lumadex::findingLine(f));
        for (QStandardItem* item : row) {
            item->setToolTip(line);
            if (error) item->setForeground(QBrush(Qt::red));
        }
        model_->appendRow(row);
    }
    // The check's order again (errors first), whatever the user sorted by.
    table_->sortByColumn(kLevelColumn, Qt::AscendingOrder);

    const int warnings = static_cast<int>(findings_.size()) - errors;
    if (findings_.empty())
        summary_->setText(QStringLiteral("&Findings: none"));
    else if (errorsOnly)
        summary_->setText(QStringLiteral("&Findings: %1 error(s) that stop the firmware build; "
                                         "double-click one to open its record")
                              .arg(errors));
    else
        summary_->setText(QStringLiteral("&Findings: %1 error(s), %2 warning(s); double-click "
                                         "one to open its record")
                              .arg(errors)
                              .arg(warnings));
    if (!findings_.empty()) table_->selectRow(0);
}

void TCheckForm::FindingListDblClick() {
    const QModelIndex current = table_->currentIndex();
    if (!current.isValid() || !openRecord) return;
    const int finding = current.data(kFindingRole).toInt();
    if (finding < 0 || finding >= static_cast<int>(findings_.size())) return;
    openRecord(findings_[static_cast<std::size_t>(finding)]);
}

void TCheckForm::CheckCloseBtnClick() {
    hide();
}
