#include "core/keys/ir_key_editor.h"

#include "core/firmware/key_file.h"

namespace lumadex {

namespace {

const char* const kNoName = "Please select Key Name !";
const char* const kNoKey = "Please Input IR Key !";
const char* const kOutsideSlots = "Driver Ic setup error,Please setup against!";
const char* const kNoSlot = "Please select the Key to be clear!";

}  // namespace

IrKeyEditor::IrKeyEditor(Project& project, KeyNameEditor& names, Board& board, ReceiveFrame& frame)
    : project_(project), names_(names), board_(board), frame_(frame) {}

void IrKeyEditor::report(KeyReport kind, std::uint8_t value) {
    if (listener_) listener_->keyReported(kind, value);
}

void IrKeyEditor::customCodeReported(std::uint8_t code) {
    project_.header.irSysCode1 = code;
    report(KeyReport::CustomCode, code);
}

void IrKeyEditor::customSubCodeReported(std::uint8_t code) {
    project_.header.irSysCode2 = code;
    report(KeyReport::CustomSubCode, code);
}

void IrKeyEditor::keyValueReported(std::uint8_t value) {
    receivedKeyValue_ = value;
    report(KeyReport::KeyValue, value);
}

std::optional<int> IrKeyEditor::slotOfKeyValue(std::uint8_t value) {
    if (value < 0x20) return value;
    if (value < 0x60) return value - 0x20;
    return std::nullopt;
}

std::vector<SlotLine> IrKeyEditor::slotLines() const {
    std::vector<SlotLine> lines;
    lines.reserve(kSlots);
    for (int slot = 0; slot < kSlots; ++slot)
        lines.push_back(slotLine(project_.irKeyNameTable, slot + 1,
                                 project_.irKeyTable[static_cast<std::size_t>(slot)]));
    return lines;
}

EditOutcome IrKeyEditor::assignKey(int nameRow, bool keyBoxEmpty) {
    const auto code = names_.keyCodeAt(nameRow);
    if (!code) return EditOutcome::refuse(kNoName);
    if (keyBoxEmpty) return EditOutcome::refuse(kNoKey);
    const auto slot = slotOfKeyValue(receivedKeyValue_);
    if (!slot) return EditOutcome::refuse(kOutsideSlots);
    project_.irKeyTable[static_cast<std::size_t>(*slot)] = *code;
    return EditOutcome::done(true, *slot);
}

EditOutcome IrKeyEditor::clearKey(int slotRow) {
    if (slotRow < 0 || slotRow >= kSlots) return EditOutcome::refuse(kNoSlot);
    project_.irKeyTable[static_cast<std::size_t>(slotRow)] = kUnassignedKey;
    return EditOutcome::done(true, slotRow);
}

EditOutcome IrKeyEditor::connectKey() {
    KeyConnect(board_, frame_);
    return EditOutcome::nothing();
}

EditOutcome IrKeyEditor::writeIrFile(const std::filesystem::path& path) const {
    const Status written = writeIrKeyFile(project_, path);
    if (!written) return EditOutcome::refuse(written.message());
    return EditOutcome::nothing();
}

}  // namespace lumadex
