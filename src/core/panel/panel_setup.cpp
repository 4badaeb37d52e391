#include "core/panel/panel_setup.h"

#include "core/model/driver_mode_table.h"
#include "core/panel/panel_geometry.h"

namespace lumadex {

PanelSetup::PanelSetup(ProjectHeader& header, PanelGrid& grid, Board& board)
    : header_(header), grid_(grid), board_(board) {}

bool PanelSetup::driverClick(int driverIc) {
    if (refreshSuppressed_) return false;
    if (driverIc < kDriver16311 || driverIc > kDriverHT1622) return false;
    grid_.turnDisplayOff();
    grid_.resetAddressLabels();
    grid_.allCellsOff();
    header_.driverIc = static_cast<std::uint8_t>(driverIc);
    selectDisplayMode(0);
    return true;
}

bool PanelSetup::selectDisplayMode(int position) {
    const auto mode = PanelGeometry::modeValueAt(header_.driverIc, position);
    if (!mode) return false;
    header_.modeSet = *mode;
    grid_.applyGridExtent();
    sendDisplayMode();
    return true;
}

void PanelSetup::sendDisplayMode() {
    SendBoardCommand(board_, kCmdSetDisplayMode, header_.modeSet, header_.keyScanSize);
}

std::vector<std::string> PanelSetup::modeItems() const {
    return PanelGeometry::modeItems(header_.driverIc);
}

int PanelSetup::modePosition() const {
    return PanelGeometry::modePosition(header_.driverIc, header_.modeSet);
}

std::string PanelSetup::modeText() const {
    return PanelGeometry::modeText(header_.modeSet);
}

}  // namespace lumadex
