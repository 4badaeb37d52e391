// A grid listener for tests: records every report of the grid, with the
// number of bytes the board had received when it came.
#pragma once

#include <cstddef>
#include <vector>

#include "core/panel/panel_grid_listener.h"
#include "support/recording_board.h"

namespace lumadex::test {

class RecordingGridListener : public PanelGridListener {
public:
    struct CellChange {
        int cell;
        bool on;
        RamPair currentRamBit;
        std::size_t bytesBefore;  // board bytes written before the report
    };
    struct Change {
        int index;  // cell or address
        bool value;
    };

    explicit RecordingGridListener(const RecordingBoard& board) : board_(board) {}

    void cellChanged(int cell, bool on, RamPair bit) override {
        cells.push_back({cell, on, bit, board_.bytes.size()});
    }
    void cellEnabledChanged(int cell, bool enabled) override {
        cellEnabled.push_back({cell, enabled});
    }
    void addressEnabledChanged(int address, bool enabled) override {
        addressEnabled.push_back({address, enabled});
    }
    void addressLitChanged(int address, bool lit) override { addressLit.push_back({address, lit}); }

    void clear() {
        cells.clear();
        cellEnabled.clear();
        addressEnabled.clear();
        addressLit.clear();
    }

    std::vector<CellChange> cells;
    std::vector<Change> cellEnabled;
    std::vector<Change> addressEnabled;
    std::vector<Change> addressLit;

private:
    const RecordingBoard& board_;
};

}  // namespace lumadex::test
