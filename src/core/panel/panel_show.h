// What lumadex-cli show lights on a board: one page's Show operation on a
// record chosen by name, the wheel run, or the whole display on or off. Every
// check comes first (choosePanelShow), so that a refusal sends nothing; the
// runs then go through the same grid and the same step sequences the panel
// editor's pages use, on a grid that starts dark as in a freshly started
// program.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/board/board.h"
#include "core/model/project.h"
#include "core/panel/show_sequence.h"

namespace lumadex {

class PanelGrid;

enum class ShowWhat {
    Text,   // "Show Text" with the message selected
    Digit,  // "ShowFont" on the digit position
    Icon,   // one "Show Icon" press on the icon
    Wheel,  // the wheel run below
    Cross,  // "Show Cross"
    AllOn,  // "Turn All On"
    AllOff  // "Turn All Off"
};

// The word on the command line ("text", "wheel", "all-on", ...); nullopt for none.
std::optional<ShowWhat> showWhatFromWord(std::string_view word);
// The words in the order the help lists them.
std::vector<std::string_view> showWords();
// Whether the word takes a NAME after it.
bool showWhatTakesName(ShowWhat what);

// The names a NAME is matched against, as stored, in table order: the names
// the page's own list shows (for digits, the first digitCount records, at
// most 20).
std::vector<std::string> showNames(Project& project, ShowWhat what);

// The position of NAME among `names`: the first exact, case-sensitive match,
// or else "#N" for position N counting from 1. nullopt when there is none.
std::optional<int> findShowName(const std::vector<std::string>& names, std::string_view name);

// A checked request: what to light, and the record for those that take a name.
struct PanelShowChoice {
    ShowWhat what = ShowWhat::AllOn;
    int position = -1;
};

// Why a request is refused: the message, and for an unknown name the names
// that exist.
struct PanelShowRefusal {
    std::string message;
    std::vector<std::string> names;
    bool unknownName = false;
};

// Checks a request against the design before anything is sent: an unknown
// name ("no text named 'X'", with the names that exist), an icon without a
// bit ("This Icon is empty!") and "cross" without entries ("No Cross Direct
// Data") are refused.
std::variant<PanelShowChoice, PanelShowRefusal> choosePanelShow(Project& project, ShowWhat what,
                                                                std::string_view name = {});

// The wheel run: the points in table order, points with mask 0 skipped, each
// set on as a click would set it (a point already lit sends nothing), each
// followed by a pause of weight 32. A point whose address lies past the grid
// lights nothing but keeps its pause.
ShowSequence wheelShowSequence(const Project& project);

// How often to run, and how long to wait after each "Turn All Off" between runs.
struct ShowRepeat {
    int runs = 1;
    std::chrono::milliseconds interval{0};
};

// The whole command on the wire: Set display mode (modeSet, keyScanSize) once,
// then the run; with several runs, "Turn All Off"'s commands and the interval
// after every run but the last. `grid` is the design's grid on `board`.
void runPanelShow(Project& project, const PanelShowChoice& choice, PanelGrid& grid, Board& board,
                  ShowRepeat repeat);

}  // namespace lumadex
