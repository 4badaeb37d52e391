// Windows and pages build their buttons from tables: the object name, the
// caption, the place, and the handler a click runs.
#pragma once

#include <QPushButton>
#include <QRect>
#include <QString>
#include <initializer_list>
#include <vector>

template <class Receiver>
struct ButtonEntry {
    const char* name;     // the objectName
    const char* caption;  // Latin-1 text, blanks included
    QRect geometry;       // left, top, width, height inside the parent
    void (Receiver::*handler)();
};

// Makes one button per entry on `parent`, in table order, each wired to its
// handler on `receiver`. Returns the buttons in that order.
template <class Receiver>
std::vector<QPushButton*> buildButtons(QWidget* parent, Receiver* receiver,
                                       std::initializer_list<ButtonEntry<Receiver>> entries) {
    std::vector<QPushButton*> made;
    made.reserve(entries.size());
    for (const ButtonEntry<Receiver>& entry : entries) {
        auto* button = new QPushButton(QString::fromLatin1(entry.caption), parent);
        button->setObjectName(QString::fromLatin1(entry.name));
        button->setGeometry(entry.geometry);
        QObject::connect(button, &QPushButton::clicked, receiver, entry.handler);
        made.push_back(button);
    }
    return made;
}
