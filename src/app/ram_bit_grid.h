// The controls of the RAM bit grid: 512 cells CheckBox001 .. CheckBox512,
// the address labels Ram00 .. Ram3F and the column labels, in 32 rows of
// two addresses (even address in the left half, odd in the right, each half
// bit 0x80 leftmost, the address labels outside). It only shows states and
// reports the user's clicks; what a click does is decided elsewhere.
#pragma once

#include <QWidget>
#include <array>

#include "panel_geometry.h"

class QCheckBox;
class QLabel;

class RamBitGrid : public QWidget {
    Q_OBJECT
public:
    explicit RamBitGrid(QWidget* parent = nullptr);

    // The state the cell control shows (after a user click, its new state).
    bool cellChecked(int cell) const;
    void setCellChecked(int cell, bool on);
    void setCellEnabled(int cell, bool enabled);
    // An address label: blue, or red when its row was switched on by a click.
    void setLabelLit(int address, bool lit);
    void setLabelEnabled(int address, bool enabled);

    QCheckBox* cell(int k) const { return cells_[static_cast<std::size_t>(k)]; }
    QLabel* label(int address) const { return labels_[static_cast<std::size_t>(address)]; }

signals:
    void cellClicked(int cell);
    void labelClicked(int address);
    void labelMenuRequested(int address, const QPoint& globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int labelAddress(QObject* object) const;

    std::array<QCheckBox*, lumadex::kGridCells> cells_{};
    std::array<QLabel*, lumadex::kRamBytes> labels_{};
};
