/*
 * Fills and reads the check lists that the key windows share, and builds their common labels and
 * boxes. fillCheckList does the filling for both list kinds; the two callers differ only in where
 * each row's text and tick come from. The row helpers work by row index and do nothing for an
 * index outside the list. The factories create each widget with its parent and an object name,
 * because the key windows later find controls by those names for tab order and for enabling.
 */
#include "app/keys/key_lists.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStringList>

#include "app/widgets/click_list_box.h"
#include "app/widgets/latin1_text.h"

namespace {

// Fills a check list in one insertion (the key windows fill 150-line lists):
// the rows go in together, then get their flags and ticks while the list's
// model keeps quiet, and the view hears of all those changes at once rather
// than row by row.
template <typename Rows, typename Text, typename Ticked>
void fillCheckList(QListWidget* list, const Rows& rows, Text text, Ticked ticked) {
    // Clearing first makes the list's rows start at 0 in the same order as `rows`, which the
    // item(index++) walk below relies on.
    list->clear();
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(rows.size()));
    // `rows` is walked twice, once here and once below, so both walks must give the same order for
    // each text to get its own tick.
    for (const auto& row : rows) texts.append(latin1Text(text(row)));
    list->addItems(texts);
    // With no rows the list is left empty, and there is no model->index(-1, 0) range to report
    // below.
    if (texts.isEmpty()) return;
    QAbstractItemModel* model = list->model();
    {
        // While this blocker lives, the model sends no signals, so the flag and tick changes below
        // each stay silent instead of each announcing itself.
        const QSignalBlocker quiet(model);
        int index = 0;
        for (const auto& row : rows) {
            // item(n) is the row whose text went in nth, because the list was cleared and the
            // texts were added in this same order.
            QListWidgetItem* item = list->item(index++);
            // Selectable, but the tick is the program's: a click does not
            // toggle it.
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            item->setCheckState(ticked(row) ? Qt::Checked : Qt::Unchecked);
        }
    }
    // One notice covers every row once the blocker is gone: for 150 rows, index(0,0) to
    // index(149,0).
    emit model->dataChanged(model->index(0, 0), model->index(list->count() - 1, 0));
}

}  // namespace

void fillNameList(QListWidget* list, const std::vector<std::string>& names) {
    fillCheckList(
        list, names, [](const std::string& name) -> const std::string& { return name; },
        [](const std::string&) { return false; });
}

void fillSlotList(QListWidget* list, const std::vector<lumadex::SlotLine>& lines) {
    fillCheckList(
        list, lines, [](const lumadex::SlotLine& line) -> const std::string& { return line.text; },
        [](const lumadex::SlotLine& line) { return line.assigned; });
}

void tickRow(QListWidget* list, int row) {
    // item() gives null for a row outside the list, and then nothing is ticked.
    if (QListWidgetItem* item = list->item(row)) item->setCheckState(Qt::Checked);
}

void selectRow(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    if (!item) return;
    list->setCurrentItem(item);
    list->scrollToItem(item);
}

int selectedRow(const QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    // Only the first selected item counts if more than one is selected.
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

ClickListBox* makeCheckList(QWidget* parent, const char* name) {
    auto* list = new ClickListBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    return list;
}

QComboBox* makeKeyTypeBox(QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("KeyTypeBox"));
    for (const std::string_view type : lumadex::keyTypeNames())
        box->addItem(latin1Text(std::string(type)));
    // Index -1 leaves the box showing no type until one is picked or set.
    box->setCurrentIndex(-1);
    return box;
}

QLabel* makeBuddyLabel(QWidget* parent, const char* text, const char* name, QWidget* buddy) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    // With a buddy, an & mnemonic in the label's text moves the focus to that control.
    label->setBuddy(buddy);
    return label;
}

QLabel* makeHeading(QWidget* parent, const char* text) {
    auto* heading = new QLabel(QString::fromLatin1(text), parent);
    heading->setObjectName(QStringLiteral("HeadingLabel"));
    // Starting from the label's own font keeps its family and changes only the size and the
    // weight.
    QFont font = heading->font();
    font.setPointSize(14);
    font.setBold(true);
    heading->setFont(font);
    return heading;
}
