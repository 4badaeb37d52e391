// The one RS232 connection to the player board. It is the Board the editors
// write to: bytes written while no port is open are lost without a message.
// Received bytes are handed on, in arrival order, on the thread that owns the
// link (the window thread).
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <chrono>
#include <cstdint>

#include "board.h"

class QSerialPort;

class SerialLink : public QObject, public lumadex::Board {
    Q_OBJECT
public:
    explicit SerialLink(QObject* parent = nullptr);
    ~SerialLink() override;

    // Opens a port by name (COM3, ttyUSB0) or device path (/dev/pts/4).
    virtual bool OpenLink(const QString& portName);
    // True when an open port was closed.
    virtual bool CloseLink();
    // Opens the last chosen port again and sends the link reset sequence.
    virtual bool ReopenLink();
    bool isOpen() const;
    QString portName() const { return portName_; }

    void WriteByte(std::uint8_t b) override;
    void Pause(std::chrono::microseconds duration) override;

signals:
    void bytesReceived(const QByteArray& bytes);

private:
    QSerialPort* port_ = nullptr;
    QString portName_;
};
