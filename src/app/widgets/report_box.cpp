/*
 * Writes a value into a report box as hex text in red, and turns a box black once a key is
 * assigned.
 */
#include "app/widgets/report_box.h"

#include <QLineEdit>

#include "app/widgets/edit_text_colour.h"
#include "core/board/hex_byte.h"

void showReportValue(QLineEdit* box, std::uint8_t value) {
    box->setText(QString::fromStdString(lumadex::hexByte(value)));
    setEditTextColour(box, Qt::red);
}

void markReportAssigned(QLineEdit* box) {
    setEditTextColour(box, Qt::black);
}
