/*
 * Keeps the grid's state in bitsets (cells on and enabled, labels enabled and lit) beside the
 * 64-byte image. Every cell change goes through cellChanged, which updates the image byte, the
 * current RAM bit and the listeners, and, outside a batch, the board. The bulk operations build on
 * setGridCell and setRow, and use BatchScope so that one command stands in for many.
 */
#include "core/panel/panel_grid.h"

#include <algorithm>

#include "core/panel/grid_cell.h"

namespace lumadex {

namespace {

bool validCell(int cell) {
    return cell >= 0 && cell < kGridCells;
}
bool validAddress(int address) {
    return address >= 0 && address < kRamBytes;
}

}  // namespace

PanelGrid::PanelGrid(const ProjectHeader& header, Board& board, ReceiveFrame& receiveFrame)
    : header_(header), board_(board), receiveFrame_(receiveFrame) {
    // Only enabled_ and addressEnabled_ are set here; on_, addressLit_ and image_ stay zero, so
    // the grid starts dark with everything usable.
    enabled_.set();
    addressEnabled_.set();
}

void PanelGrid::addListener(PanelGridListener* listener) {
    listeners_.push_back(listener);
}

void PanelGrid::removeListener(PanelGridListener* listener) {
    // Erases every occurrence of the pointer, so a listener added twice is removed entirely.
    std::erase(listeners_, listener);
}

template <class Call>
void PanelGrid::tell(Call&& call) {
    for (PanelGridListener* listener : listeners_) call(*listener);
}

bool PanelGrid::cellOn(int cell) const {
    return validCell(cell) && on_.test(cell);
}

bool PanelGrid::cellEnabled(int cell) const {
    return validCell(cell) && enabled_.test(cell);
}

bool PanelGrid::addressEnabled(int address) const {
    return validAddress(address) && addressEnabled_.test(address);
}

bool PanelGrid::addressLit(int address) const {
    return validAddress(address) && addressLit_.test(address);
}

std::uint8_t PanelGrid::displayImageByte(int address) const {
    return validAddress(address) ? image_[static_cast<std::size_t>(address)] : 0;
}

std::string PanelGrid::currentRamBitText() const {
    return GridCell::ramBitText(currentRamBit_);
}

int PanelGrid::activeByteCount() const {
    return PanelGeometry::activeByteCount(header_.driverIc, header_.modeSet);
}

std::vector<BoardCommand> PanelGrid::imageCommands() const {
    std::vector<BoardCommand> commands;
    const int active = activeByteCount();
    for (int a = 0; a < kRamBytes; ++a) {
        const std::uint8_t value = image_[static_cast<std::size_t>(a)];
        // Bytes beyond the active count go out only when non-zero. With 32 active bytes and image
        // byte 40 = 0x80 left from a larger geometry, the list holds addresses 0..31 and 40.
        if (a < active || value != 0)
            commands.push_back({kCmdWriteRam, static_cast<std::uint8_t>(a), value});
    }
    return commands;
}

void PanelGrid::setGridCell(int cell, bool on) {
    // This early return keeps an unchanged cell from becoming the current RAM bit or sending a
    // command.
    if (!validCell(cell) || on_.test(cell) == on) return;
    on_.set(cell, on);
    cellChanged(cell);
}

void PanelGrid::cellChanged(int cell) {
    const RamPair bit = GridCell::ramBit(cell);
    currentRamBit_ = bit;
    ramBitPicked_ = true;
    // ramAddress is at most 511 / 8 = 63 for any valid cell, so the index stays inside image_.
    std::uint8_t& byte = image_[bit.ramAddress];
    // Cell 10 (address 1, mask 0x20) turning on sets 0x20 in byte 1; turning off clears only that
    // bit.
    if (on_.test(cell))
        byte = static_cast<std::uint8_t>(byte | bit.bitMask);
    else
        byte = static_cast<std::uint8_t>(byte & ~bit.bitMask);
    const bool on = on_.test(cell);
    tell([&](PanelGridListener& l) { l.cellChanged(cell, on, currentRamBit_); });
    // The whole byte goes out, not the single bit, so after each unbatched change the board's byte
    // equals image_.
    if (!batch_) SendBoardCommand(board_, kCmdWriteRam, bit.ramAddress, byte);
}

void PanelGrid::setRow(int address, bool on) {
    if (!validAddress(address)) return;
    // Columns left of firstColumn are never touched, so on an LCD driver the cells of the high
    // four bits keep their state.
    for (int c = PanelGeometry::firstColumn(driverIc()); c < kGridColumns; ++c)
        setGridCell(GridCell::number(address, c), on);
}

void PanelGrid::setActiveCells(bool on) {
    const int n = activeByteCount();
    // n is also capped at 64, since the count comes from the mode table.
    for (int a = 0; a < n && a < kRamBytes; ++a) setRow(a, on);
}

void PanelGrid::turnDisplayOff() {
    BatchScope batch(*this);
    setActiveCells(false);
    // Sent while the batch is still open; the cells above sent nothing, so this single command
    // stands for all of them.
    SendBoardCommand(board_, kCmdAllSegments, 0, 0);
}

void PanelGrid::allCellsOff() {
    // No batch is opened here, so each cell that was on sends its own byte, while cells already
    // off send nothing.
    for (int k = 0; k < kGridCells; ++k) setGridCell(k, false);
}

void PanelGrid::setAddressLit(int address, bool lit) {
    // bitset::test throws std::out_of_range for an address outside 0..63; both callers stay inside
    // that range.
    if (addressLit_.test(address) == lit) return;
    addressLit_.set(address, lit);
    tell([&](PanelGridListener& l) { l.addressLitChanged(address, lit); });
}

void PanelGrid::resetAddressLabels() {
    for (int a = 0; a < kRamBytes; ++a) setAddressLit(a, false);
}

void PanelGrid::applyGridExtent() {
    BatchScope batch(*this);
    for (int k = 0; k < kGridCells; ++k) {
        const bool enabled = PanelGeometry::cellEnabled(header_.driverIc, header_.modeSet, k);
        // Cells whose state is unchanged are skipped, so listeners hear only real changes. on_ is
        // not touched, so a cell left on outside the new extent stays on but disabled.
        if (enabled_.test(k) == enabled) continue;
        enabled_.set(k, enabled);
        tell([&](PanelGridListener& l) { l.cellEnabledChanged(k, enabled); });
    }
    for (int a = 0; a < kRamBytes; ++a) {
        const bool enabled = PanelGeometry::addressEnabled(header_.driverIc, header_.modeSet, a);
        if (addressEnabled_.test(a) == enabled) continue;
        addressEnabled_.set(a, enabled);
        tell([&](PanelGridListener& l) { l.addressEnabledChanged(a, enabled); });
    }
}

void PanelGrid::addressLabelClick(int address) {
    if (!validAddress(address)) return;
    const auto a = static_cast<std::uint8_t>(address);
    // The row counts as on by one bit only: on an LCD driver, byte 0x08 counts as on and byte 0x07
    // as off, whatever the other bits are.
    const bool rowOn = (image_[a] & PanelGeometry::rowTestBit(driverIc())) != 0;
    {
        BatchScope batch(*this);
        // 0xFF is written even where fewer columns are in use, and image_ takes the same value, so
        // its unused bits follow the command rather than the cells.
        const std::uint8_t value = rowOn ? 0x00 : 0xFF;
        SendBoardCommand(board_, kCmdWriteRam, a, value);
        image_[a] = value;
        // image_ already holds the new value, so the cells that change only repeat bits already
        // written, and the batch keeps them from sending anything.
        setRow(address, !rowOn);
    }
    // Set after the batch has closed; the label change sends nothing itself.
    setAddressLit(address, !rowOn);
}

void PanelGrid::turnAllOn() {
    {
        BatchScope batch(*this);
        setActiveCells(true);
        SendBoardCommand(board_, kCmdAllSegments, 1, 1);
    }
    // The receive frame is reset only after the batch has ended and All segments has been sent.
    receiveFrame_.ResetReceiveFrame();
}

void PanelGrid::turnAllOff() {
    turnDisplayOff();
    // This does not clear ramBitPicked_. The allCellsOff below can still replace the current RAM
    // bit with the last cell beyond the active bytes that was on.
    currentRamBit_ = {0, 0};
    receiveFrame_.ResetReceiveFrame();
    resetAddressLabels();
    allCellsOff();
}

}  // namespace lumadex
