// The boxes a record's name is typed into (the Font, Icon, Char and Text
// pages, and the key names of both key windows). Each takes what its field
// in the design file can hold: at most the field's characters, each one of
// Latin-1. A keystroke or a paste that would make anything else is refused
// whole, with a note beside the box saying why; nothing is cut short, and
// no character is stored as "?".
#pragma once

#include <QValidator>

class QLineEdit;

class NameValidator : public QValidator {
    Q_OBJECT
public:
    NameValidator(int maxChars, QLineEdit* box);

    State validate(QString& input, int& pos) const override;
    int maxChars() const { return maxChars_; }

private:
    int maxChars_;
    QLineEdit* box_;
};

// Makes `box` a name box for a field of maxChars characters.
void makeNameBox(QLineEdit* box, int maxChars);
