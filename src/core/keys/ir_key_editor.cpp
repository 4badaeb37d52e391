/*
 * Connects the IR reports from the board to the design and to the key window. The custom codes go
 * into the project header as document steps, while the last key value is kept only in the editor
 * until "Assign Key" stores a name's code in that value's slot. Each report is passed on to the
 * listener, if one is set, after the design has been updated. Slot lines, clearing and the IR file
 * all read the design through document_.project().
 */
#include "core/keys/ir_key_editor.h"

#include "core/board/hex_byte.h"
#include "core/firmware/key_file.h"
#include "core/firmware/key_names.h"

namespace lumadex {

namespace {

const char* const kNoName = "Please select Key Name !";
const char* const kNoKey = "Please Input IR Key !";
const char* const kOutsideSlots = "Driver Ic setup error,Please setup against!";
const char* const kNoSlot = "Please select the Key to be clear!";

}  // namespace

IrKeyEditor::IrKeyEditor(ProjectDocument& document, KeyNameEditor& names, Board& board,
                         ReceiveFrame& frame)
    : document_(document), names_(names), board_(board), frame_(frame) {}

// With no listener set, reports are dropped without effect.
void IrKeyEditor::report(KeyReport kind, std::uint8_t value) {
    if (listener_) listener_->keyReported(kind, value);
}

void IrKeyEditor::customCodeReported(std::uint8_t code) {
    // The step is labelled with the code, e.g. "Custom code 0x12", and is tied to the irSysCode1
    // field of the settings table.
    document_.apply({"Custom code " + hexByte(code), DesignTable::Settings,
                     settingsField(&ProjectHeader::irSysCode1)},
                    [&](Project& p) {
                        p.header.irSysCode1 = code;
                        return EditOutcome::done();
                    });
    // The report is sent after the apply, so a listener that reads customCode() already sees the
    // new value.
    report(KeyReport::CustomCode, code);
}

void IrKeyEditor::customSubCodeReported(std::uint8_t code) {
    document_.apply({"Custom Sub code " + hexByte(code), DesignTable::Settings,
                     settingsField(&ProjectHeader::irSysCode2)},
                    [&](Project& p) {
                        p.header.irSysCode2 = code;
                        return EditOutcome::done();
                    });
    report(KeyReport::CustomSubCode, code);
}

void IrKeyEditor::keyValueReported(std::uint8_t value) {
    // Only kept here, not in the design. assignKey uses whatever value arrived last, whatever the
    // key value box shows.
    receivedKeyValue_ = value;
    report(KeyReport::KeyValue, value);
}

std::optional<int> IrKeyEditor::slotOfKeyValue(std::uint8_t value) {
    // 0x05 gives slot 5, 0x45 gives 0x25 = 37, 0x25 gives 5 as well, and 0x60 or above gives no
    // slot.
    if (value < 0x20) return value;
    if (value < 0x60) return value - 0x20;
    return std::nullopt;
}

std::vector<SlotLine> IrKeyEditor::slotLines() const {
    std::vector<SlotLine> lines;
    lines.reserve(kSlots);
    for (int slot = 0; slot < kSlots; ++slot)
        lines.push_back(slotLine(project().irKeyNameTable, slot + 1,
                                 project().irKeyTable[static_cast<std::size_t>(slot)]));
    return lines;
}

EditOutcome IrKeyEditor::assignKey(int nameRow, bool keyBoxEmpty) {
    // The checks run in this order: a used name, then a non-empty key box, then a key value that
    // has a slot. Each failure refuses without touching the design.
    const auto code = names_.keyCodeAt(nameRow);
    if (!code) return EditOutcome::refuse(kNoName);
    if (keyBoxEmpty) return EditOutcome::refuse(kNoKey);
    const auto slot = slotOfKeyValue(receivedKeyValue_);
    if (!slot) return EditOutcome::refuse(kOutsideSlots);
    // The name is read before the apply so that the step's label can carry it.
    const std::string name = names_.names()[static_cast<std::size_t>(nameRow)];
    return document_.apply({"Assign Key " + name, DesignTable::IrKeys, *slot}, [&](Project& p) {
        p.irKeyTable[static_cast<std::size_t>(*slot)] = *code;
        return EditOutcome::done(Selection::row(*slot));
    });
}

EditOutcome IrKeyEditor::clearKey(int slotRow) {
    if (slotRow < 0 || slotRow >= kSlots) return EditOutcome::refuse(kNoSlot);
    // The name is taken before the slot is cleared, so the step's label names the key that was
    // removed rather than the unassigned name.
    const std::string name = keyNameOf(project().irKeyNameTable,
                                       project().irKeyTable[static_cast<std::size_t>(slotRow)]);
    return document_.apply({"Clear Key " + name, DesignTable::IrKeys, slotRow}, [&](Project& p) {
        p.irKeyTable[static_cast<std::size_t>(slotRow)] = kUnassignedKey;
        return EditOutcome::done(Selection::row(slotRow));
    });
}

EditOutcome IrKeyEditor::connectKey() {
    KeyConnect(board_, frame_);
    return EditOutcome::nothing();
}

EditOutcome IrKeyEditor::writeIrFile(const std::filesystem::path& path) const {
    const Status written = writeIrKeyFile(project(), path);
    // A failed write is turned into a refusal carrying the Status message.
    if (!written) return EditOutcome::refuse(written.message());
    return EditOutcome::nothing();
}

}  // namespace lumadex
