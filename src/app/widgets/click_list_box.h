// A list whose clicked() signal comes only from the user: a mouse click on an
// item, also on the item already selected, or a key that moves the selection.
// Items selected by the program never emit it, so a handler connected to it
// runs for user choices only.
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
    void fill(const std::vector<std::string>& texts);
    // Selects a row without the clicked() signal; a row outside the list
    // leaves nothing selected.
    void selectRow(int row);

signals:
    void clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
