#include "app/widgets/click_list_box.h"

#include <QKeyEvent>
#include <algorithm>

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
