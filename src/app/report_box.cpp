/*
 * Shows a byte from the board as hex text in red in a line edit. markReportAssigned later turns
 * the same text black without changing it.
 */
#include "report_box.h"

#include <QLineEdit>

#include "hex_byte.h"

namespace {

void setTextColour(QLineEdit* box, const QColor& colour) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, colour);
    box->setPalette(palette);
}

}  // namespace

void showReportValue(QLineEdit* box, std::uint8_t value) {
    box->setText(QString::fromStdString(lumadex::hexByte(value)));
    setTextColour(box, Qt::red);
}

void markReportAssigned(QLineEdit* box) {
    setTextColour(box, Qt::black);
}
