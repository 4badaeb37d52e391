// Esc closes a tool window, as it closes a dialog: the window hides and
// keeps its state for the next showing.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QWidget>

inline void closeOnEscape(QWidget* window) {
    auto* action = new QAction(window);
    action->setObjectName(QStringLiteral("CloseOnEscape"));
    action->setShortcut(QKeySequence(Qt::Key_Escape));
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, window, &QWidget::close);
    window->addAction(action);
}
