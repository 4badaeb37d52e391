// The key test of a panel test station: the board reports every key an
// operator presses, and the test checks them against the keys the design
// assigns, until each has been seen once. Which slots are assigned, which
// report names which slot, the remote's custom code check and the seen set
// live here; lumadex-cli keytest only talks to the port and prints.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/board/board.h"
#include "core/board/receive_frame.h"
#include "core/model/project.h"

namespace lumadex {

// The front-panel keys (VfdKeyTable, by scan code) or the remote's keys
// (IrKeyTable, by key value).
enum class KeySource { Panel, Remote };

// A slot that has a key name assigned.
struct AssignedKey {
    int slot = 0;
    // What the board reports for it: the scan code (the slot itself) for a
    // front-panel key, the key value the IR key file labels the slot with
    // (0x00-0x1F, 0x40-0x5F) for a remote key.
    std::uint8_t code = 0;
    std::uint8_t keyCode = 0;  // the slot's value
    std::string name;          // the name of that key code

    bool operator==(const AssignedKey&) const = default;
};

class KeyAssignments {
public:
    // The front panel has the slots of the key IC the design's display
    // driver selects (48 for the 16311, 24 otherwise), as a project load sets
    // the key window; the remote has all 64.
    KeyAssignments(const Project& project, KeySource source);

    KeySource source() const { return source_; }
    // Every slot whose value is not 0xFF, in slot order.
    const std::vector<AssignedKey>& keys() const { return keys_; }

    // The key a reported code names: the slot the key window's "Assign Key"
    // would store it in (a scan code is its slot; a key value goes through
    // the IR slot rule, so the values 0x20-0x3F share slots 0-31 with
    // 0x00-0x1F), when that slot is assigned. nullopt for any other code.
    std::optional<std::size_t> find(std::uint8_t reported) const;

private:
    KeySource source_;
    std::vector<AssignedKey> keys_;
    std::array<int, 64> keyOfSlot_{};  // index into keys_, -1 for none
    int slotCount_ = 0;
};

// The monitor's lines for what one byte completed, as receiveEventLines
// gives them, with each key report naming the key the design assigns to it:
// "key 0x05 IR_PLAY", "irkey 0x45 IR_PLAY", or "(not assigned)".
std::vector<std::string> receiveEventLines(const ReceiveEvents& events, const KeyAssignments& panel,
                                           const KeyAssignments& remote);

// What a byte from the board meant to the key test.
struct KeyTestEvent {
    enum class Kind {
        Seen,             // an assigned key, the first time
        Unknown,          // a code no assigned slot carries
        WrongCustomCode,  // a remote key sent with custom codes other than the design's
        Unrecognised,     // six bytes that are no report; the receiver starts afresh
    };
    Kind kind = Kind::Seen;
    std::uint8_t code = 0;           // the reported scan code or key value
    std::optional<std::size_t> key;  // Seen, WrongCustomCode: the index into keys()
    int seen = 0;                    // Seen: keys seen so far, this one included
    // WrongCustomCode: the custom codes the remote sent.
    std::uint8_t customCode = 0, customSubCode = 0;
    std::array<std::uint8_t, ReceiveFrame::kFrameSize> frame{};  // Unrecognised

    bool operator==(const KeyTestEvent&) const = default;
};

enum class KeyTestEnd { Complete, Timeout, Interrupted };

class KeyTest {
public:
    KeyTest(const Project& project, KeySource source);

    const KeyAssignments& assignments() const { return assignments_; }
    const std::vector<AssignedKey>& keys() const { return assignments_.keys(); }
    // The remote's custom codes the design holds (irSysCode1, irSysCode2).
    std::uint8_t customCode() const { return customCode_; }
    std::uint8_t customSubCode() const { return customSubCode_; }

    // "Connect Key" as the key windows send it: Key connect, the link reset
    // sequence, and a receive frame that starts afresh.
    void connect(Board& board);

    // One byte from the board. A key counts once: pressed again it says
    // nothing. A remote key counts only when the custom codes last reported
    // (those reported at all) are the design's. Reports of the other source
    // are passed over. A six-byte frame that is no report does not leave the
    // receiver stuck as in the key windows (where "Connect Key" is the
    // remedy): it is reported and the next byte starts a new frame.
    std::vector<KeyTestEvent> byteReceived(std::uint8_t b);

    int seenCount() const { return seenCount_; }
    bool complete() const { return seenCount_ == static_cast<int>(keys().size()); }
    // The keys not seen yet, as indices into keys().
    std::vector<std::size_t> missing() const;

private:
    void remoteKey(std::uint8_t value, std::vector<KeyTestEvent>& events);
    void keyReported(std::uint8_t code, std::vector<KeyTestEvent>& events);

    KeyAssignments assignments_;
    std::uint8_t customCode_;
    std::uint8_t customSubCode_;
    ReceiveFrame frame_;
    std::vector<bool> seen_;
    int seenCount_ = 0;
    std::optional<std::uint8_t> reportedCustomCode_, reportedCustomSubCode_;
};

// What the test prints for people: the keys to press, one line per event and
// the result (the keys not seen, unless complete). Each ends with a line end.
std::string keyTestStartText(const KeyTest& test);
std::string keyTestEventText(const KeyTest& test, const KeyTestEvent& event);
std::string keyTestEndText(const KeyTest& test, KeyTestEnd end);

// The same for a test station: one JSON object a line ("event": "start",
// "seen", "unknown", "wrong-custom-code", "unrecognised", then "done",
// "timeout" or "interrupted"), names in UTF-8.
std::string keyTestStartJson(const KeyTest& test);
std::string keyTestEventJson(const KeyTest& test, const KeyTestEvent& event);
std::string keyTestEndJson(const KeyTest& test, KeyTestEnd end);

}  // namespace lumadex
