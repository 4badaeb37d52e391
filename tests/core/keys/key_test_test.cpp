/*
 * Tests KeyAssignments and KeyTest, which check a built board's keys against the design.
 * KeyAssignments lists the slots of the front-panel or remote key table that hold a key, with the
 * code a report carries for each, and finds the entry for a reported code. KeyTest takes board
 * bytes one at a time through its own frame parser and returns events for a key seen the first
 * time, an unknown code, a remote press with wrong custom codes, or an unrecognised frame, while
 * tracking the keys still missing. Text and JSON formatters turn the start, each event and the end
 * into lines for people and test stations.
 */
#include "core/keys/key_test.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "support/recording_board.h"

namespace lumadex {
namespace {

using Kind = KeyTestEvent::Kind;

// Key codes stored in the tables; the default name table names them IR_PLAY, IR_PAUSE and IR_STOP.
constexpr std::uint8_t kIrPlay = 0x12;
constexpr std::uint8_t kIrPause = 0x13;
constexpr std::uint8_t kIrStop = 0x14;

// Three front-panel keys on a 16312 panel (24 slots), one value left in a
// slot the key IC does not have; three remote keys, one in the upper half of
// the table, and the remote's custom codes 0x00, 0xFF.
Project keyDesign() {
    // The default header selects the 24-slot key IC, which is why slot 0x1E drops out of the panel
    // list below.
    Project p;
    p.vfdKeyTable[0x02] = kIrPlay;
    p.vfdKeyTable[0x05] = kIrStop;
    p.vfdKeyTable[0x17] = kIrPause;
    p.vfdKeyTable[0x1E] = kIrPlay;  // beyond F16312's 24 slots
    p.irKeyTable[0x05] = kIrPlay;
    p.irKeyTable[0x06] = kIrStop;
    p.irKeyTable[0x25] = kIrPause;  // labelled 0x45
    p.header.irSysCode1 = 0x00;
    p.header.irSysCode2 = 0xFF;
    return p;
}

// The six bytes of a report: the kind in positions 2 and 3, the value in 4.
std::vector<std::uint8_t> report(std::uint8_t kind2, std::uint8_t kind3, std::uint8_t value) {
    return {0x00, 0x00, kind2, kind3, value, 0x00};
}
std::vector<std::uint8_t> panelKey(std::uint8_t code) {
    // A front-panel key report carries 0x0F in both kind positions.
    return report(0x0F, 0x0F, code);
}

std::vector<KeyTestEvent> feed(KeyTest& test,
                               std::initializer_list<std::vector<std::uint8_t>> frames) {
    // A byte that completes no frame returns no events; every event from every frame is kept in
    // order.
    std::vector<KeyTestEvent> events;
    for (const auto& frame : frames)
        for (const std::uint8_t b : frame)
            for (const KeyTestEvent& e : test.byteReceived(b)) events.push_back(e);
    return events;
}

std::vector<Kind> kinds(const std::vector<KeyTestEvent>& events) {
    std::vector<Kind> out;
    for (const KeyTestEvent& e : events) out.push_back(e.kind);
    return out;
}

TEST(KeyAssignments, TheAssignedSlotsAndWhichReportNamesWhich) {
    const Project p = keyDesign();
    // Each entry is slot, reported code, key code and name. Panel codes equal their slots; the
    // remote's slot 0x25 is reported as 0x45, and the panel's 0x1E is left out as past the 24
    // slots.
    const KeyAssignments panel(p, KeySource::Panel);
    EXPECT_EQ(panel.keys(), (std::vector<AssignedKey>{{0x02, 0x02, kIrPlay, "IR_PLAY"},
                                                      {0x05, 0x05, kIrStop, "IR_STOP"},
                                                      {0x17, 0x17, kIrPause, "IR_PAUSE"}}));
    const KeyAssignments remote(p, KeySource::Remote);
    EXPECT_EQ(remote.keys(), (std::vector<AssignedKey>{{0x05, 0x05, kIrPlay, "IR_PLAY"},
                                                       {0x06, 0x06, kIrStop, "IR_STOP"},
                                                       {0x25, 0x45, kIrPause, "IR_PAUSE"}}));
    struct Case {
        KeySource source;
        std::uint8_t reported;
        std::optional<std::size_t> key;
    };
    // find gives the index into keys(), or nothing. A remote value in 0x20-0x3F folds onto slots
    // 0-31, so 0x25 finds IR_PLAY in slot 5 at index 0, and 0x07 lands on an empty slot.
    const Case cases[] = {
        {KeySource::Panel, 0x02, 0},   {KeySource::Panel, 0x17, 2},
        {KeySource::Panel, 0x03, {}},  // an unassigned slot
        {KeySource::Panel, 0x1E, {}},  // past the key IC's slots
        {KeySource::Panel, 0xFF, {}},  {KeySource::Remote, 0x05, 0},
        {KeySource::Remote, 0x45, 2},   // 0x40-0x5F: slots 32-63
        {KeySource::Remote, 0x25, 0},   // the gap shares slots 0-31
        {KeySource::Remote, 0x60, {}},  // no slot
        {KeySource::Remote, 0x07, {}},
    };
    for (const Case& c : cases) {
        const KeyAssignments& keys = c.source == KeySource::Panel ? panel : remote;
        EXPECT_EQ(keys.find(c.reported), c.key) << int(c.reported);
    }

    // The 16311 selects the key IC with 48 slots.
    Project p16311 = keyDesign();
    // Driver IC 0 gives the 48-slot key IC, so 0x1E becomes the fourth key, at index 3.
    p16311.header.driverIc = 0;
    const KeyAssignments wide(p16311, KeySource::Panel);
    ASSERT_EQ(wide.keys().size(), 4u);
    EXPECT_EQ(wide.find(0x1E), 3u);
}

TEST(KeyTest, EachAssignedKeyIsToldOnceUntilAllAreSeen) {
    const Project p = keyDesign();
    KeyTest test(p, KeySource::Panel);
    // missing() holds indexes into keys() not yet seen, in list order.
    EXPECT_EQ(test.missing(), (std::vector<std::size_t>{0, 1, 2}));
    auto events = feed(test, {panelKey(0x05), panelKey(0x05), panelKey(0x09),
                              report(0xF1, 0xF3, kIrPlay)});  // a remote's report is passed over
    // The repeated 0x05 gives no second Seen, unassigned 0x09 gives Unknown with its code, and the
    // remote's report gives nothing on a panel test. Seen carries the key index and the running
    // count.
    ASSERT_EQ(kinds(events), (std::vector<Kind>{Kind::Seen, Kind::Unknown}));
    EXPECT_EQ(events[0].key, 1u);
    EXPECT_EQ(events[0].seen, 1);
    EXPECT_EQ(events[1].code, 0x09);
    EXPECT_FALSE(test.complete());
    EXPECT_EQ(test.missing(), (std::vector<std::size_t>{0, 2}));

    events = feed(test, {panelKey(0x17), panelKey(0x02)});
    ASSERT_EQ(kinds(events), (std::vector<Kind>{Kind::Seen, Kind::Seen}));
    // The count is of distinct keys, reaching 3 when the last one arrives.
    EXPECT_EQ(events[1].seen, 3);
    EXPECT_TRUE(test.complete());
    EXPECT_TRUE(test.missing().empty());
}

TEST(KeyTest, RemoteKeysCountOnlyWithTheDesignsCustomCodes) {
    const Project p = keyDesign();
    KeyTest test(p, KeySource::Remote);
    // Custom code, sub code, then the key value, as the board reports a press.
    auto press = [](std::uint8_t custom, std::uint8_t sub, std::uint8_t value) {
        // Three six-byte frames marked 0xF1, 0xF2 and 0xF3 in position 2, carrying custom code,
        // sub code and key value in position 4.
        return std::vector<std::uint8_t>{0, 0,   0xF1, 0, custom, 0,    0, 0,     0xF2,
                                         0, sub, 0,    0, 0,      0xF3, 0, value, 0};
    };
    // Custom code 0x12 is not the design's 0x00, so the press names its key (index 0, slot 5) as
    // WrongCustomCode and nothing is counted.
    auto events = feed(test, {press(0x12, 0xFF, 0x05)});
    ASSERT_EQ(kinds(events), (std::vector<Kind>{Kind::WrongCustomCode}));
    EXPECT_EQ(events[0].key, 0u);
    EXPECT_EQ(events[0].customCode, 0x12);
    EXPECT_EQ(events[0].customSubCode, 0xFF);
    EXPECT_EQ(test.seenCount(), 0);

    // A wrong sub code alone is wrong too; the next press with the right
    // codes counts, and the key value in the gap names slot 5.
    events = feed(test, {press(0x00, 0x7F, 0x06), press(0x00, 0xFF, 0x25)});
    ASSERT_EQ(kinds(events), (std::vector<Kind>{Kind::WrongCustomCode, Kind::Seen}));
    EXPECT_EQ(events[1].key, 0u);
    EXPECT_EQ(events[1].code, 0x25);

    // A frame with 0xF1 and 0xF3 sets the custom code and the key value at
    // once; the custom code is checked first. A key value alone is checked
    // against the custom codes reported last; a front-panel report is passed over.
    events = feed(test, {report(0xF1, 0xF3, 0x45), panelKey(0x06)});
    ASSERT_EQ(kinds(events), (std::vector<Kind>{Kind::WrongCustomCode}));
    EXPECT_EQ(events[0].customCode, 0x45);
    // The first press restores 0x00,0xFF, yet 0x60 has no slot and gives Unknown; the lone values
    // 0x45 and 0x06 are then checked against those codes, count as Seen and finish the test.
    events = feed(test, {press(0x00, 0xFF, 0x60), report(0, 0xF3, 0x45), report(0, 0xF3, 0x06)});
    ASSERT_EQ(kinds(events), (std::vector<Kind>{Kind::Unknown, Kind::Seen, Kind::Seen}));
    EXPECT_TRUE(test.complete());

    // Before any custom code has come, a key value counts.
    KeyTest fresh(p, KeySource::Remote);
    EXPECT_EQ(kinds(feed(fresh, {report(0, 0xF3, 0x05)})), (std::vector<Kind>{Kind::Seen}));
}

TEST(KeyTest, AnUnrecognisedFrameIsToldAndTheNextReportStillCounts) {
    const Project p = keyDesign();
    KeyTest test(p, KeySource::Panel);
    // Kind bytes 0x0F,0x10 match no report, so all six bytes come back as Unrecognised and the
    // parser starts over, letting the next panel key count.
    auto events = feed(test, {report(0x0F, 0x10, 0x02), panelKey(0x02)});
    ASSERT_EQ(kinds(events), (std::vector<Kind>{Kind::Unrecognised, Kind::Seen}));
    EXPECT_EQ(events[0].frame, (std::array<std::uint8_t, 6>{0, 0, 0x0F, 0x10, 0x02, 0}));
    // Acknowledgements between reports say nothing.
    EXPECT_TRUE(feed(test, {{0x26, 0x26}, {0x21, 0x21}}).empty());
    EXPECT_EQ(kinds(feed(test, {panelKey(0x05)})), (std::vector<Kind>{Kind::Seen}));
}

TEST(KeyTest, ConnectSendsConnectKeyAndStartsAFreshFrame) {
    const Project p = keyDesign();
    KeyTest test(p, KeySource::Panel);
    // Three bytes leave the parser mid-frame; connect sends kCmdKeyConnect and the six bytes
    // shown, then clears the partial frame so the next report is read from its first byte.
    for (const std::uint8_t b : {0x00, 0x00, 0x0F}) test.byteReceived(b);  // half a frame
    test::RecordingBoard board;
    test.connect(board);
    EXPECT_EQ(board.bytes, test::concat({test::command(kCmdKeyConnect, 1, 1),
                                         {0x02, 0x00, 0x00, 0x13, 0x01, 0x00}}));
    EXPECT_EQ(kinds(feed(test, {panelKey(0x02)})), (std::vector<Kind>{Kind::Seen}));
}

TEST(KeyTest, WhatPeopleAndTestStationsRead) {
    Project p = keyDesign();
    p.irKeyNameTable[kIrStop].setName("IR_ST\xD6P");  // Latin-1: printed as UTF-8
    KeyTest test(p, KeySource::Remote);
    // Five frames give four events: 0x45 is seen, 0x07 is unknown, the lone 0xF1 frame sets custom
    // code 0x12 without an event, so 0x06 is wrong, and kind 0x10 is unrecognised.
    const auto events =
        feed(test, {report(0, 0xF3, 0x45), report(0, 0xF3, 0x07), report(0xF1, 0, 0x12),
                    report(0, 0xF3, 0x06), report(0, 0x10, 0)});
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(keyTestStartText(test),
              "remote keys to press (3), custom code 0x00,0xFF:\n"
              "  0x05 IR_PLAY\n  0x06 IR_ST\xC3\x96P\n  0x45 IR_PAUSE\n");
    std::string text, json;
    for (const KeyTestEvent& e : events) {
        text += keyTestEventText(test, e);
        json += keyTestEventJson(test, e);
    }
    EXPECT_EQ(text,
              "0x45 IR_PAUSE (1 of 3)\n"
              "0x07 unknown\n"
              "0x06 IR_ST\xC3\x96P: custom code 0x12,0xFF, not 0x00,0xFF; not counted\n"
              "unrecognised frame 0x00 0x00 0x00 0x10 0x00 0x00\n");
    // JSON numbers are decimal: 0x45 is code 69 in slot 37 (0x25), and custom codes 0x12 and 0xFF
    // are 18 and 255; each event is one object on its own line.
    EXPECT_EQ(json, R"({"event":"seen","code":69,"slot":37,"name":"IR_PAUSE","seen":1,"of":3})"
                    "\n"
                    R"({"event":"unknown","code":7})"
                    "\n"
                    R"({"event":"wrong-custom-code","code":6,"slot":6,"name":"IR_ST)"
                    "\xC3\x96"
                    R"(P","customCode":18,"customSubCode":255})"
                    "\n"
                    R"({"event":"unrecognised","bytes":[0,0,0,16,0,0]})"
                    "\n");
    // Timeout and interrupt ends list the keys still missing in assignment order; a finished panel
    // test reports done with an empty missing array.
    EXPECT_EQ(keyTestEndText(test, KeyTestEnd::Timeout),
              "not seen (2 of 3):\n  0x05 IR_PLAY\n  0x06 IR_ST\xC3\x96P\n");
    EXPECT_EQ(
        keyTestEndJson(test, KeyTestEnd::Interrupted),
        R"({"event":"interrupted","seen":1,"of":3,"missing":[{"slot":5,"code":5,"name":"IR_PLAY"},{"slot":6,"code":6,"name":"IR_ST)"
        "\xC3\x96"
        R"(P"}]})"
        "\n");
    EXPECT_EQ(
        keyTestStartJson(test),
        R"({"event":"start","source":"remote","customCode":0,"customSubCode":255,"keys":[{"slot":5,"code":5,"name":"IR_PLAY"},{"slot":6,"code":6,"name":"IR_ST)"
        "\xC3\x96"
        R"(P"},{"slot":37,"code":69,"name":"IR_PAUSE"}]})"
        "\n");

    KeyTest panel(p, KeySource::Panel);
    feed(panel, {panelKey(0x02), panelKey(0x05), panelKey(0x17)});
    EXPECT_EQ(keyTestEndText(panel, KeyTestEnd::Complete), "all 3 keys seen\n");
    EXPECT_EQ(keyTestEndJson(panel, KeyTestEnd::Complete),
              R"({"event":"done","seen":3,"of":3,"missing":[]})"
              "\n");
    // The panel start text has no custom-code part; only its first line is compared.
    EXPECT_EQ(keyTestStartText(panel).substr(0, 31), "front-panel keys to press (3):\n");
}

TEST(KeyAssignments, MonitorLinesNameTheKeysTheDesignAssigns) {
    const Project p = keyDesign();
    const KeyAssignments panel(p, KeySource::Panel);
    const KeyAssignments remote(p, KeySource::Remote);
    ReceiveFrame frame;
    std::vector<std::string> lines;
    // receiveEventLines names keys through the panel or remote assignments. One frame with 0xF1
    // and 0xF3 gives both an ircustom and an irkey line, 0xF2 gives irsub, the 0x26 pair gives
    // ack, and codes with no key read "(not assigned)".
    for (const auto& bytes : {panelKey(0x05), panelKey(0x1E), report(0xF1, 0xF3, 0x45),
                              report(0xF2, 0xF3, 0x61), std::vector<std::uint8_t>{0x26, 0x26}})
        for (const std::uint8_t b : bytes)
            for (std::string& l : receiveEventLines(frame.OnByteReceived(b), panel, remote))
                lines.push_back(std::move(l));
    EXPECT_EQ(lines, (std::vector<std::string>{"key 0x05 IR_STOP", "key 0x1E (not assigned)",
                                               "ircustom 0x45", "irkey 0x45 IR_PAUSE", "irsub 0x61",
                                               "irkey 0x61 (not assigned)", "ack"}));
}

}  // namespace
}  // namespace lumadex
