// The show runner on its own: a page's run played on the timer against a
// board that records bytes and pauses, beside the same run played at once.
#include "app/panel/show_runner.h"

#include <QSignalSpy>
#include <QtTest>

#include "core/board/receive_frame.h"
#include "core/edit/project_document.h"
#include "core/panel/panel_grid.h"
#include "core/panel/text_editor.h"
#include "support/qt_test_main.h"
#include "support/recording_board.h"

using lumadex::ShowSequence;
using lumadex::ShowStep;

namespace {

struct Rig {
    lumadex::Project project;
    lumadex::test::RecordingBoard board;
    lumadex::ReceiveFrame frame;
    lumadex::PanelGrid grid{project.header, board, frame};
    ShowRunner runner{grid, board};
};

// "Show Text" of the first start-up message, "stop": the display off, then
// 21 segments, each with its pause.
ShowSequence showTextSteps() {
    lumadex::Project project;
    lumadex::ProjectDocument document(project);
    ShowSequence steps;
    lumadex::TextEditor(document).showText(0, steps);
    return steps;
}

bool waitUntilDone(const ShowRunner& runner) {
    return QTest::qWaitFor([&] { return !runner.playing(); });
}

}  // namespace

class ShowRunnerTest : public QObject {
    Q_OBJECT
private slots:
    void aRunSendsWhatPlayingItAtOnceSends();
    void aRunWithoutAPauseIsOverBeforePlayReturns();
    void stopEndsTheRunBeforeItsNextStep();
};

void ShowRunnerTest::aRunSendsWhatPlayingItAtOnceSends() {
    const ShowSequence steps = showTextSteps();
    Rig atOnce;
    lumadex::playShow(steps, atOnce.grid, atOnce.board);

    Rig timed;
    QSignalSpy playing(&timed.runner, &ShowRunner::playingChanged);
    QSignalSpy progress(&timed.runner, &ShowRunner::progressed);
    QSignalSpy stopped(&timed.runner, &ShowRunner::stopped);
    timed.runner.play(steps);
    // Only the display's "off" has gone; the rest waits for the timer.
    QVERIFY(timed.runner.playing());
    QCOMPARE(timed.board.bytes, lumadex::test::command(lumadex::kCmdAllSegments, 0, 0));
    QCOMPARE(timed.runner.stepIndex(), std::size_t(2));
    QCOMPARE(timed.runner.stepCount(), steps.size());

    QVERIFY(waitUntilDone(timed.runner));
    QCOMPARE(timed.board.bytes, atOnce.board.bytes);
    QCOMPARE(timed.board.pauses, atOnce.board.pauses);
    QCOMPARE(timed.board.pauseAfterByte, atOnce.board.pauseAfterByte);
    QCOMPARE(timed.grid.displayImage(), atOnce.grid.displayImage());
    QCOMPARE(playing.size(), 2);
    QCOMPARE(playing[0][0].toBool(), true);
    QCOMPARE(playing[1][0].toBool(), false);
    // Once per pause, counting up to the last step.
    QCOMPARE(progress.size(), static_cast<int>(atOnce.board.pauses.size()));
    QCOMPARE(progress.last()[0].toInt(), static_cast<int>(steps.size()));
    QCOMPARE(progress.last()[1].toInt(), static_cast<int>(steps.size()));
    QVERIFY(stopped.isEmpty());
    QCOMPARE(timed.runner.stepCount(), std::size_t(0));
}

void ShowRunnerTest::aRunWithoutAPauseIsOverBeforePlayReturns() {
    Rig r;
    QSignalSpy playing(&r.runner, &ShowRunner::playingChanged);
    r.runner.play({ShowStep::set(0x0B * 8), ShowStep::set(0x0B * 8 + 7)});
    QVERIFY(!r.runner.playing());
    QCOMPARE(r.board.bytes, lumadex::test::concat({
                                lumadex::test::command(lumadex::kCmdWriteRam, 0x0B, 0x80),
                                lumadex::test::command(lumadex::kCmdWriteRam, 0x0B, 0x81),
                            }));
    QVERIFY(playing.isEmpty());
    // The runner is free for the next run at once.
    r.runner.play({ShowStep::set(0x0B * 8, false)});
    QCOMPARE(r.board.bytes.size(), std::size_t(18));
}

void ShowRunnerTest::stopEndsTheRunBeforeItsNextStep() {
    Rig r;
    QSignalSpy stopped(&r.runner, &ShowRunner::stopped);
    r.runner.play(showTextSteps());
    // A second run while one plays is not taken.
    r.runner.play({ShowStep::set(63 * 8)});
    QVERIFY(!r.grid.cellOn(63 * 8));
    QVERIFY(QTest::qWaitFor([&] { return r.board.bytes.size() >= 18; }));
    const std::size_t step = r.runner.stepIndex();
    const lumadex::test::Bytes sent = r.board.bytes;
    const auto image = r.grid.displayImage();

    r.runner.stop();
    QVERIFY(!r.runner.playing());
    QCOMPARE(stopped.size(), 1);
    QCOMPARE(stopped[0][0].toInt(), static_cast<int>(step));
    QCOMPARE(stopped[0][1].toInt(), static_cast<int>(showTextSteps().size()));
    // Longer than every pause left of the run: nothing more comes.
    QTest::qWait(400);
    QCOMPARE(r.board.bytes, sent);
    QCOMPARE(r.grid.displayImage(), image);
    r.runner.stop();
    QCOMPARE(stopped.size(), 1);
}

LUMADEX_QTEST_MAIN(ShowRunnerTest);
#include "show_runner_test.moc"
