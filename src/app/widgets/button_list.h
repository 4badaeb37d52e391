// Windows and pages build their buttons from tables: the object name, the
// caption, the place, and the handler a click runs.
#pragma once

#include <QPushButton>
#include <QRect>
#include <QString>
#include <initializer_list>
#include <vector>

template <class Receiver>
struct ButtonSpec {
    const char* name;     // the objectName
    const char* caption;  // Latin-1 text, blanks included
    QRect geometry;       // left, top, width, height inside the parent
    void (Receiver::*handler)();
};

// Makes one button per entry on `parent`, in table order, each wired to its
// handler on `receiver`. Returns the buttons in that order.
template <class Receiver>
std::vector<QPushButton*> buildButtons(QWidget* parent, Receiver* receiver,
                                       std::initializer_list<ButtonSpec<Receiver>> specs) {
    std::vector<QPushButton*> made;
    made.reserve(specs.size());
    for (const ButtonSpec<Receiver>& spec : specs) {
        auto* button = new QPushButton(QString::fromLatin1(spec.caption), parent);
        button->setObjectName(QString::fromLatin1(spec.name));
        button->setGeometry(spec.geometry);
        QObject::connect(button, &QPushButton::clicked, receiver, spec.handler);
        made.push_back(button);
    }
    return made;
}
