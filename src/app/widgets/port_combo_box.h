// The serial port list. It asks the machine for its ports each time it opens,
// so an adapter plugged in after start-up is offered too, and start-up does
// not wait for the enumeration.
#pragma once

#include <QComboBox>

class PortComboBox : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;

    void showPopup() override {
        emit popupAboutToShow();
        QComboBox::showPopup();
    }

signals:
    void popupAboutToShow();
};
