// The History window: the steps of the design's history, the current one
// marked, the saved one with a disc; a click on a step takes the design to
// the point after it (the first line, "Start", to the design as loaded or
// started). Undo and redo work here as in every window.
#pragma once

#include <QWidget>

class DesignUndoStack;
class QUndoView;

class THistoryForm : public QWidget {
    Q_OBJECT
public:
    explicit THistoryForm(DesignUndoStack& stack, QWidget* parent = nullptr);

    void HistoryCloseBtnClick();

private:
    QUndoView* view_ = nullptr;
};
