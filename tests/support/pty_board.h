// A player board on the far side of a pseudo-terminal: the program opens the
// slave side by its /dev/pts path as it would a serial port, and the test
// reads what arrives on the master side and answers from there. It runs on
// the test's own event loop, so no thread is needed.
#pragma once

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <QTest>
#include <cerrno>

#include "core/board/board.h"

class PtyBoard : public QObject {
public:
    PtyBoard() {
        termios raw{};
        cfmakeraw(&raw);
        cfsetspeed(&raw, B115200);
        char name[256] = {};
        if (openpty(&master_, &slave_, name, &raw, nullptr) != 0) qFatal("openpty failed");
        path_ = QString::fromLocal8Bit(name);
        ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
        notifier_ = new QSocketNotifier(master_, QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, [this] { readMaster(); });
    }
    ~PtyBoard() override {
        hangUp();
        if (slave_ >= 0) ::close(slave_);
    }

    QString path() const { return path_; }

    // The line settings of the program's side, as the terminal driver holds
    // them: what a program that opened the path has applied.
    termios lineSettings() const {
        termios tio{};
        ::tcgetattr(slave_, &tio);
        return tio;
    }
    void setLineSettings(const termios& tio) { ::tcsetattr(slave_, TCSANOW, &tio); }

    // Every byte the program has sent so far, in order.
    QByteArray received;

    void send(const QByteArray& bytes) {
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t n =
                ::write(master_, bytes.constData() + done, size_t(bytes.size() - done));
            if (n > 0) {
                done += n;
            } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
                qFatal("write to the pseudo-terminal failed");
            } else {
                QCoreApplication::processEvents();  // let the program drain the line
            }
        }
    }

    // Has the program send a command it never sends by itself (Set LEDs 0x5A)
    // and waits until it has come through: by then everything sent before it
    // has arrived too. Returns what came before the marker and forgets all of
    // it, so that a test sees extra bytes as well as missing ones.
    QByteArray takeUntilMarker(lumadex::Board& sender, int timeoutMs = 10000) {
        static const QByteArray marker("\x50\x24\x50\x5A\x50\x5A", 6);
        lumadex::SendBoardCommand(sender, lumadex::kCmdSetLeds, 0x5A, 0x5A);
        if (!QTest::qWaitFor([&] { return received.endsWith(marker); }, timeoutMs))
            return received + "<no marker>";
        QByteArray before = received.chopped(marker.size());
        received.clear();
        return before;
    }

    // The far end goes away, as when a cable or a USB adapter is pulled.
    void hangUp() {
        if (master_ < 0) return;
        delete notifier_;
        notifier_ = nullptr;
        ::close(master_);
        master_ = -1;
    }

private:
    void readMaster() {
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(master_, buffer, sizeof buffer);
            if (n <= 0) break;
            received.append(buffer, n);
        }
    }

    int master_ = -1;
    // Held open for the board's whole life, so the master side never sees the
    // line drop while the program closes and reopens its end.
    int slave_ = -1;
    QString path_;
    QSocketNotifier* notifier_ = nullptr;
};

// The link reset sequence as it arrives on the line.
inline QByteArray linkResetBytes() {
    return QByteArray("\x02\x00\x00\x13\x01\x00", 6);
}
