// Small builders for the fixed layouts of the panel editor's pages: a label
// that names a control (and is its buddy), and a named push button.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QString>

inline QLabel* addBuddyLabel(QWidget* parent, const QString& caption, QWidget* buddy,
                             const QRect& geometry) {
    auto* label = new QLabel(caption, parent);
    label->setGeometry(geometry);
    label->setBuddy(buddy);
    return label;
}

inline QPushButton* addButton(QWidget* parent, const char* name, const char* caption,
                              const QRect& geometry) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    return button;
}
