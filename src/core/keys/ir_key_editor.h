// The remote-control keys: the remote's custom code and custom sub code,
// which belong to the design (irSysCode1, irSysCode2), the key value the
// board reported last, assigning key names to IrKeyTable slots and the IR key
// table file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "core/board/board.h"
#include "core/board/receive_frame.h"
#include "core/edit/edit_outcome.h"
#include "core/edit/project_document.h"
#include "core/keys/key_name_editor.h"
#include "core/keys/key_report_listener.h"
#include "core/model/project.h"

namespace lumadex {

class IrKeyEditor {
public:
    static constexpr int kSlots = 64;

    IrKeyEditor(ProjectDocument& document, KeyNameEditor& names, Board& board, ReceiveFrame& frame);

    void setListener(KeyReportListener* listener) { listener_ = listener; }

    // The three IR reports. The custom codes go into the design at once (a
    // step of the design document each, when they change it), so that a
    // save keeps them and the IR key file writes them.
    void customCodeReported(std::uint8_t code);
    void customSubCodeReported(std::uint8_t code);
    void keyValueReported(std::uint8_t value);

    std::uint8_t customCode() const { return project().header.irSysCode1; }
    std::uint8_t customSubCode() const { return project().header.irSysCode2; }
    std::uint8_t receivedKeyValue() const { return receivedKeyValue_; }

    // The slot of a key value: 0x00-0x1F on slots 0-31, 0x20-0x5F on slots
    // 0-63 (so the gap 0x20-0x3F shares slots 0-31 with 0x00-0x1F); none
    // from 0x60 on.
    static std::optional<int> slotOfKeyValue(std::uint8_t value);

    // 64 lines counted from 1: "(1)  IR_NONE" for slot 0 unassigned.
    std::vector<SlotLine> slotLines() const;

    // "Assign Key": the selected name's keyCode goes to the slot of the last
    // reported key value. The key value box is only tested for emptiness.
    // Selects the slot's line.
    EditOutcome assignKey(int nameRow, bool keyBoxEmpty);
    // "Clear Key": the selected slot becomes unassigned and stays selected.
    EditOutcome clearKey(int slotRow);

    // "Connect Key": the board starts reporting keys.
    EditOutcome connectKey();

    // "Make IR File": a refusal names the file and the reason, and leaves a
    // file already there as it was.
    EditOutcome writeIrFile(const std::filesystem::path& path) const;

private:
    void report(KeyReport kind, std::uint8_t value);
    const Project& project() const { return document_.project(); }

    ProjectDocument& document_;
    KeyNameEditor& names_;
    Board& board_;
    ReceiveFrame& frame_;
    KeyReportListener* listener_ = nullptr;
    std::uint8_t receivedKeyValue_ = 0;
};

}  // namespace lumadex
