// What lumadex-cli show lights on a board: one page's Show operation on a
// record chosen by name, the wheel run, the whole display on or off, or a
// walk through every record of a kind for a panel test. Every check comes
// first (choosePanelShow), so that a refusal sends nothing; the runs then go
// through the same grid and the same step sequences the panel editor's pages
// use, on a grid that starts dark as in a freshly started program.
#pragma once

#include <chrono>
#include <functional>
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
    Text,    // "Show Text" with the message selected
    Digit,   // "ShowFont" on the digit position
    Icon,    // one "Show Icon" press on the icon
    Wheel,   // the wheel run below
    Cross,   // "Show Cross"
    AllOn,   // "Turn All On"
    AllOff,  // "Turn All Off"
    // Walks: each record of the kind in table order, "Turn All Off" between two.
    Texts,    // "Show Text" for every message
    Icons,    // one "Show Icon" press for every icon that has a bit
    Digits,   // "ShowFont" for every listed digit position
    Segments  // every RAM bit a digit segment, an icon or a wheel point binds, alone
};

// The word on the command line ("text", "wheel", "all-on", ...); nullopt for none.
std::optional<ShowWhat> showWhatFromWord(std::string_view word);
// The words in the order the help lists them.
std::vector<std::string_view> showWords();
// Whether the word takes a NAME after it.
bool showWhatTakesName(ShowWhat what);
// Whether it walks through the records of a kind.
bool showWhatIsWalk(ShowWhat what);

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
// bit ("This Icon is empty!"), "cross" without entries ("No Cross Direct
// Data") and a walk with nothing to light ("there are no texts") are refused.
std::variant<PanelShowChoice, PanelShowRefusal> choosePanelShow(Project& project, ShowWhat what,
                                                                std::string_view name = {});

// The wheel run: the points in table order, points with mask 0 skipped, each
// set on as a click would set it (a point already lit sends nothing), each
// followed by a pause of weight 32. A point whose address lies past the grid
// lights nothing but keeps its pause.
ShowSequence wheelShowSequence(const Project& project);

// One RAM bit the design binds, and what binds it.
struct BoundRamBit {
    int cell = 0;  // the grid cell, 0..511
    // "SEG_TITLE_HIGH A" for a digit segment, the icon's name, "wheel 3" for
    // the third wheel point; in that order.
    std::vector<std::string> users;
};

// Every RAM bit the digit positions (those the Font page lists, the slots it
// shows), the icons and the wheel points bind, each once, in the order they
// first appear: digit by digit and slot by slot, then the icons, then the
// wheel. A mask with several bits counts by its lowest, as the Show buttons
// take it; masks of 0 and bits past the grid are left out.
std::vector<BoundRamBit> boundRamBits(Project& project);

// How often to run, how long the panel stays as it is after each lit element,
// and how long to wait after each "Turn All Off" between runs.
struct ShowRepeat {
    int runs = 1;
    std::chrono::milliseconds interval{0};
    std::chrono::milliseconds hold{0};
};

// One lit element of a run: the steps that light it (after the "Turn All
// Off" that darkens the one before), ending with its hold. The name is what
// the people at the panel are told as it lights: the record's name for the
// walks ("0x08,0x01 SEG_TITLE_HIGH A" for a segment), empty otherwise.
struct ShowPart {
    std::string name;
    ShowSequence steps;
};

// The whole command as data: the opening (Set display mode with modeSet and
// keyScanSize), then `runs` runs with `between` ("Turn All Off" and the
// interval) before each run after the first. A run is the same every time,
// as each starts on a dark grid.
struct PanelShowPlan {
    ShowSequence opening;
    std::vector<ShowPart> run;
    ShowSequence between;
    int runs = 1;

    // Every step in the order played, for a dry run or a test.
    ShowSequence allSteps() const;
};

// The plan of a checked request. The steps of each element are made from a
// grid that is lit just as the board's will be when they are played.
PanelShowPlan planPanelShow(Project& project, const PanelShowChoice& choice, ShowRepeat repeat);

// What playing a plan asks of its caller. `wait` is called after each stretch
// of steps with the duration of the pause or wait that ends it (zero for a
// stretch that ends its sequence, so at least once per element) and returns
// false to stop there; `lit` is told each named element as it begins and
// returns false to stop before it.
struct ShowPacing {
    std::function<bool(std::chrono::microseconds)> wait;
    std::function<bool(int run, std::size_t part)> lit;
};

// Plays the plan through `grid` on `board`; false when the pacing stopped it,
// with nothing more sent.
bool playPanelShow(const PanelShowPlan& plan, PanelGrid& grid, Board& board,
                   const ShowPacing& pacing);

// The whole command on the wire, with the board's own pauses: the plan played
// without a stop. `grid` is the design's grid on `board`.
void runPanelShow(Project& project, const PanelShowChoice& choice, PanelGrid& grid, Board& board,
                  ShowRepeat repeat);

}  // namespace lumadex
