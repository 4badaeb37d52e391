#include "app/widgets/click_list_box.h"

#include <QKeyEvent>

#include "app/widgets/latin1_text.h"

ClickListBox::ClickListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemClicked, this, [this] { emit clicked(); });
}

void ClickListBox::keyPressEvent(QKeyEvent* event) {
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before && currentRow() >= 0) emit clicked();
}

int ClickListBox::selectedRow() const {
    const auto selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.first());
}

void ClickListBox::fill(const std::vector<std::string>& texts) {
    clear();
    // One insertion for all rows: the view hears of one change, not one per
    // row.
    QStringList rows;
    rows.reserve(static_cast<qsizetype>(texts.size()));
    for (const std::string& text : texts) rows.append(latin1Text(text));
    addItems(rows);
}

void ClickListBox::selectRow(int row) {
    if (row >= 0 && row < count()) {
        setCurrentRow(row);
    } else {
        clearSelection();
        setCurrentRow(-1);
    }
}
