#include "app/widgets/click_list_box.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QStyle>
#include <algorithm>

#include "app/widgets/latin1_text.h"

ClickListBox::ClickListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemClicked, this, [this] {
        clickedOnRelease_ = true;
        emit clicked();
    });
}

void ClickListBox::mousePressEvent(QMouseEvent* event) {
    rowBeforePress_ = currentRow();
    // Only the left button chooses a row; the others leave the selection
    // and the handler alone.
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    QListWidget::mousePressEvent(event);
}

void ClickListBox::mouseReleaseEvent(QMouseEvent* event) {
    // A press and release on one item is a click; a press that selected
    // another row and let go elsewhere is none to the list, but the
    // selection moved all the same.
    clickedOnRelease_ = false;
    QListWidget::mouseReleaseEvent(event);
    if (!clickedOnRelease_ && currentRow() != rowBeforePress_ && currentRow() >= 0) emit clicked();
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
    if (count() == static_cast<int>(texts.size())) {
        // The same rows drawn again (a page follows every change of the
        // design): the texts change in place, so the list keeps its scroll
        // position.
        for (int i = 0; i < count(); ++i) {
            const QString text = latin1Text(texts[static_cast<std::size_t>(i)]);
            if (item(i)->text() != text) item(i)->setText(text);
        }
        clearSelection();
        setCurrentRow(-1);
        showCutTextsAsToolTips();
        return;
    }
    clear();
    // One insertion for all rows: the view hears of one change, not one per
    // row.
    QStringList rows;
    rows.reserve(static_cast<qsizetype>(texts.size()));
    for (const std::string& text : texts) rows.append(latin1Text(text));
    addItems(rows);
    showCutTextsAsToolTips();
}

void ClickListBox::showCutTextsAsToolTips() {
    // Room for the text: the list's inside (the list may not have been laid
    // out yet: its own width counts), less a scroll bar, the item's margins
    // and, for a list with check marks, the box before the text.
    const QFontMetrics metrics(font());
    const int inside = width() - 2 * frameWidth() -
                       style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int margins = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 4;
    for (int i = 0; i < count(); ++i) {
        QListWidgetItem* row = item(i);
        int room = inside - margins;
        if (row->flags() & Qt::ItemIsUserCheckable)
            room -= style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this) + 4;
        const bool cut = metrics.horizontalAdvance(row->text()) > room;
        row->setToolTip(cut ? row->text() : QString());
    }
}

void ClickListBox::selectRow(int row) {
    if (row >= 0 && row < count()) {
        setCurrentRow(row);
    } else {
        clearSelection();
        setCurrentRow(-1);
    }
}
