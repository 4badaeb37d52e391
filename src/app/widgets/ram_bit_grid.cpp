/*
 * Lays out and runs the RAM bit grid as one widget of fixed size. The constructor places the
 * column headers and address labels as child QLabels and makes one RamBitCell per cell, each
 * knowing its rectangle from cellRect. paintEvent draws the cells that meet the dirty rectangle as
 * style check boxes. Mouse, key and tooltip events become cell indices through cellAt and act
 * through clickCell and moveFocusCell; address labels report clicks through an event filter and
 * menus through their own context menu signal. cell() and label() index their arrays directly, so
 * callers must pass a valid index.
 */
#include "app/widgets/ram_bit_grid.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QToolTip>
#include <optional>

#include "app/widgets/latin1_text.h"
#include "app/widgets/ram_bit_cell.h"
#include "core/panel/grid_cell.h"

using lumadex::GridCell;
using lumadex::kGridCells;
using lumadex::kGridColumns;
using lumadex::kRamBytes;

namespace {

// Pixel layout from left to right: even-address label at x 0, left half of cells, a gap of
// kHalfGap, right half, odd-address label. With 8 columns: the left cells start at 22, the right
// at 174, the odd label at 320, for a width of 340.
constexpr int kLabelWidth = 20;
constexpr int kCellWidth = 18;
constexpr int kRowHeight = 17;
constexpr int kHeaderHeight = 16;
constexpr int kHalfGap = 8;
constexpr int kLeftCells = kLabelWidth + 2;
constexpr int kRightCells = kLeftCells + kGridColumns * kCellWidth + kHalfGap;
constexpr int kOddLabel = kRightCells + kGridColumns * kCellWidth + 2;
constexpr int kWidth = kOddLabel + kLabelWidth;
constexpr int kRows = kRamBytes / 2;
constexpr int kHeight = kHeaderHeight + kRows * kRowHeight;
// A row shows two addresses: cells 16r .. 16r+15 from left to right.
constexpr int kCellsPerRow = 2 * kGridColumns;

// The first kGridColumns cells of a row go in the left half; for the right half the edge is moved
// back one half's width, since across already counts those columns. E.g. with 8 columns, cell 19
// is row 1, across 3, at x 22 + 54 = 76, y 16 + 17 = 33; cell 27 is across 11, at x 30 + 198 =
// 228.
QRect cellRect(int k) {
    const int row = k / kCellsPerRow;
    const int across = k % kCellsPerRow;
    const int left = across < kGridColumns ? kLeftCells : kRightCells - kGridColumns * kCellWidth;
    return {left + across * kCellWidth, kHeaderHeight + row * kRowHeight, kCellWidth, kRowHeight};
}

// The palette of an address label: blue, or red when lit. Active and
// inactive only: a disabled label keeps the greyed look.
QPalette labelPalette(QPalette pal, bool lit) {
    const QColor colour = lit ? Qt::red : Qt::blue;
    pal.setColor(QPalette::Active, QPalette::WindowText, colour);
    pal.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    return pal;
}

void colourLabel(QLabel* label, bool lit) {
    label->setPalette(labelPalette(label->palette(), lit));
}

}  // namespace

RamBitGrid::RamBitGrid(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("RamBitGrid"));
    // StrongFocus lets the grid take focus by click and by Tab, so arrow keys and Space reach
    // keyPressEvent.
    setFixedSize(kWidth, kHeight);
    setFocusPolicy(Qt::StrongFocus);

    // A cell's tooltip is its column's mask, the text above the column: the
    // eight texts are made once and shared by the 16 headers and 512 cells.
    std::array<QString, kGridColumns> columnTexts;
    for (int c = 0; c < kGridColumns; ++c)
        columnTexts[static_cast<std::size_t>(c)] = latin1Text(GridCell::cellTooltip(c));

    for (int half = 0; half < 2; ++half)
        for (int c = 0; c < kGridColumns; ++c) {
            // Both halves get the same eight header texts over their columns.
            auto* head = new QLabel(columnTexts[static_cast<std::size_t>(c)], this);
            head->setGeometry((half ? kRightCells : kLeftCells) + c * kCellWidth, 0, kCellWidth,
                              kHeaderHeight);
        }

    // Every address label starts blue; the labels inherit the same palette,
    // so the blue one is made once, from the first.
    std::optional<QPalette> unlit;
    // Even addresses sit left of the cells, right-aligned toward them; odd ones sit right,
    // left-aligned. E.g. address 5 is in row 2, at x 320, y 16 + 34 = 50.
    for (int a = 0; a < kRamBytes; ++a) {
        const bool odd = a % 2 != 0;
        auto* label = new QLabel(latin1Text(GridCell::labelCaption(a)), this);
        label->setObjectName(latin1Text(GridCell::labelName(a)));
        label->setGeometry(odd ? kOddLabel : 0, kHeaderHeight + (a / 2) * kRowHeight, kLabelWidth,
                           kRowHeight);
        label->setAlignment(Qt::AlignVCenter | (odd ? Qt::AlignLeft : Qt::AlignRight));
        label->setCursor(Qt::PointingHandCursor);
        label->setContextMenuPolicy(Qt::CustomContextMenu);
        if (!unlit) unlit = labelPalette(label->palette(), false);
        label->setPalette(*unlit);
        // The grid watches each label so a release on it reaches eventFilter as a label click.
        label->installEventFilter(this);
        connect(label, &QWidget::customContextMenuRequested, this,
                [this, a, label](const QPoint& p) {
                    // The label-local position is mapped to global coordinates, as a context menu
                    // expects.
                    emit labelMenuRequested(a, label->mapToGlobal(p));
                });
        labels_[static_cast<std::size_t>(a)] = label;
    }

    // Each cell is a QObject child of the grid and goes with it; its tooltip is its column's
    // shared text.
    for (int k = 0; k < kGridCells; ++k)
        cells_[static_cast<std::size_t>(k)] = new RamBitCell(
            latin1Text(GridCell::cellName(k)),
            columnTexts[static_cast<std::size_t>(GridCell::column(k))], cellRect(k), this);
}

bool RamBitGrid::cellChecked(int k) const {
    return cell(k)->isChecked();
}

void RamBitGrid::setCellChecked(int k, bool on) {
    cell(k)->setChecked(on);
}

void RamBitGrid::setCellEnabled(int k, bool enabled) {
    cell(k)->setEnabled(enabled);
}

// Lit only recolours the text; the label's enabled state is kept apart and set by setLabelEnabled.
void RamBitGrid::setLabelLit(int address, bool lit) {
    colourLabel(label(address), lit);
}

void RamBitGrid::setLabelEnabled(int address, bool enabled) {
    label(address)->setEnabled(enabled);
}

// The row comes from y below the header, then x is tested against each half's span; the header,
// the labels, the gap and the space below the last row give -1. E.g. (180, 40) with 8 columns: row
// 1, outside the left span, 6 into the right, so across 8 and cell 24.
int RamBitGrid::cellAt(const QPoint& pos) const {
    if (pos.y() < kHeaderHeight) return -1;
    const int row = (pos.y() - kHeaderHeight) / kRowHeight;
    if (row >= kRows) return -1;
    for (const int left : {kLeftCells, kRightCells}) {
        const int x = pos.x() - left;
        if (x < 0 || x >= kGridColumns * kCellWidth) continue;
        const int across = (left == kLeftCells ? 0 : kGridColumns) + x / kCellWidth;
        return row * kCellsPerRow + across;
    }
    return -1;
}

// A disabled cell does nothing; the toggle comes before the signal, so a handler reading
// cellChecked sees the new state.
void RamBitGrid::clickCell(int k) {
    RamBitCell* c = cell(k);
    if (!c->isEnabled()) return;
    c->setChecked(!c->isChecked());
    emit cellClicked(k);
}

// Out of range or the current cell: nothing. Otherwise both the old and new cell are repainted so
// the focus frame moves.
void RamBitGrid::moveFocusCell(int k) {
    if (k < 0 || k >= kGridCells || k == focusCell_) return;
    update(cellRect(focusCell_));
    focusCell_ = k;
    update(cellRect(focusCell_));
}

// The style's check box indicator is centred in each cell. A cell draws enabled only when both it
// and the grid are enabled, and the palette's colour group follows that state.
void RamBitGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    QStyle* s = style();
    QStyleOptionButton box;
    box.initFrom(this);
    const int w = s->pixelMetric(QStyle::PM_IndicatorWidth, &box, this);
    const int h = s->pixelMetric(QStyle::PM_IndicatorHeight, &box, this);
    const QRect dirty = event->rect();
    for (int k = 0; k < kGridCells; ++k) {
        const RamBitCell* c = cells_[static_cast<std::size_t>(k)];
        const QRect r = c->rect();
        if (!dirty.intersects(r)) continue;
        box.rect = QRect(r.x() + (r.width() - w) / 2, r.y() + (r.height() - h) / 2, w, h);
        box.state = QStyle::State_None;
        if (c->isEnabled() && isEnabled()) box.state |= QStyle::State_Enabled;
        box.state |= c->isChecked() ? QStyle::State_On : QStyle::State_Off;
        box.palette.setCurrentColorGroup(box.state & QStyle::State_Enabled ? QPalette::Active
                                                                           : QPalette::Disabled);
        s->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &painter, this);
        // The focus frame is drawn on the focus cell only while the grid has keyboard focus.
        if (k == focusCell_ && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = r;
            s->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }
}

void RamBitGrid::mousePressEvent(QMouseEvent* event) {
    // Each press clears the armed cell first, so a press elsewhere cancels an earlier one.
    pressedCell_ = -1;
    const int k = cellAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || k < 0) return QWidget::mousePressEvent(event);
    moveFocusCell(k);
    // A press on a disabled cell still moves focus to it but arms no click.
    if (cell(k)->isEnabled()) pressedCell_ = k;
}

void RamBitGrid::mouseReleaseEvent(QMouseEvent* event) {
    const int pressed = pressedCell_;
    pressedCell_ = -1;
    if (event->button() != Qt::LeftButton || pressed < 0) return QWidget::mouseReleaseEvent(event);
    // Like a check box: the click counts only when the button goes up over
    // the cell it went down on.
    if (cellAt(event->position().toPoint()) == pressed) clickCell(pressed);
}

// Left and Right stop at the ends of a row of 16 cells instead of wrapping into the next row. Up
// and Down past the first or last row are refused by moveFocusCell. Other keys go to QWidget, so
// Tab still moves focus.
void RamBitGrid::keyPressEvent(QKeyEvent* event) {
    const int k = focusCell_;
    switch (event->key()) {
        case Qt::Key_Left:
            if (k % kCellsPerRow > 0) moveFocusCell(k - 1);
            break;
        case Qt::Key_Right:
            if (k % kCellsPerRow < kCellsPerRow - 1) moveFocusCell(k + 1);
            break;
        case Qt::Key_Up: moveFocusCell(k - kCellsPerRow); break;
        case Qt::Key_Down: moveFocusCell(k + kCellsPerRow); break;
        case Qt::Key_Space: clickCell(k); break;
        default: return QWidget::keyPressEvent(event);
    }
}

// The tip carries the cell's rectangle, so Qt hides it once the mouse leaves the cell; off any
// cell, a tip showing is hidden.
bool RamBitGrid::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int k = cellAt(help->pos());
        if (k >= 0)
            QToolTip::showText(help->globalPos(), cell(k)->toolTip(), this, cellRect(k));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

// A linear search over the address labels; -1 for any other object.
int RamBitGrid::labelAddress(QObject* object) const {
    for (int a = 0; a < kRamBytes; ++a)
        if (labels_[static_cast<std::size_t>(a)] == object) return a;
    return -1;
}

// Only a release is tested, anywhere inside the label's own rectangle, and the press need not have
// been on it. A release taken as a click is consumed; every other event passes on.
bool RamBitGrid::eventFilter(QObject* watched, QEvent* event) {
    // A label is clicked when the left button goes up over it; disabled
    // labels take no clicks (the filter sees their events all the same).
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* label = qobject_cast<QLabel*>(watched);
        const int address = labelAddress(watched);
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (label && address >= 0 && label->isEnabled() && mouse->button() == Qt::LeftButton &&
            label->rect().contains(mouse->position().toPoint())) {
            emit labelClicked(address);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
