// A list whose clicked() signal comes only from the user: a mouse click on an
// item, also on the item already selected, a key that moves the selection, or
// letting go of the mouse after dragging the selection across rows. Items
// selected by the program never emit it, so a handler connected to it runs
// for user choices only, and it has always seen the row that is selected once
// the mouse lets go. Only the left button selects.
#pragma once

#include <QListWidget>
#include <string>
#include <vector>

class ClickListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ClickListBox(QWidget* parent = nullptr);

    // The row of the selected item, -1 when none is selected.
    int selectedRow() const;
    // Replaces the items by these 8-bit texts; nothing is selected after.
    // With as many rows as before, the rows keep their place on screen.
    void fill(const std::vector<std::string>& texts);
    // Selects a row without the clicked() signal; a row outside the list
    // leaves nothing selected.
    void selectRow(int row);

    // Every row whose text is wider than the list shows its whole text as
    // its tooltip; the others have none. fill() does this by itself; a
    // caller that adds items of its own calls it after.
    void showCutTextsAsToolTips();

    // Makes the list as tall as the whole rows that fit in `maxHeight`, so no
    // row is shown cut in half. Needs an item to measure; without one the
    // type's line height stands in.
    void fitWholeRows(int maxHeight);

signals:
    void clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int rowBeforePress_ = -1;
    bool clickedOnRelease_ = false;
};
