/*
 * Keeps a cell's state while the grid widget paints it: each setter ignores a repeated value and
 * otherwise has the grid repaint just this cell's rectangle.
 */
#include "app/widgets/ram_bit_cell.h"

#include <QWidget>

RamBitCell::RamBitCell(const QString& name, const QString& toolTip, const QRect& rect,
                       QWidget* grid)
    : QObject(grid), grid_(grid), toolTip_(toolTip), rect_(rect) {
    setObjectName(name);
}

void RamBitCell::setChecked(bool on) {
    if (checked_ == on) return;
    checked_ = on;
    repaint();
}

void RamBitCell::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    repaint();
}

void RamBitCell::repaint() {
    grid_->update(rect_);
}
