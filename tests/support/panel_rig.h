// The core of the panel editor on the start-up project, for page editor
// tests: a grid and setup over its header with a board that records bytes.
#pragma once

#include "core/board/receive_frame.h"
#include "core/edit/project_document.h"
#include "core/model/project.h"
#include "core/panel/panel_grid.h"
#include "core/panel/panel_setup.h"
#include "support/recording_board.h"

namespace lumadex::test {

struct PanelRig {
    Project project;
    ProjectDocument document{project};
    RecordingBoard board;
    ReceiveFrame frame;
    PanelGrid grid{project.header, board, frame};
    PanelSetup setup{document, grid, board};

    // A user click that puts the cell of (address, mask) into the state.
    void click(int address, std::uint8_t mask, bool on = true) {
        int column = 0;
        while ((0x80 >> column) != mask) ++column;
        grid.setGridCell(address * 8 + column, on);
    }
};

}  // namespace lumadex::test
