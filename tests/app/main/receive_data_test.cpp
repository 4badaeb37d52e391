/*
 * Tests the path from serial bytes handed to the receive dispatcher out to the windows. Each test
 * builds a fresh AppFixture, feeds byte chunks through deliver(), and checks the key windows'
 * editors and edit boxes, the main window's receive list model and view, the stuck-receiver hint
 * label and the bytes the fixture's board recorded. The receive frame in the fixture's context
 * keeps its state between deliveries, so chunk boundaries and delivery order matter. A frame that
 * is not recognised leaves it stuck until a button resets it.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include "app/main/receive_data_model.h"
#include "app/widgets/receive_list_view.h"
#include "core/board/hex_byte.h"
#include "support/app_fixture.h"
#include "support/find_control.h"
#include "support/qt_test_main.h"

namespace {

// Builds a byte array from int literals, narrowing each to char, so values from 0x80 to 0xFF can
// be written as plain hex without casts.
QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (const int v : values) out.append(char(v));
    return out;
}

// Reads each row's display text from the receive list model in row order, giving the hex strings
// the tests compare against.
QStringList lines(const ReceiveDataModel& model) {
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row) out << model.data(model.index(row)).toString();
    return out;
}

// A missing control aborts the whole run through qFatal, so later code never dereferences a null
// edit.
QLineEdit* box(QWidget* window, const char* name) {
    auto* b = control<QLineEdit>(window, QString::fromLatin1(name));
    if (!b) qFatal("no box %s", name);
    return b;
}

// A value that has just been received is shown in red, so this compares the palette's Text colour
// with Qt::red.
bool isRed(QLineEdit* b) {
    return b->palette().color(QPalette::Text) == QColor(Qt::red);
}

}  // namespace

class ReceiveDataTest : public QObject {
    Q_OBJECT
private slots:
    void reportsReachTheKeyWindows();
    void everyByteIsListed();
    void doubleClickEmptiesTheList();
    void resetRs232SendsTheResetSequenceAndFreesTheReceiver();
    void aStuckReceiverSaysSoUntilItsFrameIsReset_data();
    void aStuckReceiverSaysSoUntilItsFrameIsReset();
    void longListsFollowTheEndInOneInsertionPerChunk();
};

void ReceiveDataTest::reportsReachTheKeyWindows() {
    AppFixture app;
    ReceiveDispatcher& dispatcher = *app.windows->receiveDispatcher;
    TVFDKeyForm* vfdKeys = app.windows->vfdKeyForm.get();
    TIRKeyForm* irKeys = app.windows->irKeyForm.get();
    QLineEdit* keyVal = box(vfdKeys, "InKeyValEdit");
    QLineEdit* cus = box(irKeys, "InKeyCusEdit");
    QLineEdit* subCus = box(irKeys, "InKeySubCusEdit");
    QLineEdit* data = box(irKeys, "InKeyDataEdit");
    for (QLineEdit* b : {keyVal, cus, subCus, data}) QCOMPARE(b->text(), QString());

    // An acknowledgement, then a front-panel key report split across chunks.
    dispatcher.deliver(bytes({0x26, 0x26, 0x00, 0x00, 0x0F}));
    // The first chunk ends on a lone 0x0F that does not yet complete a report, so the edit is
    // still empty.
    QCOMPARE(keyVal->text(), QString());
    // This chunk completes the report begun by the previous chunk's trailing 0x0F, and its key
    // byte 0x0A must appear in the editor and as the text "0x0A".
    dispatcher.deliver(bytes({0x0F, 0x0A, 0x00}));
    QCOMPARE(vfdKeys->editor().receivedKeyCode(), 0x0A);
    QCOMPARE(keyVal->text(), QStringLiteral("0x0A"));
    QVERIFY(isRed(keyVal));
    // The remote-key boxes stay empty, so a front-panel report does not spill into the IR window.
    for (QLineEdit* b : {cus, subCus, data}) QCOMPARE(b->text(), QString());

    // Custom code with key value from one frame, then the sub code.
    dispatcher.deliver(
        bytes({0x00, 0x00, 0xF1, 0xF3, 0xC5, 0x00, 0x00, 0x00, 0xF2, 0x00, 0x3B, 0x00}));
    // One twelve-byte chunk holds two frames. The expected values show that the first sets 0xC5 as
    // both custom code and key value, and the second sets 0x3B as the sub code.
    QCOMPARE(irKeys->editor().customCode(), 0xC5);
    QCOMPARE(irKeys->editor().receivedKeyValue(), 0xC5);
    QCOMPARE(irKeys->editor().customSubCode(), 0x3B);
    QCOMPARE(cus->text(), QStringLiteral("0xC5"));
    QCOMPARE(data->text(), QStringLiteral("0xC5"));
    QCOMPARE(subCus->text(), QStringLiteral("0x3B"));
    for (QLineEdit* b : {cus, subCus, data}) QVERIFY(isRed(b));
    QCOMPARE(vfdKeys->editor().receivedKeyCode(), 0x0A);  // untouched by IR reports

    // An unrecognised frame leaves the receiver stuck: later reports change nothing.
    dispatcher.deliver(
        bytes({0x00, 0x00, 0x0F, 0x10, 0x44, 0x00, 0x00, 0x00, 0x0F, 0x0F, 0x55, 0x00}));
    // The chunk's second frame has the front-panel shape seen earlier, but the code stays 0x0A
    // because the first frame left the receiver stuck.
    QCOMPARE(vfdKeys->editor().receivedKeyCode(), 0x0A);
    QCOMPARE(keyVal->text(), QStringLiteral("0x0A"));
    QVERIFY(app.context.receiveFrame.stuck());
}

// Each delivered byte becomes one hex row, whether or not it belongs to a frame, and rows
// accumulate across deliveries: 8 from the first chunk plus 1 from the second gives 9.
void ReceiveDataTest::everyByteIsListed() {
    AppFixture app;
    ReceiveDataModel& model = app.windows->mainForm->receiveData();
    // Acknowledgement, report and unrecognised bytes alike.
    app.windows->receiveDispatcher->deliver(
        bytes({0x21, 0x21, 0x00, 0x00, 0x0F, 0x0F, 0x05, 0xFF}));
    app.windows->receiveDispatcher->deliver(bytes({0xF3}));
    QCOMPARE(lines(model),
             (QStringList{"0x21", "0x21", "0x00", "0x00", "0x0F", "0x0F", "0x05", "0xFF", "0xF3"}));
}

// The window is shown and exposed so the view has real geometry for visualRect and for the mouse
// events.
void ReceiveDataTest::doubleClickEmptiesTheList() {
    AppFixture app;
    TMainForm* main = app.windows->mainForm.get();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    auto* view = control<ReceiveListView>(main, "ListBox1");
    QVERIFY(view);
    ReceiveDataModel& model = main->receiveData();

    app.windows->receiveDispatcher->deliver(bytes({0x01, 0x02, 0x03}));
    QCOMPARE(model.rowCount(), 3);
    // On a line.
    const QRect first = view->visualRect(model.index(0));
    // A double-click on the centre of row 0 removes all three rows, not only the clicked one.
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, first.center());
    QCOMPARE(model.rowCount(), 0);
    // The next byte starts a new list.
    app.windows->receiveDispatcher->deliver(bytes({0x7F}));
    QCOMPARE(lines(model), QStringList{"0x7F"});
    // Below the last line, where no line is.
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {},
                       QPoint(5, view->viewport()->height() - 3));
    // Clearing does not depend on hitting a row. A double-click on the empty area also drops the
    // count to 0.
    QCOMPARE(model.rowCount(), 0);
}

// These six bytes leave the frame stuck. Reset RS232 must then send its sequence to the board and
// empty the frame, so that a later report is parsed again.
void ReceiveDataTest::resetRs232SendsTheResetSequenceAndFreesTheReceiver() {
    AppFixture app;
    app.windows->receiveDispatcher->deliver(bytes({0x00, 0x00, 0x21, 0x21, 0x00, 0x00}));
    QVERIFY(app.context.receiveFrame.stuck());

    auto* reset = control<QPushButton>(app.windows->mainForm.get(), "Button2");
    QTest::mouseClick(reset, Qt::LeftButton);
    // The board stub records each byte written. pauseAfterByte holds the single pause position, 2,
    // that the reset sequence inserts.
    QCOMPARE(app.board.bytes, (std::vector<std::uint8_t>{0x02, 0x00, 0x00, 0x13, 0x01, 0x00}));
    QCOMPARE(app.board.pauseAfterByte, std::vector<std::size_t>{2});
    // count() of 0 shows the frame buffer was emptied, not only freed from the stuck state.
    QCOMPARE(app.context.receiveFrame.count(), 0);

    app.windows->receiveDispatcher->deliver(bytes({0x00, 0x00, 0x0F, 0x0F, 0x17, 0x00}));
    // After the reset, a report reaches the front-panel editor and no dialog is shown.
    QCOMPARE(app.windows->vfdKeys->receivedKeyCode(), 0x17);
    QCOMPARE(app.dialogs.shown.size(), size_t(0));
}

void ReceiveDataTest::aStuckReceiverSaysSoUntilItsFrameIsReset_data() {
    // Each row names the window that holds the button, as an index into the array built in the
    // test, plus the button's object name. Every listed button is expected to reset the receive
    // frame.
    QTest::addColumn<int>("window");  // 0 main window, 1 panel editor, 2 and 3 the key windows
    QTest::addColumn<QString>("button");
    QTest::newRow("Reset RS232") << 0 << "Button2";
    QTest::newRow("Turn All On") << 1 << "Button4";
    QTest::newRow("Turn All Off") << 1 << "Button9";
    QTest::newRow("Connect Key, front panel") << 2 << "Button1";
    QTest::newRow("Connect Key, remote") << 3 << "Button1";
}

// Checks that the hint label appears only when the receiver gets stuck, that it is laid out beside
// the label, and that each reset button clears it.
void ReceiveDataTest::aStuckReceiverSaysSoUntilItsFrameIsReset() {
    QFETCH(int, window);
    QFETCH(QString, button);
    AppFixture app;
    TMainForm* main = app.windows->mainForm.get();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    auto* hint = control<QLabel>(main, "ReceiveHintLabel");
    QVERIFY(!hint->isVisible());

    // A report and an acknowledgement: the receiver keeps step.
    app.windows->receiveDispatcher->deliver(
        bytes({0x00, 0x00, 0x0F, 0x0F, 0x05, 0x00, 0x21, 0x21}));
    QVERIFY(!hint->isVisible());
    // Line noise: six bytes that are no report. Said once, beside
    // "Receive Data", and only that; more bytes change nothing.
    app.windows->receiveDispatcher->deliver(bytes({0x00, 0x00, 0x21, 0x10, 0x00, 0x00}));
    // Six bytes that form no known frame make the hint visible with its fixed sentence.
    QVERIFY(hint->isVisible());
    QCOMPARE(hint->text(), QStringLiteral("Reports are ignored until Reset RS232"));
    app.windows->receiveDispatcher->deliver(bytes({0x00, 0x00, 0x0F, 0x0F, 0x17, 0x00}));
    QVERIFY(hint->isVisible());
    // The code stays 0x05 from the earlier good report, which shows that the stuck receiver
    // dropped the 0x17 report.
    QCOMPARE(app.windows->vfdKeys->receivedKeyCode(), 0x05);  // the report was ignored
    QVERIFY(app.dialogs.shown.empty());
    // Beside the label, clear of the list and the buttons.
    const QRect label = control<QLabel>(main, "Label1")->geometry();
    // The hint must end above Label1's top (with 4 pixels of slack), start at x 258 or further
    // right, and lie wholly inside the main window.
    QVERIFY(hint->geometry().bottom() < label.top() + 4);
    QVERIFY(hint->geometry().left() >= 258);
    QVERIFY(main->rect().contains(hint->geometry()));
    // The whole sentence fits, wrapped, in the room it has.
    QVERIFY(hint->heightForWidth(hint->width()) <= hint->height());

    // Whatever resets the frame takes the hint away, and reports count again.
    QWidget* windows[] = {main, app.windows->vfdForm.get(), app.windows->vfdKeyForm.get(),
                          app.windows->irKeyForm.get()};
    // The array's order matches the data column: 0 main window, 1 panel editor, 2 front-panel key
    // window, 3 remote key window.
    QTest::mouseClick(control<QPushButton>(windows[window], button), Qt::LeftButton);
    QVERIFY(!hint->isVisible());
    app.windows->receiveDispatcher->deliver(bytes({0x00, 0x00, 0x0F, 0x0F, 0x17, 0x00}));
    QCOMPARE(app.windows->vfdKeys->receivedKeyCode(), 0x17);
    QVERIFY(!hint->isVisible());
}

// Delivers 200 chunks of 1000 bytes and expects exactly one rowsInserted per chunk, so each chunk
// must be inserted as a single batch rather than byte by byte.
void ReceiveDataTest::longListsFollowTheEndInOneInsertionPerChunk() {
    AppFixture app;
    TMainForm* main = app.windows->mainForm.get();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    auto* view = control<ReceiveListView>(main, "ListBox1");
    ReceiveDataModel& model = main->receiveData();
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

    constexpr int kChunks = 200, kChunkSize = 1000;
    for (int c = 0; c < kChunks; ++c) {
        QByteArray chunk(kChunkSize, '\0');
        // Each byte's value is its overall position masked to 0..255, so the text of any row can
        // be predicted from its index.
        for (int i = 0; i < kChunkSize; ++i) chunk[i] = char((c * kChunkSize + i) & 0xFF);
        app.windows->receiveDispatcher->deliver(chunk);
    }
    QCOMPARE(inserted.count(), kChunks);
    const int rows = kChunks * kChunkSize;
    QCOMPARE(model.rowCount(), rows);

    // Scrolled to the end: the newest line is the last one on screen.
    QTRY_COMPARE(view->firstVisibleRow() + view->visibleRowCount(), rows);
    const QModelIndex newest = model.index(rows - 1);
    QVERIFY(view->viewport()->rect().contains(view->visualRect(newest)));
    QCOMPARE(view->indexAt(view->visualRect(newest).center()), newest);
    // (rows - 1) & 0xFF is 199999 & 255 = 63, so the newest row must read as hexByte(63).
    QCOMPARE(newest.data().toString(), QString::fromStdString(lumadex::hexByte((rows - 1) & 0xFF)));

    // Scrolled back by the user, the list stays where it is.
    view->verticalScrollBar()->setValue(10);
    app.windows->receiveDispatcher->deliver(QByteArray(50, '\x01'));
    // Waiting for the maximum to take in the 50 new rows ensures the insert has been laid out
    // before the position is checked.
    QTRY_COMPARE(view->verticalScrollBar()->maximum(), rows + 50 - view->visibleRowCount());
    QCOMPARE(view->firstVisibleRow(), 10);
    // The row under a point near the viewport's top is still row 10, so the content did not shift.
    QCOMPARE(view->indexAt(QPoint(3, 1)).row(), 10);
    // Back at the end, it follows again.
    view->scrollToBottom();
    app.windows->receiveDispatcher->deliver(QByteArray(50, '\x02'));
    // Once back at the bottom, 100 rows have been added since the first check, and the view must
    // track the end again.
    QTRY_COMPARE(view->firstVisibleRow() + view->visibleRowCount(), rows + 100);
}

LUMADEX_QTEST_MAIN(ReceiveDataTest);
#include "receive_data_test.moc"
