// Key chords sent as a user's keyboard sends them: to the focused widget of
// the active window, so that the window's shortcuts (Ctrl+Z and the like)
// see them as they would on the desktop.
#pragma once

#include <QApplication>
#include <QWidget>
#include <QtTest>

// Makes the window the active one and sends the chord to its focused widget
// (to the window itself when nothing in it has the focus).
inline void pressChord(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) qFatal("window did not become active");
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != window) target = window;
    QTest::keyClick(target, key, modifiers);
}

inline void pressUndo(QWidget* window) {
    pressChord(window, Qt::Key_Z, Qt::ControlModifier);
}
// Ctrl+Shift+Z; Ctrl+Y does the same.
inline void pressRedo(QWidget* window) {
    pressChord(window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
}
