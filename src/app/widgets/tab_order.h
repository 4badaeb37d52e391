// Tab walks a window's controls in the order of its layout, column by
// column, top to bottom, rather than in the order they were made.
#pragma once

#include <QWidget>
#include <initializer_list>

// Puts the named controls of `window` in this order for Tab; a control of
// the window itself goes before one of the same name further down (in a
// group box, on a page).
inline void orderTabs(QWidget* window, std::initializer_list<const char*> names) {
    QWidget* previous = nullptr;
    for (const char* name : names) {
        const QString n = QString::fromLatin1(name);
        QWidget* w = window->findChild<QWidget*>(n, Qt::FindDirectChildrenOnly);
        if (!w) w = window->findChild<QWidget*>(n);
        if (!w) continue;
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}
