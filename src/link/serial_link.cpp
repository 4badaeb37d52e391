#include "serial_link.h"

#include <QSerialPort>
#include <thread>

SerialLink::SerialLink(QObject* parent) : QObject(parent), port_(new QSerialPort(this)) {
    connect(port_, &QSerialPort::readyRead, this, [this] { emit bytesReceived(port_->readAll()); });
}

SerialLink::~SerialLink() { CloseLink(); }

bool SerialLink::OpenLink(const QString& portName) {
    CloseLink();
    portName_ = portName;
    port_->setPortName(portName);
    if (!port_->open(QIODevice::ReadWrite)) return false;
    port_->setBaudRate(QSerialPort::Baud115200);
    port_->setDataBits(QSerialPort::Data8);
    port_->setParity(QSerialPort::NoParity);
    port_->setStopBits(QSerialPort::OneStop);
    port_->setFlowControl(QSerialPort::NoFlowControl);
    port_->setDataTerminalReady(true);
    port_->setRequestToSend(true);
    return true;
}

bool SerialLink::CloseLink() {
    if (!port_->isOpen()) return false;
    port_->close();
    return true;
}

bool SerialLink::ReopenLink() {
    if (!OpenLink(portName_)) return false;
    lumadex::SendLinkReset(*this);
    return true;
}

bool SerialLink::isOpen() const { return port_->isOpen(); }

void SerialLink::WriteByte(std::uint8_t b) {
    if (!port_->isOpen()) return;
    const char c = static_cast<char>(b);
    port_->write(&c, 1);
}

void SerialLink::Pause(std::chrono::microseconds duration) {
    if (port_->isOpen()) port_->flush();
    std::this_thread::sleep_for(duration);
}
