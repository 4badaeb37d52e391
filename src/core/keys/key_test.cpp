/*
 * Runs a key test against the design: KeyAssignments lists the assigned slots and maps a reported
 * code back to one, and KeyTest feeds board bytes through its ReceiveFrame into events. The text
 * and JSON writers then turn the start, each event and the end into output lines. A remote key
 * counts only when the custom codes match the design's, and every key counts at most once, tracked
 * in seen_ by its index into keys(). connect() must run before any byte arrives so that the board
 * starts reporting.
 */
#include "core/keys/key_test.h"

#include <nlohmann/json.hpp>

#include "core/board/hex_byte.h"
#include "core/board/receive_event_lines.h"
#include "core/firmware/key_file.h"
#include "core/firmware/key_names.h"
#include "core/keys/ir_key_editor.h"

namespace lumadex {

namespace {

using Json = nlohmann::ordered_json;

const char* const kNotAssigned = "(not assigned)";

std::string sourceWord(KeySource source) {
    return source == KeySource::Panel ? "panel" : "remote";
}

std::string keyText(const AssignedKey& key) {
    // Reads like "0x05 IR_PLAY". Names are converted from Latin-1 to UTF-8 for output.
    return hexByte(key.code) + " " + utf8FromLatin1(key.name);
}

Json keyJson(const AssignedKey& key) {
    // code is the reported value as a JSON number, not the hex text.
    return Json{{"slot", key.slot}, {"code", key.code}, {"name", utf8FromLatin1(key.name)}};
}

std::string line(const Json& j) {
    // dump() with no indent gives one compact object per line.
    return j.dump() + "\n";
}

}  // namespace

KeyAssignments::KeyAssignments(const Project& project, KeySource source) : source_(source) {
    // -1 marks every slot as unassigned until the loop below finds it assigned.
    keyOfSlot_.fill(-1);
    const bool panel = source == KeySource::Panel;
    // The panel slot count follows the driver IC as a project load would set it: 48 for driver 0
    // and 24 for any other driver.
    slotCount_ = panel ? keySlotCount(keyIcTypeForDriver(project.header.driverIc))
                       : static_cast<int>(project.irKeyTable.size());
    for (int slot = 0; slot < slotCount_; ++slot) {
        const std::uint8_t value = panel ? project.vfdKeyTable[static_cast<std::size_t>(slot)]
                                         : project.irKeyTable[static_cast<std::size_t>(slot)];
        if (value == kUnassignedKey) continue;
        keyOfSlot_[static_cast<std::size_t>(slot)] = static_cast<int>(keys_.size());
        // A remote slot's code is the value the board reports for it, e.g. slot 37 is 0x45; a
        // panel slot's code is the slot itself.
        const int code = panel ? slot : irSlotLabel(slot);
        keys_.push_back({slot, static_cast<std::uint8_t>(code), value,
                         keyNameOf(project.irKeyNameTable, value)});
    }
}

std::optional<std::size_t> KeyAssignments::find(std::uint8_t reported) const {
    std::optional<int> slot;
    if (source_ == KeySource::Panel) {
        // A panel scan code past the IC's slots names no key, e.g. 30 with 24 slots.
        if (reported < slotCount_) slot = reported;
    } else {
        // 0x25 and 0x05 both reach slot 5 and so name the same key.
        slot = IrKeyEditor::slotOfKeyValue(reported);
    }
    if (!slot) return std::nullopt;
    const int key = keyOfSlot_[static_cast<std::size_t>(*slot)];
    if (key < 0) return std::nullopt;
    return static_cast<std::size_t>(key);
}

std::vector<std::string> receiveEventLines(const ReceiveEvents& events, const KeyAssignments& panel,
                                           const KeyAssignments& remote) {
    auto named = [](const KeyAssignments& keys, std::uint8_t code) {
        const std::optional<std::size_t> key = keys.find(code);
        // Each name gets a leading blank so that it can be appended straight to a report line.
        return " " + (key ? utf8FromLatin1(keys.keys()[*key].name) : std::string(kNotAssigned));
    };
    std::vector<std::string> lines = receiveEventLines(events);
    // The lines come in a fixed order: "ack", "key", "ircustom", "irsub", "irkey".
    for (std::string& l : lines) {
        // rfind with position 0 is a prefix test, so only the "key " line gets the panel name and
        // only the "irkey " line the remote one.
        if (events.panelKey && l.rfind("key ", 0) == 0) l += named(panel, *events.panelKey);
        if (events.irKeyValue && l.rfind("irkey ", 0) == 0) l += named(remote, *events.irKeyValue);
    }
    return lines;
}

// seen_ is sized from assignments_, which works because assignments_ is declared before seen_ in
// the class; reordering the members would size seen_ from an unbuilt object.
KeyTest::KeyTest(const Project& project, KeySource source)
    : assignments_(project, source),
      customCode_(project.header.irSysCode1),
      customSubCode_(project.header.irSysCode2),
      seen_(assignments_.keys().size(), false) {}

void KeyTest::connect(Board& board) {
    KeyConnect(board, frame_);
}

std::vector<KeyTestEvent> KeyTest::byteReceived(std::uint8_t b) {
    std::vector<KeyTestEvent> events;
    // Every byte goes through the frame, even when this test ignores the report it completes.
    const ReceiveEvents received = frame_.OnByteReceived(b);
    if (assignments_.source() == KeySource::Panel) {
        if (received.panelKey) keyReported(*received.panelKey, events);
    } else {
        // A frame can carry the custom code and the key value at once; the
        // custom codes count first.
        if (received.irCustomCode) reportedCustomCode_ = *received.irCustomCode;
        // These are stored before the key value is handled, so custom codes that arrive in the
        // same frame as a key value already apply to that key.
        if (received.irSubCustomCode) reportedCustomSubCode_ = *received.irSubCustomCode;
        if (received.irKeyValue) remoteKey(*received.irKeyValue, events);
    }
    // A stuck frame is reported with its bytes and then reset, so the next byte starts a new
    // frame.
    if (frame_.stuck()) {
        KeyTestEvent unrecognised;
        unrecognised.kind = KeyTestEvent::Kind::Unrecognised;
        unrecognised.frame = frame_.bytes();
        events.push_back(unrecognised);
        frame_.ResetReceiveFrame();
    }
    return events;
}

void KeyTest::remoteKey(std::uint8_t value, std::vector<KeyTestEvent>& events) {
    // A custom code never reported falls back to the design's, so a remote whose codes were not
    // seen still counts.
    const std::uint8_t custom = reportedCustomCode_.value_or(customCode_);
    const std::uint8_t sub = reportedCustomSubCode_.value_or(customSubCode_);
    if (custom == customCode_ && sub == customSubCode_) {
        keyReported(value, events);
        return;
    }
    KeyTestEvent wrong;
    wrong.kind = KeyTestEvent::Kind::WrongCustomCode;
    wrong.code = value;
    // The key is still looked up, so the message can name it, but it is not marked as seen.
    wrong.key = assignments_.find(value);
    wrong.customCode = custom;
    wrong.customSubCode = sub;
    events.push_back(wrong);
}

void KeyTest::keyReported(std::uint8_t code, std::vector<KeyTestEvent>& events) {
    KeyTestEvent event;
    event.code = code;
    event.key = assignments_.find(code);
    // Unknown codes are reported every time they arrive; only assigned keys are deduplicated.
    if (!event.key) {
        event.kind = KeyTestEvent::Kind::Unknown;
        events.push_back(event);
        return;
    }
    if (seen_[*event.key]) return;  // each key is told once
    seen_[*event.key] = true;
    // seen is the running count, so the third new key reports 3.
    event.seen = ++seenCount_;
    events.push_back(event);
}

std::vector<std::size_t> KeyTest::missing() const {
    std::vector<std::size_t> keys;
    // Indices come in keys() order, which is slot order.
    for (std::size_t i = 0; i < seen_.size(); ++i)
        if (!seen_[i]) keys.push_back(i);
    return keys;
}

// ---- for people ---------------------------------------------------------------

std::string keyTestStartText(const KeyTest& test) {
    const bool panel = test.assignments().source() == KeySource::Panel;
    // e.g. "remote keys to press (3), custom code 0x12,0x34:" followed by one indented line per
    // key.
    std::string out = panel ? "front-panel keys to press" : "remote keys to press";
    out += " (" + std::to_string(test.keys().size()) + ")";
    if (!panel)
        out += ", custom code " + hexByte(test.customCode()) + "," + hexByte(test.customSubCode());
    out += ":\n";
    for (const AssignedKey& key : test.keys()) out += "  " + keyText(key) + "\n";
    return out;
}

std::string keyTestEventText(const KeyTest& test, const KeyTestEvent& event) {
    const std::string name =
        event.key ? utf8FromLatin1(test.keys()[*event.key].name) : std::string("unknown");
    switch (event.kind) {
        case KeyTestEvent::Kind::Seen:
            // e.g. "0x05 IR_PLAY (2 of 5)".
            return hexByte(event.code) + " " + name + " (" + std::to_string(event.seen) + " of " +
                   std::to_string(test.keys().size()) + ")\n";
        case KeyTestEvent::Kind::Unknown: return hexByte(event.code) + " unknown\n";
        case KeyTestEvent::Kind::WrongCustomCode:
            // e.g. "0x45 IR_PLAY: custom code 0x11,0x34, not 0x12,0x34; not counted".
            return hexByte(event.code) + " " + name + ": custom code " + hexByte(event.customCode) +
                   "," + hexByte(event.customSubCode) + ", not " + hexByte(test.customCode()) +
                   "," + hexByte(test.customSubCode()) + "; not counted\n";
        case KeyTestEvent::Kind::Unrecognised: {
            std::string out = "unrecognised frame";
            for (const std::uint8_t b : event.frame) out += " " + hexByte(b);
            return out + "\n";
        }
    }
    // Reached only for a kind value outside the enum, and gives empty text.
    return {};
}

std::string keyTestEndText(const KeyTest& test, KeyTestEnd end) {
    const std::string of = std::to_string(test.keys().size());
    // Any end other than Complete lists the keys not seen, even when that list is empty.
    if (end == KeyTestEnd::Complete) return "all " + of + " keys seen\n";
    const std::vector<std::size_t> missing = test.missing();
    std::string out = "not seen (" + std::to_string(missing.size()) + " of " + of + "):\n";
    for (const std::size_t key : missing) out += "  " + keyText(test.keys()[key]) + "\n";
    return out;
}

// ---- for a test station -------------------------------------------------------

std::string keyTestStartJson(const KeyTest& test) {
    Json j{{"event", "start"}, {"source", sourceWord(test.assignments().source())}};
    if (test.assignments().source() == KeySource::Remote) {
        j["customCode"] = test.customCode();
        j["customSubCode"] = test.customSubCode();
    }
    Json keys = Json::array();
    for (const AssignedKey& key : test.keys()) keys.push_back(keyJson(key));
    j["keys"] = std::move(keys);
    return line(j);
}

std::string keyTestEventJson(const KeyTest& test, const KeyTestEvent& event) {
    Json j;
    // Adds slot and name only when the event names an assigned key.
    auto withKey = [&] {
        if (!event.key) return;
        const AssignedKey& key = test.keys()[*event.key];
        j["slot"] = key.slot;
        j["name"] = utf8FromLatin1(key.name);
    };
    switch (event.kind) {
        case KeyTestEvent::Kind::Seen:
            j = Json{{"event", "seen"}, {"code", event.code}};
            withKey();
            j["seen"] = event.seen;
            // of is the number of assigned keys, so seen equals of on the last new key.
            j["of"] = test.keys().size();
            break;
        case KeyTestEvent::Kind::Unknown:
            j = Json{{"event", "unknown"}, {"code", event.code}};
            break;
        case KeyTestEvent::Kind::WrongCustomCode:
            j = Json{{"event", "wrong-custom-code"}, {"code", event.code}};
            withKey();
            j["customCode"] = event.customCode;
            j["customSubCode"] = event.customSubCode;
            break;
        case KeyTestEvent::Kind::Unrecognised:
            // The frame's bytes are written as a JSON array of numbers.
            j = Json{{"event", "unrecognised"}, {"bytes", event.frame}};
            break;
    }
    return line(j);
}

std::string keyTestEndJson(const KeyTest& test, KeyTestEnd end) {
    // Complete gives "done", Timeout gives "timeout", and anything else gives "interrupted".
    const char* word = end == KeyTestEnd::Complete  ? "done"
                       : end == KeyTestEnd::Timeout ? "timeout"
                                                    : "interrupted";
    Json j{{"event", word}, {"seen", test.seenCount()}, {"of", test.keys().size()}};
    Json missing = Json::array();
    // The missing keys use the same object shape as the start line's key list.
    for (const std::size_t key : test.missing()) missing.push_back(keyJson(test.keys()[key]));
    j["missing"] = std::move(missing);
    return line(j);
}

}  // namespace lumadex
