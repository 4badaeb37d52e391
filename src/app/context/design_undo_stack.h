// The design's history as Qt's undo stack, so that every window can offer it
// the way desktop programs do: Undo and Redo actions that name their step,
// the shortcuts Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y, and a QUndoView that lists
// the steps and jumps to any of them.
//
// The history itself lives in the core design document. Each command here
// stands for one of its steps and only asks the document to undo or redo
// it; the stack follows the document's history as it grows, is cleared by a
// load and marks the saved step clean. Nothing here talks to the board.
#pragma once

#include <QUndoStack>

#include "core/edit/document_listener.h"
#include "core/edit/project_document.h"

class QAction;
class QPushButton;
class QWidget;

class DesignUndoStack : public QUndoStack, private lumadex::DocumentListener {
    Q_OBJECT
public:
    explicit DesignUndoStack(lumadex::ProjectDocument& document, QObject* parent = nullptr);
    ~DesignUndoStack() override;

    lumadex::ProjectDocument& document() { return document_; }

    // The window's Undo and Redo actions with their shortcuts (Ctrl+Z;
    // Ctrl+Shift+Z and Ctrl+Y), added to the window so that they work
    // wherever its focus is.
    void addShortcuts(QWidget* window);
    // The buttons "Undo" (UndoBtn) and "Redo" (RedoBtn) on a window, each
    // enabled while there is a step to take back or make again, its tooltip
    // naming that step ("Undo Add Icon PLAY").
    void addButtons(QWidget* parent, const QRect& undoPlace, const QRect& redoPlace);
    // An edit whose own undo of typing means nothing (the port box, and its
    // line edit) leaves the undo and redo keys to its window's actions.
    static void leaveUndoKeysToWindow(QWidget* edit);

    // While locked (a Show run plays) no step is taken back or made again:
    // the actions, the buttons and the History window's list are disabled.
    void setLocked(bool locked);
    bool locked() const { return locked_; }

signals:
    void lockedChanged(bool locked);

private:
    class StepCommand;
    friend class StepCommand;

    // Builds the stack again from the document's history: one command per
    // step, the current one and the clean one where the history has them.
    void rebuild();

    void stepRecorded() override;
    void historyReset() override;
    void cleanMarked() override;

    lumadex::ProjectDocument& document_;
    // While the stack is being made to match the history, its commands do
    // nothing: the document already stands where they would take it.
    bool following_ = false;
    bool locked_ = false;
};
