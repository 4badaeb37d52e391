/*
 * Keeps the whole message apart from the shown text, so each resize elides it again from the whole
 * and not from a shortened copy.
 */
#include "app/widgets/status_line.h"

#include <QFontMetrics>

StatusLine::StatusLine(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void StatusLine::showMessage(const QString& text) {
    message_ = text;
    fit();
}

void StatusLine::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    fit();
}

void StatusLine::fit() {
    const QString shown =
        fontMetrics().elidedText(message_, Qt::ElideMiddle, contentsRect().width());
    setText(shown);
    // The tooltip is cleared whenever the whole text fits.
    setToolTip(shown == message_ ? QString() : message_);
}
