#include "app/context/design_undo_stack.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QWidget>

#include "app/widgets/latin1_text.h"

// One step of the design's history.
class DesignUndoStack::StepCommand : public QUndoCommand {
public:
    StepCommand(DesignUndoStack& stack, const QString& label)
        : QUndoCommand(label), stack_(stack) {}

    void undo() override {
        if (!stack_.following_) stack_.document_.undo();
    }
    void redo() override {
        if (!stack_.following_) stack_.document_.redo();
    }

private:
    DesignUndoStack& stack_;
};

namespace {

// Lets the window's Undo and Redo shortcuts have the undo and redo keys: an
// edit asks to handle them itself first (ShortcutOverride), and this says no.
class UndoKeysToWindow : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const QKeySequence chord(key->keyCombination());
            for (const QKeySequence& undoOrRedo : {QKeySequence(Qt::CTRL | Qt::Key_Z),
                                                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                                   QKeySequence(Qt::CTRL | Qt::Key_Y)}) {
                if (chord == undoOrRedo) {
                    event->ignore();
                    return true;
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void DesignUndoStack::leaveUndoKeysToWindow(QWidget* edit) {
    edit->installEventFilter(new UndoKeysToWindow(edit));
}

DesignUndoStack::DesignUndoStack(lumadex::ProjectDocument& document, QObject* parent)
    : QUndoStack(parent), document_(document) {
    setUndoLimit(document_.history().limit());
    document_.addListener(this);
    rebuild();
}

DesignUndoStack::~DesignUndoStack() {
    document_.removeListener(this);
}

void DesignUndoStack::rebuild() {
    const lumadex::DesignHistory& history = document_.history();
    following_ = true;
    clear();
    // An empty stack counts as clean; the saved step may lie elsewhere or
    // be gone.
    if (history.cleanIndex() != 0) resetClean();
    for (int i = 0; i < history.count(); ++i) {
        push(new StepCommand(*this, latin1Text(history.label(i))));
        if (history.cleanIndex() == i + 1) setClean();
    }
    setIndex(history.index());
    following_ = false;
}

void DesignUndoStack::stepRecorded() {
    const lumadex::DesignHistory& history = document_.history();
    following_ = true;
    // push() drops the undone commands after the current one and, past the
    // limit, the oldest: the same as the history did.
    push(new StepCommand(*this, latin1Text(history.label(history.index() - 1))));
    following_ = false;
    if (count() != history.count() || index() != history.index()) rebuild();
}

void DesignUndoStack::historyReset() {
    rebuild();
}

void DesignUndoStack::cleanMarked() {
    setClean();
}

void DesignUndoStack::addShortcuts(QWidget* window) {
    QAction* undo = createUndoAction(window, QStringLiteral("Undo"));
    undo->setObjectName(QStringLiteral("UndoAction"));
    undo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
    QAction* redo = createRedoAction(window, QStringLiteral("Redo"));
    redo->setObjectName(QStringLiteral("RedoAction"));
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    window->addAction(undo);
    window->addAction(redo);
    // The stack enables the actions as its steps allow; a lock has the last
    // word (these run after the stack's own connections).
    auto follow = [this, undo, redo] {
        undo->setEnabled(canUndo() && !locked_);
        redo->setEnabled(canRedo() && !locked_);
    };
    connect(this, &QUndoStack::canUndoChanged, undo, follow);
    connect(this, &QUndoStack::canRedoChanged, undo, follow);
    connect(this, &DesignUndoStack::lockedChanged, undo, follow);
}

void DesignUndoStack::setLocked(bool locked) {
    if (locked_ == locked) return;
    locked_ = locked;
    emit lockedChanged(locked);
}

void DesignUndoStack::addButtons(QWidget* parent, const QRect& undoPlace, const QRect& redoPlace) {
    auto* undo = new QPushButton(QStringLiteral("Undo"), parent);
    undo->setObjectName(QStringLiteral("UndoBtn"));
    undo->setGeometry(undoPlace);
    auto* redo = new QPushButton(QStringLiteral("Redo"), parent);
    redo->setObjectName(QStringLiteral("RedoBtn"));
    redo->setGeometry(redoPlace);
    // The buttons take no focus from a click, so that a list or an edit
    // keeps it (and its selection) while the user steps through the history.
    undo->setFocusPolicy(Qt::TabFocus);
    redo->setFocusPolicy(Qt::TabFocus);
    connect(undo, &QPushButton::clicked, this, &QUndoStack::undo);
    connect(redo, &QPushButton::clicked, this, &QUndoStack::redo);
    auto follow = [this, undo, redo] {
        undo->setEnabled(canUndo() && !locked_);
        redo->setEnabled(canRedo() && !locked_);
        undo->setToolTip(canUndo() ? QStringLiteral("Undo ") + undoText() : QString());
        redo->setToolTip(canRedo() ? QStringLiteral("Redo ") + redoText() : QString());
    };
    connect(this, &QUndoStack::indexChanged, undo, follow);
    connect(this, &QUndoStack::undoTextChanged, undo, follow);
    connect(this, &QUndoStack::redoTextChanged, undo, follow);
    connect(this, &DesignUndoStack::lockedChanged, undo, follow);
    follow();
}
