// The edits that show a value fresh from the board or the grid: red until the
// value is used, black afterwards.
#pragma once

#include <QColor>

class QLineEdit;

void setEditTextColour(QLineEdit* edit, const QColor& colour);
