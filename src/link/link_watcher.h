// Brings the link back by itself after its port was lost: a board that is
// power-cycled takes its USB serial adapter with it, and the device comes
// back a moment later, maybe under another node. The watcher looks for it
// at a steady pace, reopens it, sends the link reset sequence and lets the
// program put back what the board showed (the display mode and image).
//
// It looks for the port as the user gave it (a /dev/serial/by-id/ link
// follows the adapter to its new node) and, where the system reports one,
// for the adapter's USB serial number. Nothing is shown from here; the
// signals tell the windows.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

#include "core/board/board.h"
#include "core/board/port_identity.h"

class SerialLink;

class LinkWatcher : public QObject {
    Q_OBJECT
public:
    explicit LinkWatcher(SerialLink& link, QObject* parent = nullptr);

    // On by default; off, a lost port stays closed until the user picks one.
    void setEnabled(bool enabled);
    bool enabled() const { return enabled_; }

    // Runs on the link right after it reopened and sent the link reset.
    void setRestore(std::function<void(lumadex::Board&)> restore) { restore_ = std::move(restore); }
    // The serial ports the system lists; the machine's own by default.
    void setPortLister(std::function<std::vector<lumadex::PortIdentity>()> lister) {
        lister_ = std::move(lister);
    }
    // How often a lost port is looked for.
    void setInterval(int ms) { timer_.setInterval(ms); }

    // True while a lost port is looked for; the port as the user gave it.
    bool waiting() const { return timer_.isActive(); }
    QString waitingFor() const { return given_; }
    // The user chose another port (or none): the lost one is forgotten.
    void stop();
    // Looks for a port that is not there yet (the last one, at start-up) and
    // opens it with the link reset once it is, as picking it would; nothing
    // else is sent.
    void waitFor(const QString& port);

    // One look for the lost port, as the timer takes it; true when the link
    // is open again.
    bool lookOnce();

signals:
    // The lost port is looked for from now on, or no longer.
    void waitingChanged();
    // The port is open on `device` with the reset sent and, when it was a
    // lost port that came back, the restore.
    void reconnected(const QString& device, bool restored);

private:
    void linkStateChanged();
    void linkLost(const QString& portName);
    static std::vector<lumadex::PortIdentity> machinePorts();

    SerialLink& link_;
    QTimer timer_;
    bool enabled_ = true;
    std::function<void(lumadex::Board&)> restore_;
    std::function<std::vector<lumadex::PortIdentity>()> lister_;
    // The open port as the user gave it, and its adapter as it was then.
    QString given_;
    lumadex::PortIdentity identity_;
    bool reopening_ = false;
    bool restoreOnReturn_ = true;
};
