#include "core/panel/panel_show.h"

#include <charconv>

#include "core/panel/grid_cell.h"
#include "core/panel/panel_grid.h"

namespace lumadex {

namespace {

struct Word {
    std::string_view word;
    ShowWhat what;
};

constexpr Word kWords[] = {
    {"wheel", ShowWhat::Wheel},
    {"all-on", ShowWhat::AllOn},
    {"all-off", ShowWhat::AllOff},
};

constexpr int kWheelPause = 32;

}  // namespace

std::optional<ShowWhat> showWhatFromWord(std::string_view word) {
    for (const Word& w : kWords)
        if (w.word == word) return w.what;
    return std::nullopt;
}

std::vector<std::string_view> showWords() {
    std::vector<std::string_view> out;
    for (const Word& w : kWords) out.push_back(w.word);
    return out;
}

bool showWhatTakesName(ShowWhat what) {
    switch (what) {
        case ShowWhat::Wheel:
        case ShowWhat::AllOn:
        case ShowWhat::AllOff:
            return false;
    }
    return false;
}

std::vector<std::string> showNames(const Project&, ShowWhat) {
    return {};
}

std::optional<int> findShowName(const std::vector<std::string>& names, std::string_view name) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    if (name.size() > 1 && name.front() == '#') {
        int n = 0;
        const char* first = name.data() + 1;
        const char* last = name.data() + name.size();
        const auto [end, ec] = std::from_chars(first, last, n);
        if (ec == std::errc() && end == last && n >= 1 && n <= static_cast<int>(names.size()))
            return n - 1;
    }
    return std::nullopt;
}

std::variant<PanelShowChoice, PanelShowRefusal> choosePanelShow(const Project& project,
                                                                ShowWhat what,
                                                                std::string_view name) {
    PanelShowChoice choice{what, -1};
    if (!showWhatTakesName(what)) return choice;
    const std::vector<std::string> names = showNames(project, what);
    const std::optional<int> position = findShowName(names, name);
    if (!position) return PanelShowRefusal{"unknown name", names};
    choice.position = *position;
    return choice;
}

ShowSequence wheelShowSequence(const Project& project) {
    ShowSequence steps;
    const int count = tableCount(project.wheelTable);
    for (int i = 0; i < count; ++i) {
        const WheelRecord& point = project.wheelTable[static_cast<std::size_t>(i)];
        const std::optional<int> cell = GridCell::cellOf({point.ramAddress, point.bitMask});
        if (!cell) continue;  // mask 0: no point
        // A point past the grid lights nothing, but keeps its place in the run.
        if (*cell < kGridCells) steps.push_back(ShowStep::set(*cell, true));
        steps.push_back(ShowStep::pause(kWheelPause));
    }
    return steps;
}

namespace {

void runOnce(const Project& project, const PanelShowChoice& choice, PanelGrid& grid,
             Board& board) {
    switch (choice.what) {
        case ShowWhat::Wheel:
            playShow(wheelShowSequence(project), grid, board);
            break;
        case ShowWhat::AllOn:
            grid.turnAllOn();
            break;
        case ShowWhat::AllOff:
            grid.turnAllOff();
            break;
    }
}

}  // namespace

void runPanelShow(const Project& project, const PanelShowChoice& choice, PanelGrid& grid,
                  Board& board, ShowRepeat repeat) {
    SendBoardCommand(board, kCmdSetDisplayMode, project.header.modeSet,
                     project.header.keyScanSize);
    for (int run = 0; run < repeat.runs; ++run) {
        runOnce(project, choice, grid, board);
        if (run + 1 < repeat.runs) {
            grid.turnAllOff();
            if (repeat.interval.count() > 0) board.Pause(repeat.interval);
        }
    }
}

}  // namespace lumadex
