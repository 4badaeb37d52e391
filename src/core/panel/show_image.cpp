/*
 * Runs one Show action on a fresh grid whose board discards every byte and pause, then returns the
 * grid's display image, so nothing is sent and nothing waits.
 */
#include "core/panel/show_image.h"

#include "core/board/receive_frame.h"
#include "core/panel/panel_grid.h"

namespace lumadex {

namespace {

// Takes every write and pause and does nothing with them.
class SilentBoard : public Board {
public:
    void WriteByte(std::uint8_t) override {}
    void Pause(std::chrono::microseconds) override {}
};

}  // namespace

std::array<std::uint8_t, kRamBytes> displayImageAfterShow(Project& project,
                                                          const PanelShowChoice& choice) {
    SilentBoard board;
    ReceiveFrame frame;
    PanelGrid grid(project.header, board, frame);
    runPanelShow(project, choice, grid, board, ShowRepeat{});
    return grid.displayImage();
}

}  // namespace lumadex
