#include "link/serial_link.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QSerialPort>
#include <thread>

#include "core/board/line_settings.h"
#include "core/board/link_error.h"
#include "link/port_probe.h"

SerialLink::SerialLink(QObject* parent) : QObject(parent) {}

namespace {

// How long a close waits for bytes still queued to leave, at most; enough for
// a few thousand bytes at the link's speed.
constexpr int kDrainMs = 1000;

}  // namespace

SerialLink::~SerialLink() {
    releasePort(true);
}

bool SerialLink::OpenLink(const QString& portName) {
    lastError_ = 0;
    lastErrorDetail_.clear();
    lastFailure_ = {};
    // A device opens only once: the same one is closed before it opens again.
    const bool reopening = isOpenOn(portName);
    if (reopening) releasePort(true);

    auto* port = new QSerialPort(this);
    port->setPortName(portName);
    // Settings given before open() are applied by open() itself, so the line
    // never runs at another speed; a device that refuses them fails the open.
    const lumadex::LineSettings& line = lumadex::kBoardLine;
    port->setBaudRate(line.baudRate);
    port->setDataBits(QSerialPort::DataBits(line.dataBits));
    port->setParity(line.parity ? QSerialPort::EvenParity : QSerialPort::NoParity);
    port->setStopBits(line.stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
    port->setFlowControl(line.flowControl ? QSerialPort::HardwareControl
                                          : QSerialPort::NoFlowControl);
    if (!port->open(QIODevice::ReadWrite)) {
        lastFailure_ = probePortFailure(portName, port->error(), port->errorString());
        lastError_ = lumadex::portFailureCode(lastFailure_);
        lastErrorDetail_ = port->errorString();
        delete port;
        // The working port stays; with none open, this is the one to reopen.
        if (!isOpen()) portName_ = portName;
        if (reopening) tellState();
        return false;
    }
    // A pseudo-terminal has no modem lines and refuses both; the link works
    // without them.
    if (line.raiseDtr) port->setDataTerminalReady(true);
    if (line.raiseRts) port->setRequestToSend(true);
    port->clearError();

    // The earlier port goes only now that the new one works.
    releasePort(true);
    connect(port, &QSerialPort::readyRead, this, [this, port] {
        if (port == port_) emit bytesReceived(port->readAll());
    });
    connect(port, &QSerialPort::errorOccurred, this,
            [this, port](QSerialPort::SerialPortError e) { portError(port, e); });
    port_ = port;
    portName_ = portName;
    lostPort_.clear();
    unsent_ = 0;
    tellState();
    return true;
}

void SerialLink::portError(QSerialPort* port, int error) {
    if (port != port_) return;
    // A write the port refuses means the same as a read that fails: the
    // device is gone or broken, and bytes queued behind it would never leave.
    if (error != QSerialPort::ReadError && error != QSerialPort::ResourceError &&
        error != QSerialPort::WriteError)
        return;
    // The port keeps reporting the error for as long as it stays open, many
    // times a second. Stop listening now and close it once control is back in
    // the event loop, outside the port's own notification.
    disconnect(port, nullptr, this, nullptr);
    const QString reason = port->errorString();
    QMetaObject::invokeMethod(
        this, [this, guard = QPointer<QSerialPort>(port), reason] { dropLostPort(guard, reason); },
        Qt::QueuedConnection);
}

void SerialLink::dropLostPort(QPointer<QSerialPort> port, const QString& reason) {
    // The user may have closed or changed the port in the meantime.
    if (!port || port != port_) return;
    releasePort(false);  // the device is gone: nothing queued can leave
    lastErrorDetail_ = reason;
    lostPort_ = portName_;
    emit linkLost(portName_, reason);
    tellState();
}

void SerialLink::releasePort(bool drain) {
    if (!port_) return;
    QSerialPort* port = port_;
    port_ = nullptr;
    disconnect(port, nullptr, this, nullptr);
    // Commands sent just before the close (the reset sequence of the port
    // list, say) still reach the board.
    const QDeadlineTimer deadline(kDrainMs);
    while (drain && port->bytesToWrite() > 0 && !deadline.hasExpired())
        if (!port->waitForBytesWritten(int(deadline.remainingTime()))) break;
    port->close();
    port->deleteLater();
}

bool SerialLink::CloseLink() {
    const bool wasOpen = isOpen();
    releasePort(true);
    if (wasOpen) tellState();
    return wasOpen;
}

void SerialLink::tellState() {
    emit stateChanged();
}

void SerialLink::tellUnsentLater() {
    // A Show run writes hundreds of bytes at a time: one word for all of them.
    if (unsentToldLater_) return;
    unsentToldLater_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            unsentToldLater_ = false;
            tellState();
        },
        Qt::QueuedConnection);
}

bool SerialLink::ReopenLink() {
    if (!OpenLink(portName_)) return false;
    lumadex::SendLinkReset(*this);
    return true;
}

bool SerialLink::isOpen() const {
    return port_ && port_->isOpen();
}

bool SerialLink::isOpenOn(const QString& portName) const {
    return isOpen() && deviceOf(portName_) == deviceOf(portName);
}

QString SerialLink::deviceOf(const QString& portName) {
    const QString name = portName.trimmed();
#ifdef Q_OS_WIN
    // COM3 and \\.\COM3 name the same port; the system ignores case.
    QString bare = name;
    if (bare.startsWith(QStringLiteral("\\\\.\\"))) bare = bare.mid(4);
    return bare.toUpper();
#else
    // The serial port class takes a bare name as a device under /dev.
    const bool path = name.startsWith(u'/') || name.startsWith(QStringLiteral("./")) ||
                      name.startsWith(QStringLiteral("../"));
    const QString location = path ? name : QStringLiteral("/dev/") + name;
    const QString resolved = QFileInfo(location).canonicalFilePath();
    return resolved.isEmpty() ? QDir::cleanPath(QFileInfo(location).absoluteFilePath()) : resolved;
#endif
}

void SerialLink::WriteByte(std::uint8_t b) {
    if (!isOpen()) {
        ++unsent_;
        tellUnsentLater();
        return;
    }
    const char c = static_cast<char>(b);
    port_->write(&c, 1);
    // Hand the byte to the driver now, as far as it takes it without
    // waiting, so bytes leave in call order even while a handler keeps the
    // window thread busy.
    port_->flush();
}

void SerialLink::PauseBegins(std::chrono::microseconds /*duration*/) {
    // What the driver could not take yet goes first, so the pause falls
    // between the bytes on the line and not only between the calls.
    if (isOpen()) port_->flush();
}

void SerialLink::Pause(std::chrono::microseconds duration) {
    // Only short pauses block in the program (the link reset's few
    // milliseconds); Show runs wait on a timer and never come here.
    PauseBegins(duration);
    if (duration.count() <= 0) return;
    std::this_thread::sleep_for(duration);
    if (isOpen()) port_->flush();
}
