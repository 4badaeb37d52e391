// Finds a window's controls by their objectName, the names a user's tools and
// these tests know them by, and works the lists as a user's mouse does. A
// missing control ends the test with its name, instead of a null pointer
// further on.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QListWidget>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <QtTest>

#include "app/widgets/name_box.h"

template <class T>
T* control(const QObject* root, const QString& name) {
    auto* found = root->findChild<T*>(name);
    if (!found) qFatal("no control named %s of that type", qPrintable(name));
    return found;
}

// The texts of a list's rows, in order.
inline QStringList items(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

// The rows whose check mark is set.
inline QList<int> tickedRows(const QListWidget* list) {
    QList<int> out;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked) out << i;
    return out;
}

// The first selected row; -1 when none is.
inline int selectedRow(const QListWidget* list) {
    const auto s = list->selectedItems();
    return s.isEmpty() ? -1 : list->row(s.first());
}

// A left click on a row, scrolled into view first.
inline void clickItem(QListWidget* list, int row) {
    list->scrollToItem(list->item(row));
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

inline QColor textColour(const QLineEdit* edit) {
    return edit->palette().color(QPalette::Text);
}

// The characters a name box takes; -1 for a box that is none.
inline int nameBoxLimit(const QLineEdit* edit) {
    const auto* names = qobject_cast<const NameValidator*>(edit->validator());
    return names ? names->maxChars() : -1;
}
