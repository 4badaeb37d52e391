// The controls of the RAM bit grid: 512 cells CheckBox001 .. CheckBox512,
// the address labels Ram00 .. Ram3F and the column labels, in 32 rows of
// two addresses (even address in the left half, odd in the right, each half
// bit 0x80 leftmost, the address labels outside). It only shows states and
// reports the user's clicks; what a click does is decided elsewhere.
//
// The cells are light named objects painted as check boxes by this one
// widget rather than 512 check box widgets, which would make the program
// noticeably slower to start. A cell behaves like a check box: a left click
// on an enabled cell toggles it and reports the click, it shows its tooltip,
// and with the grid focused the arrow keys move to a cell and Space clicks it.
#pragma once

#include <QWidget>
#include <array>

#include "core/panel/panel_geometry.h"

class QLabel;
class RamBitCell;

class RamBitGrid : public QWidget {
    Q_OBJECT
public:
    explicit RamBitGrid(QWidget* parent = nullptr);

    // The state the cell shows (after a user click, its new state).
    bool cellChecked(int cell) const;
    void setCellChecked(int cell, bool on);
    void setCellEnabled(int cell, bool enabled);
    // An address label: blue, or red when its row was switched on by a click.
    void setLabelLit(int address, bool lit);
    void setLabelEnabled(int address, bool enabled);

    RamBitCell* cell(int k) const { return cells_[static_cast<std::size_t>(k)]; }
    QLabel* label(int address) const { return labels_[static_cast<std::size_t>(address)]; }
    // The cell under a point of the widget; -1 for none.
    int cellAt(const QPoint& pos) const;
    // The cell the keyboard works on.
    int focusCell() const { return focusCell_; }

signals:
    void cellClicked(int cell);
    void labelClicked(int address);
    void labelMenuRequested(int address, const QPoint& globalPos);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int labelAddress(QObject* object) const;
    // Toggles an enabled cell and reports it, as a check box click does.
    void clickCell(int k);
    void moveFocusCell(int k);

    std::array<RamBitCell*, lumadex::kGridCells> cells_{};
    std::array<QLabel*, lumadex::kRamBytes> labels_{};
    int pressedCell_ = -1;
    int focusCell_ = 0;
};
