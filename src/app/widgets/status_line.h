// One line of text at the foot of a window that says what just happened
// ("Saved /home/me/panel.vfd") or how things stand. A text too long for the
// line loses its middle, where a path is least telling, and shows whole as
// the tooltip.
#pragma once

#include <QLabel>
#include <QString>

class StatusLine : public QLabel {
    Q_OBJECT
public:
    explicit StatusLine(QWidget* parent = nullptr);

    void showMessage(const QString& text);
    // The whole text, however much of it fits.
    QString message() const { return message_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit();

    QString message_;
};
