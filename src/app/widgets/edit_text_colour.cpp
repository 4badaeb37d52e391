/*
 * Changes only the text colour in the edit's palette and leaves its contents alone.
 */
#include "app/widgets/edit_text_colour.h"

#include <QLineEdit>
#include <QPalette>

void setEditTextColour(QLineEdit* edit, const QColor& colour) {
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Text, colour);
    edit->setPalette(palette);
}
