// The RAM bit grid of the panel editor: 512 cells, one for every bit of the
// first 64 bytes of the display controller's RAM, the 64-byte display image
// (what the editor has written into that RAM), the current RAM bit and the
// address labels. Every cell that changes state updates the image, becomes
// the current RAM bit and, unless a batch is running, sends its new byte to
// the board with Write RAM byte; the pages light the board only through it.
//
// The grid reads driverIc and modeSet from the header each time it needs the
// geometry, so it always follows the current choice.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "core/board/board.h"
#include "core/board/receive_frame.h"
#include "core/model/project.h"
#include "core/panel/panel_geometry.h"
#include "core/panel/panel_grid_listener.h"

namespace lumadex {

class PanelGrid {
public:
    // All cells off and enabled, all labels enabled and blue, image all 0,
    // current RAM bit 0,0.
    PanelGrid(const ProjectHeader& header, Board& board, ReceiveFrame& receiveFrame);

    // Those that mirror the grid: the panel editor's cells, and any other
    // view of the lit display. Each is told every change, in the order they
    // were added.
    void addListener(PanelGridListener* listener);
    void removeListener(PanelGridListener* listener);

    // ---- state --------------------------------------------------------
    // Out-of-range cells and addresses read as off / disabled / 0.
    bool cellOn(int cell) const;
    bool cellEnabled(int cell) const;
    bool addressEnabled(int address) const;
    bool addressLit(int address) const;  // red label
    std::uint8_t displayImageByte(int address) const;
    const std::array<std::uint8_t, kRamBytes>& displayImage() const { return image_; }

    // The RAM bit of the cell that changed last; the pages bind it to their
    // records. Copy and Paste of the Font page clear its mask.
    RamPair currentRamBit() const { return currentRamBit_; }
    void setCurrentRamBit(RamPair bit) { currentRamBit_ = bit; }
    // "0x0A,0x80".
    std::string currentRamBitText() const;
    // True once any cell has changed state: only then has a RAM bit been
    // picked (Turn All Off later sets it to 0,0, still a pick).
    bool ramBitPicked() const { return ramBitPicked_; }

    // True only inside the operations below that send one command for many
    // cells; cells changed meanwhile send nothing of their own.
    bool batch() const { return batch_; }

    // The active byte count of the current driver IC and mode.
    int activeByteCount() const;

    // The Write RAM byte commands that put the display image into a board
    // whose RAM is unknown (one that lost power, say), in address order:
    // every active byte, and every byte beyond them that is not 0. Changes
    // nothing and sends nothing.
    std::vector<BoardCommand> imageCommands() const;

    // ---- operations ---------------------------------------------------
    // Puts cell 0..511 into the state, exactly as a user click would: if the
    // state changes, the image byte follows, the cell becomes the current RAM
    // bit and (unless batched) Write RAM byte goes out with the new byte. A
    // cell already in the state, or a number outside 0..511, changes nothing
    // and sends nothing. Disabled cells are set all the same.
    void setGridCell(int cell, bool on);
    // A user's click on a cell: it takes the other state, as setGridCell
    // does it.
    void toggleCell(int cell) { setGridCell(cell, !cellOn(cell)); }

    // Sets the cells of one address: all eight columns for a VFD IC, the low
    // four for an LCD driver.
    void setRow(int address, bool on);
    // Sets the cells of every active byte, with the column rule of setRow.
    void setActiveCells(bool on);
    // Active cells off without commands of their own, then All segments 0, 0.
    void turnDisplayOff();
    // Every one of the 512 cells off, in order, each change sent by itself
    // unless a batch is running.
    void allCellsOff();
    // All 64 labels back to blue.
    void resetAddressLabels();
    // Enables the cells and labels of the current geometry and disables the
    // rest; no cell changes state and nothing is sent.
    void applyGridExtent();

    // A click on the label of an address: when the row test bit is set in the
    // image byte, Write RAM byte (address, 0x00) and the row goes off and the
    // label blue; otherwise Write RAM byte (address, 0xFF) and the row goes on
    // and the label red. The command goes out before the cells change, which
    // send nothing themselves.
    void addressLabelClick(int address);

    // "Turn All On": active cells on silently, All segments 1, 1, then a
    // fresh receive frame.
    void turnAllOn();
    // "Turn All Off": turnDisplayOff, current RAM bit 0,0, a fresh receive
    // frame, labels blue, then allCellsOff, so that cells still on beyond the
    // active bytes (left from a larger geometry) each send their own byte.
    void turnAllOff();

private:
    // Sets the batch flag for a scope and puts back the value it had.
    class BatchScope {
    public:
        explicit BatchScope(PanelGrid& grid) : grid_(grid), saved_(grid.batch_) {
            grid_.batch_ = true;
        }
        ~BatchScope() { grid_.batch_ = saved_; }
        BatchScope(const BatchScope&) = delete;
        BatchScope& operator=(const BatchScope&) = delete;

    private:
        PanelGrid& grid_;
        bool saved_;
    };

    void cellChanged(int cell);
    void setAddressLit(int address, bool lit);
    int driverIc() const { return header_.driverIc; }
    template <class Call>
    void tell(Call&& call);

    const ProjectHeader& header_;
    Board& board_;
    ReceiveFrame& receiveFrame_;
    std::vector<PanelGridListener*> listeners_;

    std::array<std::uint8_t, kRamBytes> image_{};
    std::bitset<kGridCells> on_;
    std::bitset<kGridCells> enabled_;
    std::bitset<kRamBytes> addressEnabled_;
    std::bitset<kRamBytes> addressLit_;
    RamPair currentRamBit_{0, 0};
    bool ramBitPicked_ = false;
    bool batch_ = false;
};

}  // namespace lumadex
