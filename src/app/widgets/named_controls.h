// Windows switch groups of their controls on and off by the names users and
// tests know them by: while a Show run plays, each window disables the
// controls that would edit the design or send to the board.
#pragma once

#include <QString>
#include <QWidget>
#include <initializer_list>

inline void setNamedControlsEnabled(QWidget* window, std::initializer_list<const char*> names,
                                    bool enabled) {
    for (const char* name : names)
        if (auto* control = window->findChild<QWidget*>(QString::fromLatin1(name)))
            control->setEnabled(enabled);
}
