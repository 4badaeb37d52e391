#include "link/link_watcher.h"

#include <QFileInfo>
#include <QSerialPortInfo>

#include "link/serial_link.h"

namespace {

// Often enough that the panel is back about as soon as the adapter is; an
// adapter takes a second or two to come up after a power cycle anyway.
constexpr int kLookEveryMs = 500;

}  // namespace

LinkWatcher::LinkWatcher(SerialLink& link, QObject* parent)
    : QObject(parent), link_(link), lister_(&LinkWatcher::machinePorts) {
    timer_.setInterval(kLookEveryMs);
    connect(&timer_, &QTimer::timeout, this, [this] { lookOnce(); });
    connect(&link_, &SerialLink::linkLost, this, [this](const QString& port) { linkLost(port); });
    connect(&link_, &SerialLink::stateChanged, this, &LinkWatcher::linkStateChanged);
}

std::vector<lumadex::PortIdentity> LinkWatcher::machinePorts() {
    std::vector<lumadex::PortIdentity> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        ports.push_back({info.systemLocation().toStdString(), info.serialNumber().toStdString(),
                         info.hasVendorIdentifier() ? info.vendorIdentifier() : -1,
                         info.hasProductIdentifier() ? info.productIdentifier() : -1});
    return ports;
}

void LinkWatcher::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled_) stop();
}

void LinkWatcher::stop() {
    if (!timer_.isActive()) return;
    timer_.stop();
    emit waitingChanged();
}

void LinkWatcher::linkStateChanged() {
    if (!link_.isOpen()) return;
    // The port the user opened, as they spelt it; a port the watcher found
    // again under another node keeps the user's name for the next time.
    if (!reopening_) given_ = link_.portName();
    const std::string device = SerialLink::deviceOf(link_.portName()).toStdString();
    identity_ = {};
    identity_.location = device;
    for (const lumadex::PortIdentity& port : lister_())
        if (port.location == device) identity_ = port;
    stop();
}

void LinkWatcher::linkLost(const QString& portName) {
    if (!enabled_) return;
    if (given_.isEmpty()) given_ = portName;
    restoreOnReturn_ = true;
    timer_.start();
    emit waitingChanged();
}

void LinkWatcher::waitFor(const QString& port) {
    if (!enabled_ || link_.isOpen()) return;
    given_ = port;
    identity_ = lumadex::PortIdentity();
    restoreOnReturn_ = false;
    timer_.start();
    emit waitingChanged();
}

bool LinkWatcher::lookOnce() {
    if (link_.isOpen()) {
        stop();
        return true;
    }
    const QString device = SerialLink::deviceOf(given_);
    const std::string present = QFileInfo::exists(device) ? device.toStdString() : std::string();
    // Only an adapter with a serial number needs the system's list.
    const std::vector<lumadex::PortIdentity> available =
        identity_.serialNumber.empty() ? std::vector<lumadex::PortIdentity>() : lister_();
    const std::string port =
        lumadex::returnedPort(given_.toStdString(), present, identity_, available);
    if (port.empty()) return false;
    const QString candidate = QString::fromStdString(port);
    reopening_ = true;
    const bool opened = link_.OpenLink(candidate);
    reopening_ = false;
    // A device that is there but not ready (its permissions not set yet,
    // say) is tried again at the next look, without a word.
    if (!opened) return false;
    lumadex::SendLinkReset(link_);
    const bool restore = restoreOnReturn_ && restore_;
    if (restore) restore_(link_);
    stop();
    emit reconnected(candidate, restore);
    return true;
}
