// The one RS232 connection to the player board. It is the Board the editors
// write to: bytes written while no port is open are lost without a message.
// Received bytes are handed on, in arrival order, on the thread that owns the
// link (the window thread). Failures come back as error codes and signals;
// showing them is the caller's business.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <chrono>
#include <cstdint>

#include "core/board/board.h"
#include "core/board/port_failure.h"

class QSerialPort;

class SerialLink : public QObject, public lumadex::Board {
    Q_OBJECT
public:
    explicit SerialLink(QObject* parent = nullptr);
    ~SerialLink() override;

    // Opens a port by name (COM3, ttyUSB0) or device path (/dev/ttyUSB0,
    // /dev/pts/4) with the board's line settings (lumadex::kBoardLine:
    // 115200 baud, 8N1, no flow control), then raises DTR and RTS where the
    // device has them. The port that was open is closed once the new one
    // works (first, when it is the same device, which opens only once). On
    // failure the open port stays as it was, lastError() holds the code
    // (lumadex::kLinkErrorOpen or kLinkErrorSettings) and lastFailure() what
    // is known about why.
    virtual bool OpenLink(const QString& portName);
    // True when an open port was closed.
    virtual bool CloseLink();
    // Opens the last chosen port again and sends the link reset sequence;
    // false (with lastError()) when the port cannot be opened.
    virtual bool ReopenLink();

    bool isOpen() const;
    // True when the open port is the device that `portName` names, however it
    // is spelt (ttyUSB0 and /dev/ttyUSB0, or a link to the device).
    bool isOpenOn(const QString& portName) const;
    // The device a port name stands for: the device path with every link
    // resolved, or the name as given when no such device exists.
    static QString deviceOf(const QString& portName);
    // The open port; with none open, the port last given to OpenLink.
    QString portName() const { return portName_; }
    int lastError() const { return lastError_; }
    // The system's words for the last failure, for a closer look.
    QString lastErrorDetail() const { return lastErrorDetail_; }
    // Why the last open failed: the device, the system's reason, and what
    // the device file and its lock file say (see core/board/port_failure.h).
    const lumadex::PortFailure& lastFailure() const { return lastFailure_; }
    // The port the link lost (device removed, far end gone) and that has not
    // been opened since; empty when none was lost.
    QString lostPort() const { return lostPort_; }
    // Bytes written since a port was last open: all of them went nowhere.
    quint64 unsentBytes() const { return unsent_; }

    void WriteByte(std::uint8_t b) override;
    void Pause(std::chrono::microseconds duration) override;
    void PauseBegins(std::chrono::microseconds duration) override;

signals:
    // Bytes as they arrived, oldest first; one signal per chunk the port read.
    void bytesReceived(const QByteArray& bytes);
    // The open port stopped working (device removed, far end gone, a write
    // refused) and the link closed itself. Sent once per loss; `reason` is the
    // system's word for it, kept for a closer look.
    void linkLost(const QString& portName, const QString& reason);
    // The link opened, closed or lost its port, or bytes written while no
    // port is open went nowhere (told once per turn of the event loop).
    void stateChanged();

private:
    void portError(QSerialPort* port, int error);
    void dropLostPort(QPointer<QSerialPort> port, const QString& reason);
    void releasePort(bool drain);
    void tellState();
    void tellUnsentLater();

    // Each open gets a port object of its own, and a closed port is
    // disconnected before it goes, so no reader of an earlier open can hand on
    // bytes after the port list closed and reopened the link in one step.
    QSerialPort* port_ = nullptr;
    QString portName_;
    int lastError_ = 0;
    QString lastErrorDetail_;
    lumadex::PortFailure lastFailure_;
    QString lostPort_;
    quint64 unsent_ = 0;
    bool unsentToldLater_ = false;
};
