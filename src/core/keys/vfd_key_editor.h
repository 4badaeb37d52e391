// The front-panel keys: the scan code the board reported last, the key IC
// that decides how many slots VfdKeyTable lists, assigning key names to
// slots, the panel LEDs and the key table file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/board/board.h"
#include "core/board/receive_frame.h"
#include "core/edit/edit_outcome.h"
#include "core/edit/project_document.h"
#include "core/keys/key_name_editor.h"
#include "core/keys/key_report_listener.h"
#include "core/model/project.h"

namespace lumadex {

class VfdKeyEditor {
public:
    // The LED boxes "Led 1" to "Led 4" and "Led5", in that order.
    static constexpr int kLedBoxes = 5;

    VfdKeyEditor(ProjectDocument& document, KeyNameEditor& names, Board& board,
                 ReceiveFrame& frame);

    void setListener(KeyReportListener* listener) { listener_ = listener; }

    // A front-panel key report: "Assign Key" takes its slot from this code
    // until the next report.
    void keyReported(std::uint8_t code);
    std::uint8_t receivedKeyCode() const { return receivedKeyCode_; }

    // 0 "F16311" with 48 slots, 1 "F16312" with 24.
    int keyIcType() const { return keyIcType_; }
    int slotCount() const;
    // A position of the key IC list picked; anything else changes nothing.
    // The slot list is filled again either way; slots beyond the count keep
    // their values.
    EditOutcome selectKeyIc(int position);

    // One line per slot, "(0)  IR_NONE" for slot 0 unassigned.
    std::vector<SlotLine> slotLines() const;

    // "Assign Key": the selected name's keyCode goes to the slot of the last
    // reported scan code. The report box is only tested for emptiness.
    // Selects the slot's line.
    EditOutcome assignKey(int nameRow, bool keyBoxEmpty);
    // "Clear Key": the selected slot becomes unassigned and stays selected.
    EditOutcome clearKey(int slotRow);

    // An LED box ticked or unticked: its bit in the LED state, then Set LEDs
    // with the state in both bytes. "Led5" has no bit but still sends.
    EditOutcome setLed(int box, bool ticked);
    std::uint8_t ledState() const { return ledState_; }

    // "Connect Key": the board starts reporting keys.
    EditOutcome connectKey();

    // After a project load: the key IC the loaded driver IC selects.
    void projectLoaded();

    // "Make Key File": the key table file for the current key IC; a refusal
    // names the file and the reason, and leaves a file already there as it
    // was.
    EditOutcome writeKeyFile(const std::filesystem::path& path) const;

private:
    const Project& project() const { return document_.project(); }

    ProjectDocument& document_;
    KeyNameEditor& names_;
    Board& board_;
    ReceiveFrame& frame_;
    KeyReportListener* listener_ = nullptr;
    std::uint8_t receivedKeyCode_ = 0;
    std::uint8_t ledState_ = 0;
    int keyIcType_ = 0;
};

}  // namespace lumadex
