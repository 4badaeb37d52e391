/*
 * Keeps the front-panel key state that the key-table screen edits. Key reports from the board set
 * the slot that the next assignment fills, and the key IC type sets how many slots are listed and
 * accepted. Table changes go through the document's apply, under an edit label and a selected row.
 * LED ticks and the connect request go straight to the board.
 */
#include "core/keys/vfd_key_editor.h"

#include "core/firmware/key_file.h"
#include "core/firmware/key_names.h"

namespace lumadex {

namespace {

const char* const kNoName = "Please select Key Name !";
const char* const kNoKey = "Please Input VFD Key Name !";
const char* const kOutsideSlots = "Driver Ic setup error,Please setup against!";
const char* const kNoSlot = "Please select the Key to be clear!";

constexpr std::uint8_t kLedBits[VfdKeyEditor::kLedBoxes] = {1, 2, 4, 8, 0};

}  // namespace

VfdKeyEditor::VfdKeyEditor(ProjectDocument& document, KeyNameEditor& names, Board& board,
                           ReceiveFrame& frame)
    : document_(document), names_(names), board_(board), frame_(frame) {}

void VfdKeyEditor::keyReported(std::uint8_t code) {
    // The code is stored before the listener is told, so a listener that calls receivedKeyCode()
    // already sees this report.
    receivedKeyCode_ = code;
    if (listener_) listener_->keyReported(KeyReport::PanelKey, code);
}

int VfdKeyEditor::slotCount() const {
    return keySlotCount(keyIcType_);
}

EditOutcome VfdKeyEditor::selectKeyIc(int position) {
    // Only the two key IC positions are taken; any other value keeps the current type but still
    // reports done, so the slot list is refilled.
    if (position == kKeyIcF16311 || position == kKeyIcF16312) keyIcType_ = position;
    return EditOutcome::done();
}

std::vector<SlotLine> VfdKeyEditor::slotLines() const {
    std::vector<SlotLine> lines;
    const int count = slotCount();
    lines.reserve(static_cast<std::size_t>(count));
    // Only the first slotCount() entries are listed; entries past the count keep their values but
    // are not shown.
    for (int slot = 0; slot < count; ++slot)
        lines.push_back(slotLine(project().irKeyNameTable, slot,
                                 project().vfdKeyTable[static_cast<std::size_t>(slot)]));
    return lines;
}

EditOutcome VfdKeyEditor::assignKey(int nameRow, bool keyBoxEmpty) {
    const auto code = names_.keyCodeAt(nameRow);
    // Refusals are checked in this order: no name selected, then an empty key box, then a code
    // outside the slots.
    if (!code) return EditOutcome::refuse(kNoName);
    if (keyBoxEmpty) return EditOutcome::refuse(kNoKey);
    // The last reported scan code is the slot index, so with 24 slots a report of 30 is refused
    // rather than written past the listed slots.
    if (receivedKeyCode_ >= slotCount()) return EditOutcome::refuse(kOutsideSlots);
    const int slot = receivedKeyCode_;
    // The name is copied before the edit so that it can label the edit.
    const std::string name = names_.names()[static_cast<std::size_t>(nameRow)];
    return document_.apply({"Assign Key " + name, DesignTable::VfdKeys, slot}, [&](Project& p) {
        p.vfdKeyTable[static_cast<std::size_t>(slot)] = *code;
        return EditOutcome::done(Selection::row(slot));
    });
}

EditOutcome VfdKeyEditor::clearKey(int slotRow) {
    if (slotRow < 0 || slotRow >= slotCount()) return EditOutcome::refuse(kNoSlot);
    // The name is looked up before the slot is cleared, so the edit label names the key being
    // removed rather than the unassigned value.
    const std::string name = keyNameOf(project().irKeyNameTable,
                                       project().vfdKeyTable[static_cast<std::size_t>(slotRow)]);
    return document_.apply({"Clear Key " + name, DesignTable::VfdKeys, slotRow}, [&](Project& p) {
        p.vfdKeyTable[static_cast<std::size_t>(slotRow)] = kUnassignedKey;
        return EditOutcome::done(Selection::row(slotRow));
    });
}

EditOutcome VfdKeyEditor::setLed(int box, bool ticked) {
    if (box < 0 || box >= kLedBoxes) return EditOutcome::nothing();
    const std::uint8_t bit = kLedBits[box];
    // For example, with state 0, ticking box 2 (bit 4) gives 4, and unticking it gives 0 again.
    // Box 4 has bit 0, so the state is unchanged either way.
    ledState_ = static_cast<std::uint8_t>(ticked ? (ledState_ | bit) : (ledState_ & ~bit));
    SendBoardCommand(board_, kCmdSetLeds, ledState_, ledState_);
    return EditOutcome::done();
}

EditOutcome VfdKeyEditor::connectKey() {
    KeyConnect(board_, frame_);
    return EditOutcome::nothing();
}

void VfdKeyEditor::projectLoaded() {
    keyIcType_ = keyIcTypeForDriver(project().header.driverIc);
}

EditOutcome VfdKeyEditor::writeKeyFile(const std::filesystem::path& path) const {
    const Status written = writeVfdKeyFile(project(), keyIcType_, path);
    // The failure message from the file writer is passed on unchanged as the refusal.
    if (!written) return EditOutcome::refuse(written.message());
    return EditOutcome::nothing();
}

}  // namespace lumadex
