/*
 * Tests ShowPlayer, which plays a ShowSequence step by step at a PanelGrid. Each advance plays
 * steps up to and including the next pause or wait and returns its length, without waiting itself.
 * stop ends playback early. playShow plays a whole sequence and waits on the board for each pause
 * or wait that is not zero. The sequence under test holds every kind of step, and the checks cover
 * the bytes each advance sends and the step index it leaves.
 */
#include "core/panel/show_sequence.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "core/board/receive_frame.h"
#include "core/panel/panel_grid.h"
#include "support/recording_board.h"

namespace lumadex {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;
using test::Bytes;
using test::command;
using test::concat;

struct Rig {
    Project project;
    test::RecordingBoard board;
    ReceiveFrame frame;
    // The grid is declared after the members it binds, so they are built first. It starts dark.
    PanelGrid grid{project.header, board, frame};
};

// Every kind of step once, with pauses and waits between.
ShowSequence everyKind() {
    return {ShowStep::command(kCmdSetDisplayMode, 3, 24),  // 0
            ShowStep::set(8 * 2 + 0),                      // 1: 0x02, 0x80
            ShowStep::pause(32),                           // 2
            ShowStep::set(8 * 2 + 7),                      // 3: 0x02, 0x01
            ShowStep::set(8 * 2 + 7),                      // 4: already on, sends nothing
            ShowStep::waitFor(milliseconds(250)),          // 5
            ShowStep::displayOff(),                        // 6
            ShowStep::allOn(),                             // 7
            ShowStep::waitFor(milliseconds(0)),            // 8
            ShowStep::allOff(),                            // 9
            ShowStep::set(8 * 2 + 0, false)};              // 10: already off
}

TEST(ShowPlayer, EachAdvancePlaysUpToTheNextPauseAndSaysHowLong) {
    Rig r;
    const Bytes mode = command(kCmdSetDisplayMode, 3, 24);
    ShowPlayer player(everyKind(), r.grid, r.board);
    EXPECT_EQ(player.stepCount(), 11u);
    EXPECT_EQ(player.stepIndex(), 0u);

    struct Advance {
        microseconds pause;
        std::size_t stepIndex;
        Bytes sent;  // by this advance
    };
    const Advance advances[] = {
        {kPauseUnit * 32, 3, concat({mode, command(kCmdWriteRam, 0x02, 0x80)})},
        {milliseconds(250), 6, command(kCmdWriteRam, 0x02, 0x81)},
        {microseconds(0), 9,
         concat({command(kCmdAllSegments, 0, 0), command(kCmdAllSegments, 1, 1)})},
        {microseconds(0), 11, command(kCmdAllSegments, 0, 0)},
    };
    for (const Advance& a : advances) {
        SCOPED_TRACE(a.stepIndex);
        ASSERT_FALSE(player.finished());
        r.board.clear();
        EXPECT_EQ(player.advance(), a.pause);
        EXPECT_EQ(player.stepIndex(), a.stepIndex);
        EXPECT_EQ(r.board.bytes, a.sent);
        // The player never waits itself.
        EXPECT_TRUE(r.board.pauses.empty());
    }
    EXPECT_TRUE(player.finished());
    // Once finished, advance returns zero and stays at index 11.
    EXPECT_EQ(player.advance(), microseconds(0));
    EXPECT_EQ(player.stepIndex(), 11u);

    // "Turn All Off" made the grid dark and the receive frame fresh.
    EXPECT_EQ(r.grid.displayImageByte(0x02), 0x00);
}

TEST(ShowPlayer, AfterStopNothingMoreIsPlayed) {
    Rig r;
    ShowPlayer player(everyKind(), r.grid, r.board);
    player.advance();
    const Bytes before = r.board.bytes;
    player.stop();
    EXPECT_TRUE(player.finished());
    EXPECT_EQ(player.advance(), microseconds(0));
    // The first advance stopped at step 3, and stop keeps that index.
    EXPECT_EQ(player.stepIndex(), 3u);
    EXPECT_EQ(r.board.bytes, before);
}

TEST(ShowPlayer, PlayShowWaitsOnTheBoardForEveryPauseButAZeroOne) {
    Rig r;
    playShow(everyKind(), r.grid, r.board);
    EXPECT_EQ(r.board.pauses, (std::vector<microseconds>{kPauseUnit * 32, milliseconds(250)}));
    EXPECT_EQ(r.board.pauseAfterByte, (std::vector<std::size_t>{12, 18}));
    // Six commands of 6 bytes each are sent, because steps 4 and 10 send nothing.
    EXPECT_EQ(r.board.bytes.size(), 36u);

    // A player keeps its own steps: the caller's may go.
    Rig own;
    auto steps = std::make_unique<ShowSequence>(everyKind());
    ShowPlayer player(*steps, own.grid, own.board);
    // The caller's sequence is destroyed before playback. The player must produce the same bytes
    // from its own steps.
    steps.reset();
    while (!player.finished()) player.advance();
    EXPECT_EQ(own.board.bytes, r.board.bytes);
}

}  // namespace
}  // namespace lumadex
