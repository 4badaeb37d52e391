// Small builders for the fixed layouts of the panel editor's pages: a label
// that names a control (and is its buddy). Buttons come from tables through
// buildButtons (button_list.h).
#pragma once

#include <QLabel>
#include <QRect>
#include <QString>

inline QLabel* addBuddyLabel(QWidget* parent, const QString& caption, QWidget* buddy,
                             const QRect& geometry) {
    auto* label = new QLabel(caption, parent);
    label->setGeometry(geometry);
    label->setBuddy(buddy);
    return label;
}
