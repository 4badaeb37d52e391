/*
 * Sets the driver IC and the display mode for the panel editor. Each change is written into the
 * header as one document step. The grid is then resized with applyGridExtent, and Set display mode
 * is built from the header and sent. The read accessors pass the current driverIc and modeSet to
 * PanelGeometry.
 */
#include "core/panel/panel_setup.h"

#include "core/model/driver_mode_table.h"
#include "core/panel/panel_geometry.h"

namespace lumadex {

PanelSetup::PanelSetup(ProjectDocument& document, PanelGrid& grid, Board& board)
    : document_(document), grid_(grid), board_(board) {}

bool PanelSetup::driverClick(int driverIc) {
    if (refreshSuppressed_) return false;
    // The bounds check also guards the driverItems index below.
    if (driverIc < kDriver16311 || driverIc > kDriverHT1622) return false;
    // These run before document_.apply, so the display is cleared with the old IC's geometry and
    // not the new one.
    grid_.turnDisplayOff();
    grid_.resetAddressLabels();
    grid_.allCellsOff();
    // The IC and its first mode are one step.
    const auto mode = PanelGeometry::modeValueAt(driverIc, 0);
    const std::string name = PanelGeometry::driverItems()[static_cast<std::size_t>(driverIc)];
    // When the IC has no first mode, driverIc changes but modeSet keeps its old value.
    document_.apply(
        {"Driver IC " + name, DesignTable::Settings, settingsField(&ProjectHeader::driverIc)},
        [&](Project& p) {
            p.header.driverIc = static_cast<std::uint8_t>(driverIc);
            if (mode) p.header.modeSet = *mode;
            return EditOutcome::done();
        });
    // Without a first mode the grid keeps its extent and nothing is sent to the board.
    if (mode) {
        grid_.applyGridExtent();
        sendDisplayMode();
    }
    return true;
}

bool PanelSetup::selectDisplayMode(int position) {
    const int ic = header().driverIc;
    const auto mode = PanelGeometry::modeValueAt(ic, position);
    if (!mode) return false;
    // This is only reached when modeValueAt gave a value for this position.
    const std::string item = PanelGeometry::modeItems(ic)[static_cast<std::size_t>(position)];
    document_.apply(
        {"Display mode " + item, DesignTable::Settings, settingsField(&ProjectHeader::modeSet)},
        [&](Project& p) {
            p.header.modeSet = *mode;
            return EditOutcome::done();
        });
    // This runs after the step, because sendDisplayMode reads modeSet back from the header.
    grid_.applyGridExtent();
    sendDisplayMode();
    return true;
}

void PanelSetup::sendDisplayMode() {
    SendBoardCommand(board_, kCmdSetDisplayMode, header().modeSet, header().keyScanSize);
}

std::vector<std::string> PanelSetup::modeItems() const {
    return PanelGeometry::modeItems(header().driverIc);
}

int PanelSetup::modePosition() const {
    return PanelGeometry::modePosition(header().driverIc, header().modeSet);
}

std::string PanelSetup::modeText() const {
    return PanelGeometry::modeText(header().modeSet);
}

}  // namespace lumadex
