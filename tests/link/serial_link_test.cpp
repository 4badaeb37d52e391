#include "link/serial_link.h"

#include <QSerialPort>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "core/board/link_error.h"
#include "support/pty_board.h"
#include "support/qt_test_main.h"

namespace {

// Everything the link hands on, joined in the order it came.
struct Collected {
    explicit Collected(SerialLink& link) {
        QObject::connect(&link, &SerialLink::bytesReceived,
                         [this](const QByteArray& b) { bytes += b; });
    }
    QByteArray bytes;
};

QByteArray pattern(int size, int seed) {
    QByteArray out(size, '\0');
    for (int i = 0; i < size; ++i) out[i] = char((i * 7 + seed) & 0xFF);
    return out;
}

}  // namespace

class SerialLinkTest : public QObject {
    Q_OBJECT
private slots:
    void bytesTravelBothWaysInOrder();
    void portThatCannotBeOpenedLeavesTheLinkClosed();
    void failedOpenKeepsTheWorkingPort();
    void aPortAnotherProgramHoldsIsNamedByItsLock();
    void bytesWithNoPortOpenAreCountedAndToldOnce();
    void reopeningInOneStepLeavesOneReader();
    void farEndClosingClosesTheLinkOnce();
    void refusedWriteClosesTheLinkOnce();
    void lineSettingsAtOpen();
    void reopenSendsTheResetSequence();
};

void SerialLinkTest::bytesTravelBothWaysInOrder() {
    PtyBoard board;
    SerialLink link;
    Collected in(link);
    // A pseudo-terminal refuses DTR and RTS; the link opens all the same.
    QVERIFY2(link.OpenLink(board.path()), qPrintable(link.lastErrorDetail()));
    QVERIFY(link.isOpen());
    QCOMPARE(link.portName(), board.path());

    QByteArray sent;
    for (int i = 0; i < 256; ++i) {
        link.WriteByte(std::uint8_t(i));
        sent.append(char(i));
    }
    QCOMPARE(board.takeUntilMarker(link), sent);

    // Bytes queued just before a close still leave.
    const QByteArray burst = pattern(3000, 5);
    for (const char c : burst) link.WriteByte(std::uint8_t(c));
    QVERIFY(link.CloseLink());
    QVERIFY(link.OpenLink(board.path()));
    QCOMPARE(board.takeUntilMarker(link), burst);

    const QByteArray reply = pattern(20000, 3);
    board.send(reply);
    QTRY_COMPARE_WITH_TIMEOUT(in.bytes.size(), reply.size(), 10000);
    QCOMPARE(in.bytes, reply);
}

void SerialLinkTest::portThatCannotBeOpenedLeavesTheLinkClosed() {
    SerialLink link;
    QSignalSpy lost(&link, &SerialLink::linkLost);
    for (const QString& name :
         {QStringLiteral("/dev/lumadex-no-such-port"), QString(), QStringLiteral("Not Connect ")}) {
        QVERIFY(!link.OpenLink(name));
        QCOMPARE(link.lastError(), lumadex::kLinkErrorOpen);
        QVERIFY(!link.isOpen());
        link.WriteByte(0x50);  // lost without a word
        QVERIFY(!link.CloseLink());
    }
    QCOMPARE(lost.count(), 0);

    // A file that is no serial line takes no line settings. (A file of this
    // test's own: the port's lock is named after it, and another test holding
    // the same name at the same time would make the open fail differently.)
    QTemporaryDir dir;
    const QString notALine = dir.filePath("not-a-line");
    QFile(notALine).open(QIODevice::WriteOnly);
    QVERIFY(!link.OpenLink(notALine));
    QCOMPARE(link.lastError(), lumadex::kLinkErrorSettings);
    QVERIFY(!link.isOpen());
    QVERIFY(link.lastFailure().settingsRefused);
}

void SerialLinkTest::failedOpenKeepsTheWorkingPort() {
    PtyBoard board;
    SerialLink link;
    Collected in(link);
    QVERIFY(link.OpenLink(board.path()));
    QSignalSpy changed(&link, &SerialLink::stateChanged);
    // The new port is tried before the open one goes.
    QVERIFY(!link.OpenLink(QStringLiteral("/dev/lumadex-no-such-port")));
    QCOMPARE(link.lastError(), lumadex::kLinkErrorOpen);
    QCOMPARE(link.lastFailure().device, std::string("/dev/lumadex-no-such-port"));
    QCOMPARE(link.lastFailure().reason, std::errc::no_such_file_or_directory);
    QVERIFY(link.isOpen());
    QCOMPARE(link.portName(), board.path());
    QCOMPARE(changed.count(), 0);
    // It still sends and receives, and its board heard nothing of the try.
    link.WriteByte(0x7A);
    QCOMPARE(board.takeUntilMarker(link), QByteArray("\x7A", 1));
    board.send(QByteArray("\x21\x21", 2));
    QTRY_COMPARE_WITH_TIMEOUT(in.bytes, QByteArray("\x21\x21", 2), 10000);
    // A reopen goes to the working port too.
    QVERIFY(link.ReopenLink());
    QCOMPARE(board.takeUntilMarker(link), linkResetBytes());
}

void SerialLinkTest::aPortAnotherProgramHoldsIsNamedByItsLock() {
    PtyBoard board;
    SerialLink holder;
    QVERIFY(holder.OpenLink(board.path()));
    // Another program (here a second link, which keeps the same lock) tries.
    SerialLink other;
    QVERIFY(!other.OpenLink(board.path()));
    const lumadex::PortFailure& f = other.lastFailure();
    QCOMPARE(f.reason, std::errc::device_or_resource_busy);
    const QString lockName = QStringLiteral("/LCK..") + board.path().mid(5).replace('/', '_');
    QVERIFY2(QString::fromStdString(f.lockFile).endsWith(lockName), f.lockFile.c_str());
    QFile comm(QStringLiteral("/proc/self/comm"));
    QVERIFY(comm.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromStdString(f.holder), QString::fromLocal8Bit(comm.readAll()).trimmed());
    QVERIFY(!f.holderGone);
    QVERIFY(holder.isOpen());
}

void SerialLinkTest::bytesWithNoPortOpenAreCountedAndToldOnce() {
    SerialLink link;
    QSignalSpy changed(&link, &SerialLink::stateChanged);
    // A Show run's worth of commands to no port: one word for all of them.
    for (int i = 0; i < 600; ++i) link.WriteByte(0x50);
    QCOMPARE(link.unsentBytes(), quint64(600));
    QTRY_COMPARE(changed.count(), 1);
    QTest::qWait(50);
    QCOMPARE(changed.count(), 1);
    link.WriteByte(0x50);
    QTRY_COMPARE(changed.count(), 2);
    QCOMPARE(link.unsentBytes(), quint64(601));

    // An open port sends: the count starts again.
    PtyBoard board;
    QVERIFY(link.OpenLink(board.path()));
    QCOMPARE(link.unsentBytes(), quint64(0));
    QCOMPARE(changed.count(), 3);
    link.WriteByte(0x01);
    QCOMPARE(link.unsentBytes(), quint64(0));
    QVERIFY(link.CloseLink());
    QCOMPARE(changed.count(), 4);
}

void SerialLinkTest::reopeningInOneStepLeavesOneReader() {
    PtyBoard first, second;
    SerialLink link;
    Collected in(link);
    QVERIFY(link.OpenLink(first.path()));
    QVERIFY(link.OpenLink(first.path()));   // closes and reopens at once
    QVERIFY(link.OpenLink(second.path()));  // and to another port and back
    QVERIFY(link.OpenLink(first.path()));

    const QByteArray reply = pattern(5000, 11);
    first.send(reply);
    QTRY_COMPARE_WITH_TIMEOUT(in.bytes.size(), reply.size(), 10000);
    // Let any second reader that might still exist show itself.
    first.send(QByteArray("\xEE", 1));
    QTRY_COMPARE_WITH_TIMEOUT(in.bytes.size(), reply.size() + 1, 10000);
    QCOMPARE(in.bytes, reply + QByteArray("\xEE", 1));

    // The port left behind hands on nothing.
    second.send(QByteArray("\x01\x02\x03", 3));
    link.WriteByte(0x7A);
    QCOMPARE(first.takeUntilMarker(link), QByteArray("\x7A", 1));
    QCOMPARE(in.bytes.size(), reply.size() + 1);
}

void SerialLinkTest::farEndClosingClosesTheLinkOnce() {
    auto board = std::make_unique<PtyBoard>();
    SerialLink link;
    Collected in(link);
    QSignalSpy lost(&link, &SerialLink::linkLost);
    QVERIFY(link.OpenLink(board->path()));
    board->send(QByteArray("\x21\x21", 2));
    QTRY_COMPARE_WITH_TIMEOUT(in.bytes, QByteArray("\x21\x21", 2), 10000);

    const QString path = board->path();
    board->hangUp();
    QVERIFY(lost.wait(10000));
    QVERIFY(!link.isOpen());
    QCOMPARE(lost.first().at(0).toString(), path);
    QCOMPARE(link.lostPort(), path);
    // However long the program goes on, the loss is reported once and the
    // closed port raises no further errors.
    QVERIFY(!lost.wait(500));
    QCOMPARE(lost.count(), 1);
    link.WriteByte(0x50);  // lost without a word
    QVERIFY(!link.CloseLink());

    // The link can be opened again on a live port.
    board = std::make_unique<PtyBoard>();
    QVERIFY(link.OpenLink(board->path()));
    QCOMPARE(link.lostPort(), QString());
    link.WriteByte(0x26);
    QCOMPARE(board->takeUntilMarker(link), QByteArray("\x26", 1));
}

void SerialLinkTest::refusedWriteClosesTheLinkOnce() {
    PtyBoard board;
    SerialLink link;
    QSignalSpy lost(&link, &SerialLink::linkLost);
    QVERIFY(link.OpenLink(board.path()));
    // The driver refuses a write, as a broken adapter's does.
    auto* port = link.findChild<QSerialPort*>();
    QVERIFY(port);
    emit port->errorOccurred(QSerialPort::WriteError);
    emit port->errorOccurred(QSerialPort::WriteError);
    QVERIFY(lost.wait(10000));
    QVERIFY(!link.isOpen());
    QCOMPARE(lost.first().at(0).toString(), board.path());
    QVERIFY(!lost.wait(300));
    QCOMPARE(lost.count(), 1);
    // Later bytes queue nowhere; the board sees nothing of them.
    link.WriteByte(0x50);
    QVERIFY(!link.CloseLink());
    QVERIFY(link.OpenLink(board.path()));
    QCOMPARE(board.takeUntilMarker(link), QByteArray());
}

void SerialLinkTest::lineSettingsAtOpen() {
    PtyBoard board;
    // The line starts out as a terminal's: cooked, slow, with parity, two
    // stop bits, seven data bits and both kinds of flow control.
    termios cooked = board.lineSettings();
    cooked.c_lflag |= ICANON | ECHO | ISIG | IEXTEN;
    cooked.c_iflag |= ICRNL | IXON | IXOFF | INPCK | ISTRIP;
    cooked.c_oflag |= OPOST | ONLCR;
    cooked.c_cflag = (cooked.c_cflag & ~CSIZE) | CS7 | PARENB | CSTOPB | CRTSCTS;
    cfsetispeed(&cooked, B9600);
    cfsetospeed(&cooked, B9600);
    board.setLineSettings(cooked);
    QCOMPARE(cfgetospeed(&cooked), speed_t(B9600));

    SerialLink link;
    QVERIFY(link.OpenLink(board.path()));
    const termios tio = board.lineSettings();
    QCOMPARE(cfgetispeed(&tio), speed_t(B115200));
    QCOMPARE(cfgetospeed(&tio), speed_t(B115200));
    QCOMPARE(tio.c_cflag & (CSIZE | PARENB | CSTOPB | CRTSCTS), tcflag_t(CS8));
    QCOMPARE(tio.c_iflag & (IXON | IXOFF | IXANY | INPCK | ISTRIP | ICRNL | INLCR | IGNCR),
             tcflag_t(0));
    QCOMPARE(tio.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), tcflag_t(0));
    QCOMPARE(tio.c_oflag & OPOST, tcflag_t(0));
    // Bytes that would be special to a terminal pass unchanged both ways.
    const QByteArray special("\x03\x0D\x0A\x11\x13\x7F\xFF", 7);
    for (const char c : special) link.WriteByte(std::uint8_t(c));
    QCOMPARE(board.takeUntilMarker(link), special);
    Collected in(link);
    board.send(special);
    QTRY_COMPARE_WITH_TIMEOUT(in.bytes, special, 10000);
}

void SerialLinkTest::reopenSendsTheResetSequence() {
    SerialLink link;
    // Nothing was ever opened: the reopen fails like an open.
    QVERIFY(!link.ReopenLink());
    QCOMPARE(link.lastError(), lumadex::kLinkErrorOpen);

    PtyBoard board;
    QVERIFY(link.OpenLink(board.path()));
    QVERIFY(link.CloseLink());
    QVERIFY(!link.isOpen());
    QVERIFY(link.ReopenLink());
    QVERIFY(link.isOpen());
    QCOMPARE(board.takeUntilMarker(link), linkResetBytes());
}

LUMADEX_QTEST_GUILESS_MAIN(SerialLinkTest);
#include "serial_link_test.moc"
