// The watcher that reopens a lost port, on pseudo-terminal boards. What the
// system lists as its serial ports comes from the test, so that an adapter
// with a USB serial number can be played: each look is taken by hand.
#include "link/link_watcher.h"

#include <QSerialPort>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "link/serial_link.h"
#include "support/pty_board.h"
#include "support/qt_test_main.h"

namespace {

constexpr int kWait = 10000;

struct Rig {
    Rig() {
        // No look but the test's own.
        watcher.setInterval(3600 * 1000);
        watcher.setPortLister([this] { return listed; });
        watcher.setRestore([this](lumadex::Board& board) {
            ++restores;
            lumadex::SendBoardCommand(board, lumadex::kCmdSetDisplayMode, 0x03, 24);
        });
    }
    // The board goes away; the link finds out.
    void lose(PtyBoard& board) {
        QSignalSpy lost(&link, &SerialLink::linkLost);
        board.hangUp();
        if (!lost.wait(kWait)) qFatal("the loss was not noticed");
    }
    static lumadex::PortIdentity adapter(const PtyBoard& board, const char* serial) {
        return {SerialLink::deviceOf(board.path()).toStdString(), serial, 0x0403, 0x6001};
    }

    SerialLink link;
    LinkWatcher watcher{link};
    std::vector<lumadex::PortIdentity> listed;
    int restores = 0;
};

}  // namespace

class LinkWatcherTest : public QObject {
    Q_OBJECT
private slots:
    void anAdapterWithASerialNumberIsFoundOnItsNewNode();
    void anotherAdapterOnTheOldNodeIsLeftAlone();
    void theUsersChoiceEndsTheWait();
    void turnedOffItDoesNotWait();
};

void LinkWatcherTest::anAdapterWithASerialNumberIsFoundOnItsNewNode() {
    Rig r;
    auto first = std::make_unique<PtyBoard>();
    r.listed = {Rig::adapter(*first, "A50285BI")};
    QVERIFY(r.link.OpenLink(first->path()));
    QSignalSpy waiting(&r.watcher, &LinkWatcher::waitingChanged);
    r.lose(*first);
    QVERIFY(r.watcher.waiting());
    QCOMPARE(waiting.count(), 1);
    QCOMPARE(r.watcher.waitingFor(), first->path());

    // Not back yet: nothing listed with its number.
    r.listed = {};
    QVERIFY(!r.watcher.lookOnce());
    QVERIFY(r.watcher.waiting());

    // Back on another node, the old one gone from the list.
    PtyBoard second;
    r.listed = {Rig::adapter(second, "A50285BI")};
    QSignalSpy back(&r.watcher, &LinkWatcher::reconnected);
    QVERIFY(r.watcher.lookOnce());
    QVERIFY(r.link.isOpen());
    QCOMPARE(r.link.portName(), SerialLink::deviceOf(second.path()));
    QCOMPARE(back.count(), 1);
    QCOMPARE(back.first().at(1).toBool(), true);
    QCOMPARE(r.restores, 1);
    QVERIFY(!r.watcher.waiting());
    // The reset, then what the program puts back.
    QCOMPARE(second.takeUntilMarker(r.link),
             linkResetBytes() + QByteArray("\x50\x23\x50\x03\x50\x18", 6));
    // The next loss is waited for under the name the user gave.
    r.lose(second);
    QCOMPARE(r.watcher.waitingFor(), first->path());
}

void LinkWatcherTest::anotherAdapterOnTheOldNodeIsLeftAlone() {
    Rig r;
    PtyBoard board;
    r.listed = {Rig::adapter(board, "A50285BI")};
    QVERIFY(r.link.OpenLink(board.path()));
    // The device stays, but another adapter sits on it now: the link was
    // refused by the driver, as a reset adapter's is.
    emit r.link.findChild<QSerialPort*>()->errorOccurred(QSerialPort::ResourceError);
    QTRY_VERIFY_WITH_TIMEOUT(r.watcher.waiting(), kWait);
    r.listed = {Rig::adapter(board, "FT99XYZ")};
    QVERIFY(!r.watcher.lookOnce());
    QVERIFY(!r.link.isOpen());
    QCOMPARE(r.restores, 0);
    // Ours again: taken.
    r.listed = {Rig::adapter(board, "A50285BI")};
    QVERIFY(r.watcher.lookOnce());
    QVERIFY(r.link.isOpen());
}

void LinkWatcherTest::theUsersChoiceEndsTheWait() {
    Rig r;
    auto lostBoard = std::make_unique<PtyBoard>();
    QVERIFY(r.link.OpenLink(lostBoard->path()));
    r.lose(*lostBoard);
    QVERIFY(r.watcher.waiting());
    PtyBoard other;
    QVERIFY(r.link.OpenLink(other.path()));
    QVERIFY(!r.watcher.waiting());
    QCOMPARE(r.restores, 0);

    // Waiting for a port at start-up opens it as a pick would: the reset
    // and nothing put back.
    QVERIFY(r.link.CloseLink());
    PtyBoard later;
    r.watcher.waitFor(later.path());
    QVERIFY(r.watcher.waiting());
    QSignalSpy back(&r.watcher, &LinkWatcher::reconnected);
    QVERIFY(r.watcher.lookOnce());
    QCOMPARE(back.first().at(1).toBool(), false);
    QCOMPARE(later.takeUntilMarker(r.link), linkResetBytes());
    QCOMPARE(r.restores, 0);
}

void LinkWatcherTest::turnedOffItDoesNotWait() {
    Rig r;
    r.watcher.setEnabled(false);
    PtyBoard board;
    QVERIFY(r.link.OpenLink(board.path()));
    r.lose(board);
    QVERIFY(!r.watcher.waiting());
    r.watcher.waitFor(board.path());
    QVERIFY(!r.watcher.waiting());
}

LUMADEX_QTEST_GUILESS_MAIN(LinkWatcherTest);
#include "link_watcher_test.moc"
