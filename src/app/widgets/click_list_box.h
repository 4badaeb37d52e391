// A list whose clicked() signal comes only from the user: a mouse click on an
// item, also on the item already selected, or a key that moves the selection.
// Items selected by the program never emit it, so a handler connected to it
// runs for user choices only.
#pragma once

#include <QListWidget>

class ClickListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ClickListBox(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
