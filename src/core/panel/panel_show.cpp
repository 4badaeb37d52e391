#include "core/panel/panel_show.h"

#include <charconv>

#include "core/board/receive_frame.h"
#include "core/edit/project_document.h"
#include "core/panel/cross_direct_editor.h"
#include "core/panel/font_editor.h"
#include "core/panel/grid_cell.h"
#include "core/panel/icon_editor.h"
#include "core/panel/panel_grid.h"
#include "core/panel/panel_setup.h"
#include "core/panel/text_editor.h"

namespace lumadex {

namespace {

struct Word {
    std::string_view word;
    ShowWhat what;
};

constexpr Word kWords[] = {
    {"text", ShowWhat::Text},      {"digit", ShowWhat::Digit}, {"icon", ShowWhat::Icon},
    {"wheel", ShowWhat::Wheel},    {"cross", ShowWhat::Cross}, {"all-on", ShowWhat::AllOn},
    {"all-off", ShowWhat::AllOff},
};

constexpr int kWheelPause = 32;

// A board for the editors' lists, which need a grid but send nothing.
class SilentBoard : public Board {
public:
    void WriteByte(std::uint8_t) override {}
    void Pause(std::chrono::microseconds) override {}
};

std::string_view kindWord(ShowWhat what) {
    for (const Word& w : kWords)
        if (w.what == what) return w.word;
    return "item";
}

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
    return what == ShowWhat::Text || what == ShowWhat::Digit || what == ShowWhat::Icon;
}

std::vector<std::string> showNames(Project& project, ShowWhat what) {
    // The editors' own lists, so that a name means what the page lists.
    ProjectDocument document(project);
    switch (what) {
        case ShowWhat::Text: return TextEditor(document).names();
        case ShowWhat::Digit: {
            SilentBoard board;
            ReceiveFrame frame;
            PanelGrid grid(project.header, board, frame);
            PanelSetup setup(document, grid, board);
            return FontEditor(document, grid, setup).names();
        }
        case ShowWhat::Icon: {
            SilentBoard board;
            ReceiveFrame frame;
            PanelGrid grid(project.header, board, frame);
            return IconEditor(document, grid).names();
        }
        default: return {};
    }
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

std::variant<PanelShowChoice, PanelShowRefusal> choosePanelShow(Project& project, ShowWhat what,
                                                                std::string_view name) {
    PanelShowChoice choice{what, -1};
    if (what == ShowWhat::Cross && project.header.crossDirectSet == 0)
        return PanelShowRefusal{"No Cross Direct Data", {}};
    if (!showWhatTakesName(what)) return choice;
    std::vector<std::string> names = showNames(project, what);
    const std::optional<int> position = findShowName(names, name);
    if (!position)
        return PanelShowRefusal{
            "no " + std::string(kindWord(what)) + " named '" + std::string(name) + "'",
            std::move(names), true};
    choice.position = *position;
    if (what == ShowWhat::Icon &&
        project.iconTable[static_cast<std::size_t>(*position)].bitMask == 0)
        return PanelShowRefusal{"This Icon is empty!", {}};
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

// The steps of a page's Show operation, made from the grid as it stands.
// False when the page refuses (the checks before the run rule that out).
bool pageSteps(Project& project, const PanelShowChoice& choice, PanelGrid& grid, Board& board,
               ShowSequence& steps) {
    // The Show runs only read the design.
    ProjectDocument document(project);
    switch (choice.what) {
        case ShowWhat::Text:
            return !TextEditor(document).showText(choice.position, steps).refused();
        case ShowWhat::Digit: {
            PanelSetup setup(document, grid, board);
            return !FontEditor(document, grid, setup).showFont(choice.position, steps).refused();
        }
        case ShowWhat::Icon:
            return !IconEditor(document, grid).show(choice.position, steps).refused();
        case ShowWhat::Cross: {
            std::vector<int> marks;  // the text list's marks; there is no list here
            return !CrossDirectEditor(document).showCross(steps, marks).refused();
        }
        default: return false;
    }
}

void runOnce(Project& project, const PanelShowChoice& choice, PanelGrid& grid, Board& board) {
    switch (choice.what) {
        case ShowWhat::Wheel: playShow(wheelShowSequence(project), grid, board); break;
        case ShowWhat::AllOn: grid.turnAllOn(); break;
        case ShowWhat::AllOff: grid.turnAllOff(); break;
        default: {
            ShowSequence steps;
            if (pageSteps(project, choice, grid, board, steps)) playShow(steps, grid, board);
            break;
        }
    }
}

}  // namespace

void runPanelShow(Project& project, const PanelShowChoice& choice, PanelGrid& grid, Board& board,
                  ShowRepeat repeat) {
    SendBoardCommand(board, kCmdSetDisplayMode, project.header.modeSet, project.header.keyScanSize);
    for (int run = 0; run < repeat.runs; ++run) {
        runOnce(project, choice, grid, board);
        if (run + 1 < repeat.runs) {
            grid.turnAllOff();
            if (repeat.interval.count() > 0) board.Pause(repeat.interval);
        }
    }
}

}  // namespace lumadex
