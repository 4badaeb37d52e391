#include "app/widgets/click_list_box.h"

#include <QKeyEvent>
#include <algorithm>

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

void ClickListBox::fitWholeRows(int maxHeight) {
    setUniformItemSizes(true);
    const int row = count() > 0 ? sizeHintForRow(0) : fontMetrics().height();
    if (row <= 0) return;
    const int frame = 2 * frameWidth();
    const int rows = std::max(1, (maxHeight - frame) / row);
    resize(width(), frame + rows * row);
}

int ClickListBox::selectedRow() const {
    const auto selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.first());
}

void ClickListBox::fill(const std::vector<std::string>& texts) {
    clear();
    for (const std::string& text : texts) addItem(latin1Text(text));
}

void ClickListBox::selectRow(int row) {
    if (row >= 0 && row < count()) {
        setCurrentRow(row);
    } else {
        clearSelection();
        setCurrentRow(-1);
    }
}
