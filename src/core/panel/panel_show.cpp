/*
 * Implements the show command. It maps command-line words to ShowWhat and matches names against
 * the lists that the page editors build on a ScratchPanel. choosePanelShow checks the request
 * before anything is sent. planPanelShow then runs each page's Show operation on a scratch grid
 * and replays its steps there, so each later element is made from the state the board will have.
 * playPanelShow plays the opening, the runs and the between steps through the real grid, letting a
 * pacing callback stop it. runPanelShow paces it with the board's own pauses.
 */
#include "core/panel/panel_show.h"

#include <array>
#include <charconv>
#include <string>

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

// Pairs a command-line word with its kind. Both lookups scan kWords in order.
struct Word {
    std::string_view word;
    ShowWhat what;
};

// showWords lists the words in this order. Every ShowWhat value has exactly one entry here.
constexpr Word kWords[] = {
    {"text", ShowWhat::Text},      {"digit", ShowWhat::Digit},       {"icon", ShowWhat::Icon},
    {"wheel", ShowWhat::Wheel},    {"cross", ShowWhat::Cross},       {"all-on", ShowWhat::AllOn},
    {"all-off", ShowWhat::AllOff}, {"texts", ShowWhat::Texts},       {"icons", ShowWhat::Icons},
    {"digits", ShowWhat::Digits},  {"segments", ShowWhat::Segments},
};

// This is the pause weight appended after each wheel point.
constexpr int kWheelPause = 32;

// A board for the editors' lists, which need a grid but send nothing.
class SilentBoard : public Board {
public:
    // Writes and pauses are dropped, so steps played on a scratch grid reach no hardware.
    void WriteByte(std::uint8_t) override {}
    void Pause(std::chrono::microseconds) override {}
};

// A dark grid with nothing on the other end, to make steps from and to play
// them on ahead of the board, and the panel setup the Font page's editor needs.
// A grid and setup of their own over the design, for editors that only read
// it: names and Show steps change nothing.
struct ScratchPanel {
    // Members are built in declaration order. The grid needs board and frame, which are declared
    // before it, and setup needs document, grid and board.
    explicit ScratchPanel(Project& project)
        : document(project), grid(project.header, board, frame), setup(document, grid, board) {}
    ProjectDocument document;
    SilentBoard board;
    ReceiveFrame frame;
    PanelGrid grid;
    PanelSetup setup;
};

// Used only to build refusal messages; for example, Icon gives "no icon named 'X'".
std::string_view kindWord(ShowWhat what) {
    for (const Word& w : kWords)
        if (w.what == what) return w.word;
    return "item";
}

}  // namespace

// This is an exact, case-sensitive scan, so "Text" gives nullopt.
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

bool showWhatIsWalk(ShowWhat what) {
    return what == ShowWhat::Texts || what == ShowWhat::Icons || what == ShowWhat::Digits ||
           what == ShowWhat::Segments;
}

// Each walk kind shares the list of its single kind. Wheel, Cross, AllOn, AllOff and Segments get
// an empty list.
std::vector<std::string> showNames(Project& project, ShowWhat what) {
    // The editors' own lists, so that a name means what the page lists.
    ScratchPanel panel(project);
    switch (what) {
        case ShowWhat::Text:
        case ShowWhat::Texts: return TextEditor(panel.document).names();
        case ShowWhat::Digit:
        case ShowWhat::Digits: return FontEditor(panel.document, panel.grid, panel.setup).names();
        case ShowWhat::Icon:
        case ShowWhat::Icons: return IconEditor(panel.document, panel.grid).names();
        default: return {};
    }
}

// An exact name wins before "#N" is tried, so a record literally named "#2" is found by its name.
// With names {"A","B","C"}, "#2" gives 1, while "#0", "#4", "#2x" and "#-1" give nullopt.
std::optional<int> findShowName(const std::vector<std::string>& names, std::string_view name) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    // The size check makes sure at least one character follows the '#'.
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

// found maps a grid cell to its index in bits, with -1 meaning not yet seen. Each cell is
// therefore added once, in first-seen order, and later users are appended to it.
std::vector<BoundRamBit> boundRamBits(Project& project) {
    std::vector<BoundRamBit> bits;
    std::array<int, kGridCells> found{};
    found.fill(-1);
    auto bind = [&](RamPair pair, std::string user) {
        const std::optional<int> cell = GridCell::cellOf(pair);
        // When there is no cell, or the cell is past the grid, the user is dropped and no entry is
        // made.
        if (!cell || *cell >= kGridCells) return;
        int& at = found[static_cast<std::size_t>(*cell)];
        if (at < 0) {
            at = static_cast<int>(bits.size());
            bits.push_back({*cell, {}});
        }
        bits[static_cast<std::size_t>(at)].users.push_back(std::move(user));
    };
    {
        // This scratch panel lives only for this block, just long enough to read the Font page's
        // names and slot count.
        ScratchPanel panel(project);
        const FontEditor font(panel.document, panel.grid, panel.setup);
        const std::vector<std::string> digits = font.names();
        // d only runs over the listed digit names, not over the whole digitTable.
        for (std::size_t d = 0; d < digits.size(); ++d)
            for (int slot = 0; slot < font.slotCount(); ++slot)
                bind(project.digitTable[d].segments[slot],
                     digits[d] + " " + kSlotLetters[static_cast<std::size_t>(slot)]);
    }
    for (int i = 0; i < tableCount(project.iconTable); ++i) {
        const IconRecord& icon = project.iconTable[static_cast<std::size_t>(i)];
        bind({icon.ramAddress, icon.bitMask}, icon.nameText());
    }
    for (int i = 0; i < tableCount(project.wheelTable); ++i) {
        const WheelRecord& point = project.wheelTable[static_cast<std::size_t>(i)];
        // Wheel users are numbered from 1, so table index 2 becomes "wheel 3".
        bind({point.ramAddress, point.bitMask}, "wheel " + std::to_string(i + 1));
    }
    return bits;
}

namespace {

// One element of a walk: the record (or, for segments, the bound bit) it
// lights and the name it is announced by.
struct WalkElement {
    // This is a record position for most kinds, but a grid cell for Segments.
    int position = 0;  // the record; for segments the grid cell
    std::string name;
};

// A segment's name is its RAM bit text followed by its users joined with ", ". For example, a cell
// bound by a digit slot and an icon gets "<bit> SEG A, ICONNAME".
std::vector<WalkElement> walkElements(Project& project, ShowWhat what) {
    std::vector<WalkElement> elements;
    if (what == ShowWhat::Segments) {
        for (const BoundRamBit& bit : boundRamBits(project)) {
            std::string name = GridCell::ramBitText(GridCell::ramBit(bit.cell)) + " ";
            for (std::size_t i = 0; i < bit.users.size(); ++i)
                name += (i ? ", " : "") + bit.users[i];
            elements.push_back({bit.cell, std::move(name)});
        }
        return elements;
    }
    const std::vector<std::string> names = showNames(project, what);
    for (std::size_t i = 0; i < names.size(); ++i) {
        // An icon without a bit has nothing to light; "Show Icon" refuses it.
        if (what == ShowWhat::Icons && project.iconTable[i].bitMask == 0) continue;
        elements.push_back({static_cast<int>(i), names[i]});
    }
    return elements;
}

// The default branch serves Segments, the only walk kind left.
std::string emptyWalkText(ShowWhat what) {
    switch (what) {
        case ShowWhat::Texts: return "there are no texts";
        case ShowWhat::Icons: return "no icon has a bit";
        case ShowWhat::Digits: return "there are no digit positions";
        default: return "no digit segment, icon or wheel point is bound to a RAM bit";
    }
}

}  // namespace

// The checks run in this order: cross data, walk emptiness, name lookup, then an empty icon.
// Wheel, AllOn, AllOff and Cross with data pass with position -1, and a wheel with an empty table
// is accepted too.
std::variant<PanelShowChoice, PanelShowRefusal> choosePanelShow(Project& project, ShowWhat what,
                                                                std::string_view name) {
    PanelShowChoice choice{what, -1};
    if (what == ShowWhat::Cross && project.header.crossDirectSet == 0)
        return PanelShowRefusal{"No Cross Direct Data", {}};
    if (showWhatIsWalk(what)) {
        // The whole walk is built here only to test for emptiness, and planPanelShow builds it
        // again.
        if (walkElements(project, what).empty()) return PanelShowRefusal{emptyWalkText(what), {}};
        return choice;
    }
    if (!showWhatTakesName(what)) return choice;
    std::vector<std::string> names = showNames(project, what);
    const std::optional<int> position = findShowName(names, name);
    // This refusal alone carries the existing names and sets unknownName.
    if (!position)
        return PanelShowRefusal{
            "no " + std::string(kindWord(what)) + " named '" + std::string(name) + "'",
            std::move(names), true};
    choice.position = *position;
    // The icon's mask can only be checked once the name has given a position.
    if (what == ShowWhat::Icon &&
        project.iconTable[static_cast<std::size_t>(*position)].bitMask == 0)
        return PanelShowRefusal{"This Icon is empty!", {}};
    return choice;
}

// For example, take three points where the second has mask 0: the result is set, pause, set,
// pause. A point past the grid adds only its pause.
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

// The steps of one Show operation of a page on the record, made from the grid
// as it stands; none when the page refuses (the checks before the run rule
// that out).
ShowSequence pageSteps(Project& project, ShowWhat what, int position, ScratchPanel& panel) {
    // Each case asks the matching editor, on the scratch panel, to append its steps to this
    // sequence.
    ShowSequence steps;
    bool refused = false;
    switch (what) {
        case ShowWhat::Text:
        case ShowWhat::Texts:
            refused = TextEditor(panel.document).showText(position, steps).refused();
            break;
        case ShowWhat::Digit:
        case ShowWhat::Digits:
            refused = FontEditor(panel.document, panel.grid, panel.setup)
                          .showFont(position, steps)
                          .refused();
            break;
        case ShowWhat::Icon:
        case ShowWhat::Icons:
            refused = IconEditor(panel.document, panel.grid).show(position, steps).refused();
            break;
        case ShowWhat::Cross: {
            // The marks are filled by the editor and then thrown away.
            std::vector<int> marks;  // the text list's marks; there is no list here
            refused = CrossDirectEditor(panel.document).showCross(steps, marks).refused();
            break;
        }
        // Here position is the grid cell taken from walkElements.
        case ShowWhat::Segments: steps.push_back(ShowStep::set(position, true)); break;
        // The wheel run ignores position and always covers the whole table.
        case ShowWhat::Wheel: steps = wheelShowSequence(project); break;
        case ShowWhat::AllOn: steps.push_back(ShowStep::allOn()); break;
        case ShowWhat::AllOff: steps.push_back(ShowStep::allOff()); break;
    }
    // Whatever a refusing editor appended is dropped, so a refusal lights nothing.
    if (refused) steps.clear();
    return steps;
}

void append(ShowSequence& to, const ShowSequence& steps) {
    to.insert(to.end(), steps.begin(), steps.end());
}

}  // namespace

// For example, runs=2 gives opening, run, between, run; runs=0 gives only the opening.
ShowSequence PanelShowPlan::allSteps() const {
    ShowSequence steps = opening;
    for (int r = 0; r < runs; ++r) {
        if (r > 0) append(steps, between);
        for (const ShowPart& part : run) append(steps, part.steps);
    }
    return steps;
}

// The opening and between steps are fixed here. The parts come from one scratch panel that lives
// across every addPart call.
PanelShowPlan planPanelShow(Project& project, const PanelShowChoice& choice, ShowRepeat repeat) {
    PanelShowPlan plan;
    plan.runs = repeat.runs;
    plan.opening.push_back(
        ShowStep::command(kCmdSetDisplayMode, project.header.modeSet, project.header.keyScanSize));
    plan.between.push_back(ShowStep::allOff());
    // With no interval, between is just Turn All Off.
    if (repeat.interval.count() > 0) plan.between.push_back(ShowStep::waitFor(repeat.interval));

    // Each element's steps come from a grid that has played everything
    // before them, so a toggle (an icon's press) sees what the board shows.
    ScratchPanel panel(project);
    auto addPart = [&](std::string name, ShowWhat what, int position) {
        ShowPart part{std::move(name), {}};
        // The first part needs no Turn All Off, because the scratch grid starts dark. Later parts
        // darken both the step list and the scratch grid, so the two stay in step.
        if (!plan.run.empty()) {
            part.steps.push_back(ShowStep::allOff());
            panel.grid.turnAllOff();
        }
        const ShowSequence steps = pageSteps(project, what, position, panel);
        // Playing on the silent board updates only the scratch grid. The next pageSteps call, such
        // as an icon toggle, then sees this element lit.
        playShow(steps, panel.grid, panel.board);
        append(part.steps, steps);
        // The hold is added only when it is positive, and it ends every part.
        if (repeat.hold.count() > 0) part.steps.push_back(ShowStep::waitFor(repeat.hold));
        plan.run.push_back(std::move(part));
    };
    if (showWhatIsWalk(choice.what)) {
        for (WalkElement& element : walkElements(project, choice.what))
            addPart(std::move(element.name), choice.what, element.position);
    } else {
        // A single element has an empty name, so playPanelShow never calls lit for it.
        addPart({}, choice.what, choice.position);
    }
    return plan;
}

// Each sequence goes through a ShowPlayer, and every advance returns the pause that ends that
// stretch. A wait returning false stops the player at once and ends the whole play.
bool playPanelShow(const PanelShowPlan& plan, PanelGrid& grid, Board& board,
                   const ShowPacing& pacing) {
    auto play = [&](const ShowSequence& steps) {
        ShowPlayer player(steps, grid, board);
        while (!player.finished()) {
            const std::chrono::microseconds pause = player.advance();
            // Without a wait callback nothing pauses, and the play never stops here.
            if (pacing.wait && !pacing.wait(pause)) {
                player.stop();
                return false;
            }
        }
        return true;
    };
    if (!play(plan.opening)) return false;
    for (int r = 0; r < plan.runs; ++r) {
        if (r > 0 && !play(plan.between)) return false;
        for (std::size_t p = 0; p < plan.run.size(); ++p) {
            // lit is called only for named parts, with the run index and the part index.
            if (!plan.run[p].name.empty() && pacing.lit && !pacing.lit(r, p)) return false;
            if (!play(plan.run[p].steps)) return false;
        }
    }
    return true;
}

// The wait callback always returns true and lit is left unset, so the plan always plays to its
// end. Zero pauses are skipped rather than passed to the board.
void runPanelShow(Project& project, const PanelShowChoice& choice, PanelGrid& grid, Board& board,
                  ShowRepeat repeat) {
    ShowPacing pacing;
    pacing.wait = [&board](std::chrono::microseconds pause) {
        if (pause.count() > 0) board.Pause(pause);
        return true;
    };
    playPanelShow(planPanelShow(project, choice, repeat), grid, board, pacing);
}

}  // namespace lumadex
