/*
 * Builds the RAM bit grid from fixed-position child widgets. A header row of column captions sits
 * over each half. Below it, each address gets a label and one check box per column, with an even
 * address and the following odd one sharing a row. User clicks on a cell or a label become signals
 * carrying the cell number or the address, and a label's context menu reports the address with a
 * global position. The setters only change what is shown.
 */
#include "ram_bit_grid.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>

#include "grid_cell.h"

using lumadex::GridCell;
using lumadex::kGridCells;
using lumadex::kGridColumns;
using lumadex::kRamBytes;

namespace {

// The x positions run left to right: even label, left cells, gap, right cells, odd label. With
// eight columns, for instance, kRightCells = 22 + 144 + 8 = 174, kOddLabel = 174 + 144 + 2 = 320
// and kWidth = 340.
constexpr int kLabelWidth = 20;
constexpr int kCellWidth = 18;
constexpr int kRowHeight = 17;
constexpr int kHeaderHeight = 16;
constexpr int kHalfGap = 8;
constexpr int kLeftCells = kLabelWidth + 2;
constexpr int kRightCells = kLeftCells + kGridColumns * kCellWidth + kHalfGap;
constexpr int kOddLabel = kRightCells + kGridColumns * kCellWidth + 2;
constexpr int kWidth = kOddLabel + kLabelWidth;
// Each row holds two addresses, so the header is followed by kRamBytes / 2 rows.
constexpr int kHeight = kHeaderHeight + (kRamBytes / 2) * kRowHeight;

// Each byte becomes one character, with the length taken from the string rather than from a
// terminator.
QString latin1(const std::string& s) {
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

// Only the palette's text colour changes, so a lit label keeps its caption and enabled state.
void colourLabel(QLabel* label, bool lit) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, lit ? Qt::red : Qt::blue);
    label->setPalette(pal);
}

}  // namespace

RamBitGrid::RamBitGrid(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("RamBitGrid"));
    setFixedSize(kWidth, kHeight);

    // Both halves get the same captions, and the caption of column c is the tooltip text of cell
    // number c.
    for (int half = 0; half < 2; ++half)
        for (int c = 0; c < kGridColumns; ++c) {
            auto* head = new QLabel(latin1(GridCell::cellTooltip(c)), this);
            head->setGeometry((half ? kRightCells : kLeftCells) + c * kCellWidth, 0, kCellWidth,
                              kHeaderHeight);
        }

    // Address a goes to row a / 2. For example, a = 5 gives row 2, in the right half, at y = 16 +
    // 2 * 17 = 50.
    for (int a = 0; a < kRamBytes; ++a) {
        const int row = a / 2;
        const bool odd = a % 2 != 0;
        const int y = kHeaderHeight + row * kRowHeight;

        auto* label = new QLabel(latin1(GridCell::labelCaption(a)), this);
        label->setObjectName(latin1(GridCell::labelName(a)));
        label->setGeometry(odd ? kOddLabel : 0, y, kLabelWidth, kRowHeight);
        // Each label is aligned toward its own cells: even labels sit at the far left and are
        // right-aligned, odd labels sit at the far right and are left-aligned.
        label->setAlignment(odd ? Qt::AlignLeft | Qt::AlignVCenter
                                : Qt::AlignRight | Qt::AlignVCenter);
        label->setCursor(Qt::PointingHandCursor);
        label->setContextMenuPolicy(Qt::CustomContextMenu);
        colourLabel(label, false);
        // Without the filter, a plain QLabel would swallow the mouse release and labelClicked
        // would never be emitted.
        label->installEventFilter(this);
        connect(label, &QWidget::customContextMenuRequested, this,
                [this, a, label](const QPoint& p) {
                    emit labelMenuRequested(a, label->mapToGlobal(p));
                });
        labels_[static_cast<std::size_t>(a)] = label;

        for (int c = 0; c < kGridColumns; ++c) {
            // GridCell decides the cell number for an address and column, and cells_ is indexed by
            // that number, not by row.
            const int k = GridCell::number(a, c);
            auto* box = new QCheckBox(this);
            box->setObjectName(latin1(GridCell::cellName(k)));
            box->setToolTip(latin1(GridCell::cellTooltip(k)));
            box->setGeometry((odd ? kRightCells : kLeftCells) + c * kCellWidth, y, kCellWidth,
                             kRowHeight);
            // clicked comes only from user action, after the box has toggled, so cellChecked(k) in
            // a handler already reads the new state.
            connect(box, &QCheckBox::clicked, this, [this, k] { emit cellClicked(k); });
            cells_[static_cast<std::size_t>(k)] = box;
        }
    }
}

bool RamBitGrid::cellChecked(int k) const {
    return cell(k)->isChecked();
}

// setChecked does not emit QCheckBox::clicked, so the program can mirror state here without
// re-entering the click handler.
void RamBitGrid::setCellChecked(int k, bool on) {
    cell(k)->setChecked(on);
}

void RamBitGrid::setCellEnabled(int k, bool enabled) {
    cell(k)->setEnabled(enabled);
}

void RamBitGrid::setLabelLit(int address, bool lit) {
    colourLabel(label(address), lit);
}

void RamBitGrid::setLabelEnabled(int address, bool enabled) {
    label(address)->setEnabled(enabled);
}

// The search is linear over the labels and returns -1 for any object that is not one of them.
int RamBitGrid::labelAddress(QObject* object) const {
    for (int a = 0; a < kRamBytes; ++a)
        if (labels_[static_cast<std::size_t>(a)] == object) return a;
    return -1;
}

bool RamBitGrid::eventFilter(QObject* watched, QEvent* event) {
    // A label is clicked when the left button goes up over it; disabled
    // labels take no clicks (the filter sees their events all the same).
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* label = qobject_cast<QLabel*>(watched);
        const int address = labelAddress(watched);
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The release must be inside the label, so a press that is dragged off and released
        // elsewhere is not a click.
        if (label && address >= 0 && label->isEnabled() && mouse->button() == Qt::LeftButton &&
            label->rect().contains(mouse->position().toPoint())) {
            emit labelClicked(address);
            // Returning true consumes the release so the label does no further handling of it.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
