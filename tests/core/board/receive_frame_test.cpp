#include "core/board/receive_frame.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "core/board/hex_byte.h"
#include "core/board/link_error.h"
#include "core/board/receive_event_lines.h"
#include "support/recording_board.h"

namespace lumadex {
namespace {

// One step of a receive case: a byte from the board, or kReset for
// ResetReceiveFrame from the window side ("Reset RS232", "Connect Key").
constexpr int kReset = -1;

struct ReceiveCase {
    const char* name;
    std::vector<int> steps;
    // Every event, as "<index of the byte that completed it> <event line>".
    std::vector<std::string> events;
    int countAfter;
};

void PrintTo(const ReceiveCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<std::string> runSteps(ReceiveFrame& frame, const std::vector<int>& steps) {
    std::vector<std::string> seen;
    int index = 0;
    for (const int step : steps) {
        if (step == kReset) {
            frame.ResetReceiveFrame();
            continue;
        }
        for (const auto& line :
             receiveEventLines(frame.OnByteReceived(static_cast<std::uint8_t>(step))))
            seen.push_back(std::to_string(index) + " " + line);
        ++index;
    }
    return seen;
}

const ReceiveCase kCases[] = {
    {"acknowledgement at the start of a frame", {0x21, 0x21}, {"1 ack"}, 0},
    {"every acknowledged command code",
     {0x22, 0x22, 0x23, 0x23, 0x26, 0x26},
     {"1 ack", "3 ack", "5 ack"},
     0},
    {"Set LEDs has no acknowledgement pair", {0x24, 0x24}, {}, 2},
    {"a pair needs both positions equal", {0x21, 0x22}, {}, 2},
    // The report leaves 0x21 at position 1; the next frame's first byte 0x21
    // pairs with that stale byte.
    {"stale position 1 acknowledges after one byte",
     {0x00, 0x21, 0x0F, 0x0F, 0x33, 0x00, 0x21},
     {"5 key 0x33", "6 ack"},
     0},
    {"front-panel key report", {0x01, 0x02, 0x0F, 0x0F, 0x05, 0x03}, {"5 key 0x05"}, 0},
    {"0x0F at both positions is only a front-panel key report",
     {0x00, 0x00, 0x0F, 0x0F, 0xF1, 0xF3},
     {"5 key 0xF1"},
     0},
    {"0xF1 at position 3 alone is a custom code report",
     {0x00, 0x00, 0x00, 0xF1, 0x7E, 0x00},
     {"5 ircustom 0x7E"},
     0},
    {"0xF1 at position 2 and 0xF3 at position 3 give both reports",
     {0x00, 0x00, 0xF1, 0xF3, 0x12, 0x00},
     {"5 ircustom 0x12", "5 irkey 0x12"},
     0},
    {"custom sub code and key value",
     {0x00, 0x00, 0xF3, 0xF2, 0xA0, 0x00},
     {"5 irsub 0xA0", "5 irkey 0xA0"},
     0},
    {"two reports back to back",
     {0, 0, 0xF1, 0, 0x11, 0, 0, 0, 0xF2, 0, 0x22, 0},
     {"5 ircustom 0x11", "11 irsub 0x22"},
     0},
    {"0x0F with another value is stuck until reset",
     {0x00, 0x00, 0x0F, 0x10, 0x44, 0x00,
      /* a good report while stuck is not recognised */ 0x00, 0x00, 0x0F, 0x0F, 0x55, 0x00, kReset,
      0x00, 0x00, 0x0F, 0x0F, 0x66, 0x00},
     {"17 key 0x66"},
     0},
    {"acknowledgement bytes at positions 2 and 3 are no pair", {0, 0, 0x21, 0x21, 0, 0}, {}, 6},
    {"a reset in the middle of a frame starts a new one",
     {0x00, 0x00, 0xF3, kReset, 0x00, 0x00, 0xF3, 0x00, 0x09, 0x00},
     {"8 irkey 0x09"},
     0},
};

class ReceiveFrameTable : public ::testing::TestWithParam<ReceiveCase> {};

TEST_P(ReceiveFrameTable, EventsAndCount) {
    const ReceiveCase& c = GetParam();
    ReceiveFrame frame;
    EXPECT_EQ(runSteps(frame, c.steps), c.events);
    EXPECT_EQ(frame.count(), c.countAfter);
}

INSTANTIATE_TEST_SUITE_P(Protocol, ReceiveFrameTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                             std::string n;
                             for (const char* p = info.param.name; *p; ++p)
                                 n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return n;
                         });

TEST(ReceiveFrame, BytesWhileStuckAreCountedButNeverStored) {
    ReceiveFrame frame;
    const std::vector<int> unrecognised = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06};
    runSteps(frame, unrecognised);
    ASSERT_TRUE(frame.stuck());
    const auto frozen = frame.bytes();
    // A long stream of what would be reports and acknowledgements.
    std::vector<int> flood;
    for (int i = 0; i < 100000; ++i) flood.push_back(i % 2 ? 0x0F : 0x21);
    EXPECT_TRUE(runSteps(frame, flood).empty());
    EXPECT_EQ(frame.bytes(), frozen);
    EXPECT_EQ(frame.count(), 6 + 100000);
    // Only a reset brings the receiver back; the old bytes are still there.
    frame.ResetReceiveFrame();
    EXPECT_EQ(frame.count(), 0);
    EXPECT_EQ(frame.bytes(), frozen);
    EXPECT_EQ(runSteps(frame, {0x00, 0x00, 0x0F, 0x0F, 0x42, 0x00}),
              std::vector<std::string>{"5 key 0x42"});
}

TEST(ReceiveFrame, TellsOnceWhenItGetsStuckAndOnceWhenAResetFreesIt) {
    ReceiveFrame frame;
    std::vector<bool> told;
    frame.setStuckListener([&](bool stuck) { told.push_back(stuck); });
    // A report, an acknowledgement and a reset of a healthy frame say nothing.
    runSteps(frame, {0x00, 0x00, 0x0F, 0x0F, 0x05, 0x00, 0x21, 0x21, 0x00, kReset});
    EXPECT_TRUE(told.empty());
    // Line noise: stuck at the sixth byte, and only once however much follows.
    runSteps(frame, {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x0F, 0x0F, 0x21, 0x21});
    EXPECT_EQ(told, std::vector<bool>{true});
    frame.ResetReceiveFrame();
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    // A second reset frees nothing; Connect Key frees a frame stuck again.
    frame.ResetReceiveFrame();
    runSteps(frame, {0x01, 0x02, 0x03, 0x04, 0x05, 0x06});
    test::RecordingBoard board;
    KeyConnect(board, frame);
    EXPECT_EQ(told, (std::vector<bool>{true, false, true, false}));
}

TEST(ReceiveFrame, FrameBytesAreNeverCleared) {
    ReceiveFrame frame;
    runSteps(frame, {0x10, 0x11, 0xF2, 0x13, 0x14, 0x15});  // a sub code report
    EXPECT_EQ(frame.count(), 0);
    runSteps(frame, {0xA0, 0xA1});
    const std::array<std::uint8_t, 6> expected = {0xA0, 0xA1, 0xF2, 0x13, 0x14, 0x15};
    EXPECT_EQ(frame.bytes(), expected);
}

TEST(BoardCommands, ExactBytesOnTheLine) {
    struct Command {
        std::uint8_t code, a, b;
        std::vector<std::uint8_t> bytes;
    };
    const Command commands[] = {
        {kCmdWriteRam, 0x05, 0x81, {0x50, 0x21, 0x50, 0x05, 0x50, 0x81}},
        {kCmdAllSegments, 1, 1, {0x50, 0x22, 0x50, 0x01, 0x50, 0x01}},
        {kCmdAllSegments, 0, 0, {0x50, 0x22, 0x50, 0x00, 0x50, 0x00}},
        {kCmdSetDisplayMode, 3, 24, {0x50, 0x23, 0x50, 0x03, 0x50, 0x18}},
        {kCmdSetLeds, 0x0B, 0x0B, {0x50, 0x24, 0x50, 0x0B, 0x50, 0x0B}},
        {kCmdKeyConnect, 1, 1, {0x50, 0x26, 0x50, 0x01, 0x50, 0x01}},
    };
    for (const auto& c : commands) {
        test::RecordingBoard board;
        SendBoardCommand(board, c.code, c.a, c.b);
        EXPECT_EQ(board.bytes, c.bytes) << "code " << hexByte(c.code);
        EXPECT_TRUE(board.pauses.empty());
    }
}

TEST(BoardCommands, ConnectKeySendsCommandAndResetAndStartsAFreshFrame) {
    test::RecordingBoard board;
    ReceiveFrame frame;
    runSteps(frame, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});  // stuck
    ASSERT_TRUE(frame.stuck());
    KeyConnect(board, frame);
    const std::vector<std::uint8_t> expected = {0x50, 0x26, 0x50, 0x01, 0x50, 0x01,
                                                0x02, 0x00, 0x00, 0x13, 0x01, 0x00};
    EXPECT_EQ(board.bytes, expected);
    // One real pause, between the two halves of the link reset sequence.
    ASSERT_EQ(board.pauses.size(), 1u);
    EXPECT_EQ(board.pauseAfterByte[0], 8u);
    EXPECT_GT(board.pauses[0].count(), 0);
    EXPECT_EQ(frame.count(), 0);
}

TEST(ReceiveText, HexBytesAndLinkErrorTexts) {
    EXPECT_EQ(hexByte(0x0F), "0x0F");
    EXPECT_EQ(hexByte(0xF3), "0xF3");
    EXPECT_EQ(hexByte(0x00), "0x00");
    EXPECT_EQ(hexByte(0xAB), "0xAB");

    EXPECT_EQ(linkErrorText(kLinkErrorOpen),
              "Please check if RS232 COM has been used or this port not exist!");
    EXPECT_EQ(linkErrorText(9), "Digits and Segment of VFD found Error, Please input again!");
    EXPECT_EQ(linkErrorText(10), "Input Invalidate.");
    EXPECT_EQ(linkErrorText(11), "Not Found.");
    // The link's own failures must never show an empty box.
    EXPECT_FALSE(linkErrorText(kLinkErrorSettings).empty());
    EXPECT_FALSE(linkErrorText(kLinkErrorReader).empty());
    EXPECT_EQ(linkErrorText(-1), "");
    EXPECT_EQ(linkErrorText(12), "");
}

}  // namespace
}  // namespace lumadex
