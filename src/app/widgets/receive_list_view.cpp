/*
 * Shows a model's rows under rootIndex as one column of rows that are all the same height, so
 * positions are worked out, not laid out: the scroll bar's value is the first visible row and each
 * row's y follows from rowHeight. An insertion only starts a short single-shot timer; showNewRows
 * then updates the scroll range, stays at the end if the view was there, and repaints, so a burst
 * of rows costs one pass. The row height is measured from the first row and cached until a font or
 * style change clears it. reset drops a pending refresh and goes back to the top.
 */
#include "app/widgets/receive_list_view.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace {

// How long new lines may wait before they are drawn: short enough to look
// live, long enough to draw a busy stream in a few dozen passes a second.
constexpr int kNewRowsDelayMs = 40;

}  // namespace

// ScrollPerItem makes the scroll bar count rows, which firstVisibleRow relies on; each row spans
// the viewport's width, so no horizontal bar.
ReceiveListView::ReceiveListView(QWidget* parent) : QAbstractItemView(parent) {
    newRowsTimer_.setSingleShot(true);
    newRowsTimer_.setInterval(kNewRowsDelayMs);
    connect(&newRowsTimer_, &QTimer::timeout, this, &ReceiveListView::showNewRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
}

int ReceiveListView::rowCount() const {
    return model() ? model()->rowCount(rootIndex()) : 0;
}

int ReceiveListView::rowHeight() const {
    // The cache is filled only from a real row; with no rows the fallback font height is returned
    // uncached, so the first row still gets measured. initViewItemOption is not const, hence the
    // const_cast.
    if (rowHeight_ > 0) return rowHeight_;
    const int fallback = std::max(fontMetrics().height(), 1);
    if (rowCount() == 0) return fallback;
    // Every line is "0x" and two digits: the first one measures them all.
    QStyleOptionViewItem option;
    const_cast<ReceiveListView*>(this)->initViewItemOption(&option);
    const QModelIndex sample = model()->index(0, 0, rootIndex());
    rowHeight_ =
        std::max(itemDelegateForIndex(sample)->sizeHint(option, sample).height(), fallback);
    return rowHeight_;
}

int ReceiveListView::firstVisibleRow() const {
    return verticalScrollBar()->value();
}

// Whole rows only, and at least 1 so a page step is never zero; e.g. a viewport 100 high with rows
// 17 high fits 5.
int ReceiveListView::visibleRowCount() const {
    return std::max(1, viewport()->height() / rowHeight());
}

int ReceiveListView::rowAtY(int y) const {
    if (y < 0) return -1;
    // Summed in long long so a large first row plus the offset cannot overflow; e.g. first row
    // 100, y 40, height 17 gives row 102, or -1 past the last row.
    const long long row = static_cast<long long>(firstVisibleRow()) + y / rowHeight();
    return row < rowCount() ? static_cast<int>(row) : -1;
}

QRect ReceiveListView::visualRect(const QModelIndex& index) const {
    // Only rows directly under rootIndex have a rectangle here.
    if (!index.isValid() || index.parent() != rootIndex()) return {};
    const long long top = (static_cast<long long>(index.row()) - firstVisibleRow()) * rowHeight();
    // Lines far off screen get a rectangle outside the viewport, never an
    // overflowed one.
    const int clamped = static_cast<int>(std::clamp<long long>(top, -(1 << 24), 1 << 24));
    return QRect(0, clamped, viewport()->width(), rowHeight());
}

QModelIndex ReceiveListView::indexAt(const QPoint& point) const {
    const int row = rowAtY(point.y());
    return row < 0 ? QModelIndex() : model()->index(row, 0, rootIndex());
}

// EnsureVisible scrolls as little as it can; e.g. first 10, 5 visible, row 20 gives target 16,
// putting row 20 last. A target out of range is clamped by the scroll bar.
void ReceiveListView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid()) return;
    const int row = index.row();
    const int first = firstVisibleRow();
    const int visible = visibleRowCount();
    int target = first;
    switch (hint) {
        case EnsureVisible:
            if (row < first)
                target = row;
            else if (row >= first + visible)
                target = row - visible + 1;
            break;
        case PositionAtTop: target = row; break;
        case PositionAtBottom: target = row - visible + 1; break;
        case PositionAtCenter: target = row - visible / 2; break;
    }
    verticalScrollBar()->setValue(target);
}

// The same top row, in pixels.
int ReceiveListView::verticalOffset() const {
    return firstVisibleRow() * rowHeight();
}

// With no current row the move starts from the first visible one; actions not listed keep the row,
// and the result is always clamped into the model.
QModelIndex ReceiveListView::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
    const int rows = rowCount();
    if (rows == 0) return {};
    const int current = currentIndex().isValid() ? currentIndex().row() : firstVisibleRow();
    const int page = visibleRowCount();
    int row = current;
    switch (action) {
        case MoveUp:
        case MovePrevious: row = current - 1; break;
        case MoveDown:
        case MoveNext: row = current + 1; break;
        case MovePageUp: row = current - page; break;
        case MovePageDown: row = current + page; break;
        case MoveHome: row = 0; break;
        case MoveEnd: row = rows - 1; break;
        default: break;
    }
    return model()->index(std::clamp(row, 0, rows - 1), 0, rootIndex());
}

// A rectangle whose top lies past the last row selects nothing; a bottom past it is taken as the
// last row, and negative y counts as the top of the viewport.
void ReceiveListView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    const QRect r = rect.normalized();
    const int rows = rowCount();
    if (rows == 0) return;
    int top = rowAtY(std::max(r.top(), 0));
    int bottom = rowAtY(std::max(r.bottom(), 0));
    if (top < 0) return;
    if (bottom < 0) bottom = rows - 1;
    if (bottom < top) std::swap(top, bottom);
    const QItemSelection selection(model()->index(top, 0, rootIndex()),
                                   model()->index(bottom, 0, rootIndex()));
    selectionModel()->select(selection, command);
}

// Each range is clipped to the visible rows plus the partial one, then converted to a band of rows
// in viewport coordinates.
QRegion ReceiveListView::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion region;
    const int first = firstVisibleRow();
    const int last = first + visibleRowCount();
    for (const QItemSelectionRange& range : selection) {
        const int top = std::max(range.top(), first);
        const int bottom = std::min(range.bottom(), last);
        if (top > bottom) continue;
        region += QRect(0, (top - first) * rowHeight(), viewport()->width(),
                        (bottom - top + 1) * rowHeight());
    }
    return region;
}

// With no rows last is -1 and nothing is drawn; the rows are painted whatever the event's
// rectangle.
void ReceiveListView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const int rows = rowCount();
    const int first = firstVisibleRow();
    // One more line than fits, for the part of a line at the bottom edge.
    const int last = std::min(rows - 1, first + visibleRowCount());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QModelIndex current = currentIndex();
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = model()->index(row, 0, rootIndex());
        option.rect = visualRect(index);
        option.state = QStyle::State_Enabled;
        if (selectionModel() && selectionModel()->isSelected(index))
            option.state |= QStyle::State_Selected;
        if (index == current && hasFocus()) option.state |= QStyle::State_HasFocus;
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}

// The range ends where the last row sits at the bottom; e.g. 100 rows with 5 visible gives 0 to
// 95.
void ReceiveListView::updateGeometries() {
    const int rows = rowCount();
    const int visible = visibleRowCount();
    verticalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setPageStep(visible);
    verticalScrollBar()->setRange(0, std::max(0, rows - visible));
    QAbstractItemView::updateGeometries();
}

// Rows are placed from the scroll value, so a repaint replaces the base class's pixel scroll.
void ReceiveListView::scrollContentsBy(int, int) {
    viewport()->update();
}

void ReceiveListView::rowsInserted(const QModelIndex& parent, int start, int end) {
    QAbstractItemView::rowsInserted(parent, start, end);
    // Started only when idle, so the refresh comes 40 ms after the first row of a burst rather
    // than being put off by each later row.
    if (!newRowsTimer_.isActive()) newRowsTimer_.start();
}

void ReceiveListView::showNewRows() {
    newRowsTimer_.stop();
    QScrollBar* bar = verticalScrollBar();
    // The range still ends where it did before the new lines came.
    const bool followEnd = bar->value() >= bar->maximum();
    updateGeometries();
    // Back at the new end only if the view was at the old one; e.g. range 0 to 95 at 95 with 3 new
    // rows goes to 98, while a view scrolled up stays put.
    if (followEnd) bar->setValue(bar->maximum());
    viewport()->update();
}

void ReceiveListView::reset() {
    // A pending refresh is dropped, since the rows it was for no longer exist.
    newRowsTimer_.stop();
    QAbstractItemView::reset();
    updateGeometries();
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

void ReceiveListView::mouseDoubleClickEvent(QMouseEvent* event) {
    // Emitted after the base handling, for a double click anywhere in the list, on a row or not.
    QAbstractItemView::mouseDoubleClickEvent(event);
    emit listDoubleClicked();
}

void ReceiveListView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // Clearing the cache makes the next rowHeight measure again with the new font or style.
        rowHeight_ = 0;
        updateGeometries();
    }
    QAbstractItemView::changeEvent(event);
}
