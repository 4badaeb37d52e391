// Random editor operations on random designs, all through the write path:
// every operation that changed the design is one step, undoing a step gives
// back the exact bytes before it, undoing all of them the exact start, and
// redoing them all the exact end. Undo and redo send nothing to the board.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/edit/project_document.h"
#include "core/firmware/firmware_constants.h"
#include "core/firmware/header_generator.h"
#include "core/keys/ir_key_editor.h"
#include "core/keys/key_name_editor.h"
#include "core/keys/vfd_key_editor.h"
#include "core/panel/panel_session.h"
#include "support/recording_board.h"

namespace lumadex {
namespace {

using Image = std::vector<std::byte>;

// The image is exactly sizeof(Project) bytes, padding included. Two images are equal only when
// every byte of the object matches, which is the exactness the test demands after each undo and
// redo.
Image imageOf(const Project& p) {
    const auto bytes = std::as_bytes(std::span<const Project, 1>(&p, 1));
    return Image(bytes.begin(), bytes.end());
}

// Seeded random source. Each seed replays the same design and the same sequence of operations, so
// a failure reported under its seed can be run again as it was.
class Dice {
public:
    // Every draw advances engine_. The order of draws in randomDesign and in each operation fixes
    // what every later draw returns.
    explicit Dice(unsigned seed) : engine_(seed) {}
    // 0 .. n-1
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
    // Both ends are inclusive, as with std::uniform_int_distribution: between(-1, 2) gives one of
    // -1, 0, 1 or 2.
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine_); }
    // below(2) is 0 or 1, so this is true about half the time.
    bool coin() { return below(2) == 1; }
    std::uint8_t byte() { return static_cast<std::uint8_t>(below(256)); }
    // A mask with a single bit set. For example, below(8) returning 3 gives 0x80 >> 3 = 0x10.
    std::uint8_t bit() { return static_cast<std::uint8_t>(0x80 >> below(8)); }
    std::string name() {
        std::string s;
        // Names have 1 to 8 characters and are never empty.
        const int n = between(1, 8);
        // The literal has 22 characters, so below(22) can pick any of them but never the
        // terminating null.
        for (int i = 0; i < n; ++i) s += "ABCDEFGHabcdefgh_01234"[below(22)];
        return s;
    }
    // A row of a list of n rows, sometimes none or one past the end.
    int row(int n) { return between(-1, n); }

private:
    std::mt19937 engine_;
};

// Fills the first n records of a packed table with numbered records the
// filler makes, and frees the rest.
template <class Table, class Fill>
void packed(Table& table, int n, int numberBase, Fill fill) {
    // Each record is reset before anything else, so records from n on are freed rather than
    // keeping earlier contents. The filler runs only for the first n records.
    for (int i = 0; i < static_cast<int>(table.size()); ++i) {
        auto& r = table[static_cast<std::size_t>(i)];
        r = {};
        if (i >= n) continue;
        // Numbers start at numberBase: with base 1, record 0 gets number 1 and record 4 gets
        // number 5.
        r.number = static_cast<std::uint8_t>(i + numberBase);
        fill(r);
    }
}

// A design with tables of random length (now and then full) and contents.
Project randomDesign(Dice& dice) {
    Project p;
    // One time in six the table is filled to capacity; otherwise its length is drawn from 0 to
    // usual, inclusive. The ternary draws between only when the first draw misses, which keeps
    // each seed's sequence fixed. For example, icons get either 100 records or 0 to 45.
    auto length = [&](int capacity, int usual) {
        return dice.below(6) == 0 ? capacity : dice.between(0, usual);
    };
    packed(p.iconTable, length(100, 45), 1, [&](IconRecord& r) {
        r.setName(dice.name());
        r.ramAddress = static_cast<std::uint8_t>(dice.below(64));
        // The icon's bit mask is zero about half the time.
        r.bitMask = dice.coin() ? dice.bit() : 0;
    });
    packed(p.wheelTable, length(50, 12), 1, [&](WheelRecord& r) {
        r.ramAddress = static_cast<std::uint8_t>(dice.below(64));
        r.bitMask = dice.bit();
    });
    // The digit count is kept so that digitCount and fontCount in the header agree with the number
    // of digit records filled.
    const int digits = length(20, 12);
    packed(p.digitTable, digits, 1, [&](DigitRecord& r) {
        r.setName(dice.name());
        // below(0x4000) yields 0 to 0x3FFF, so the mask never goes beyond the low 14 bits.
        r.setSegmentMask(static_cast<std::uint16_t>(dice.below(0x4000)));
        for (RamPair& s : r.segments)
            s = {static_cast<std::uint8_t>(dice.below(64)),
                 static_cast<std::uint8_t>(dice.coin() ? dice.bit() : 0)};
    });
    p.header.digitCount = static_cast<std::uint8_t>(digits);
    p.header.fontCount = static_cast<std::uint8_t>(digits);
    p.header.segmentSize = dice.coin() ? 8 : 14;
    // The start-up character tables keep their SEG_CLEAN; a few more join.
    for (CharTable* table : {&p.char8Table, &p.char14Table}) {
        // Record i gets the number i + base: char8 numbers start at 1, char14 numbers at 101.
        const int base = table == &p.char8Table ? 1 : 101;
        // New records start after those tableCount already reports. Up to seven are added, and the
        // loop stops once 80 records are reached.
        for (int i = tableCount(*table), extra = dice.below(8); extra > 0 && i < 80; --extra, ++i) {
            CharRecord& r = (*table)[static_cast<std::size_t>(i)];
            r.number = static_cast<std::uint8_t>(i + base);
            r.setName("SEG_" + dice.name());
            r.setPattern(static_cast<std::uint16_t>(dice.below(0x4000)));
        }
    }
    // In each text in use, about a quarter of the cells are set to 1 or 101. These are the numbers
    // that record 0 of each character table gets from base.
    for (int m = 0; m < tableCount(p.textTable); ++m)
        for (std::uint8_t& c : p.textTable[static_cast<std::size_t>(m)].cells)
            if (dice.below(4) == 0) c = static_cast<std::uint8_t>(dice.coin() ? 101 : 1);
    // About one slot in three gets a random byte; the rest hold 0xFF.
    for (std::uint8_t& slot : p.vfdKeyTable) slot = dice.below(3) == 0 ? dice.byte() : 0xFF;
    for (std::uint8_t& slot : p.irKeyTable) slot = dice.below(3) == 0 ? dice.byte() : 0xFF;
    // driverIc takes a value from 0 to 4.
    p.header.driverIc = static_cast<std::uint8_t>(dice.below(5));
    p.header.crossDirectSet = dice.coin() ? 1 : 0;
    return p;
}

// The panel session and the key editors over one document, as the program
// has them.
struct Bench {
    // Members are built in declaration order. So project is copied before document binds to it,
    // and document, board and frame exist before the panel and editors take them. Reordering these
    // fields would hand out references to members not yet built.
    explicit Bench(const Project& design) : project(design) {}

    Project project;
    // The document works on project itself: edits made through it show in project, which imageOf
    // reads.
    ProjectDocument document{project};
    test::RecordingBoard board;
    ReceiveFrame frame;
    PanelSession panel{document, board, frame};
    KeyNameEditor names{document};
    // Both key editors share names, board and frame with the panel.
    VfdKeyEditor vfdKeys{document, names, board, frame};
    IrKeyEditor irKeys{document, names, board, frame};
};

using Operation = std::function<void(Bench&, Dice&)>;

// Every editor operation that may change the design, with arguments the
// dice pick (also refused ones: no selection, full tables), and the user's
// grid clicks and reports that set what the next operation takes.
// The records in use of a table.
template <class Table>
int used(const Table& table) {
    // Calls made with d.row(used(...)) range from -1 to the count. Each one can therefore also try
    // the row before the first record in use and the row just past the last.
    return tableCount(table);
}

// The test picks entries by index, so adding or reordering entries changes the sequence of
// operations every seed produces.
std::vector<Operation> operations() {
    return {
        // The grid: the current RAM bit, the display image.
        [](Bench& b, Dice& d) { b.panel.grid().toggleCell(d.below(kGridCells)); },
        [](Bench& b, Dice& d) { b.panel.grid().addressLabelClick(d.below(kRamBytes)); },
        // Icons.
        [](Bench& b, Dice& d) { b.panel.icons().update(d.row(used(b.project.iconTable))); },
        [](Bench& b, Dice& d) { b.panel.icons().add(d.name()); },
        [](Bench& b, Dice& d) {
            b.panel.icons().insert(d.row(used(b.project.iconTable)), d.name());
        },
        [](Bench& b, Dice& d) { b.panel.icons().remove(d.row(used(b.project.iconTable))); },
        [](Bench& b, Dice& d) { b.panel.icons().clear(d.row(used(b.project.iconTable))); },
        [](Bench& b, Dice& d) { b.panel.icons().clearAll(d.coin()); },
        [](Bench& b, Dice& d) {
            b.panel.icons().rename(d.row(used(b.project.iconTable)), d.name(), d.coin());
        },
        // Wheel.
        [](Bench& b, Dice&) { b.panel.wheel().add(); },
        [](Bench& b, Dice& d) { b.panel.wheel().update(d.row(used(b.project.wheelTable))); },
        [](Bench& b, Dice& d) { b.panel.wheel().insert(d.row(used(b.project.wheelTable))); },
        [](Bench& b, Dice& d) { b.panel.wheel().remove(d.row(used(b.project.wheelTable))); },
        [](Bench& b, Dice& d) { b.panel.wheel().clearAll(d.coin()); },
        // Digit positions.
        [](Bench& b, Dice& d) {
            // Rows from -1 to 20 cover every digit record the design can hold, plus one out of
            // range at each end.
            b.panel.font().setDefineBit(d.row(20), d.below(kSegmentSlots), d.coin());
        },
        [](Bench& b, Dice& d) { b.panel.font().chooseSegmentSize(d.between(-1, 2)); },
        [](Bench& b, Dice& d) { b.panel.font().assignSegment(d.row(20), d.row(14)); },
        [](Bench& b, Dice& d) { b.panel.font().cleanSegment(d.row(20), d.row(14)); },
        [](Bench& b, Dice& d) { b.panel.font().copy(d.row(20)); },
        [](Bench& b, Dice& d) { b.panel.font().paste(d.row(20)); },
        [](Bench& b, Dice& d) { b.panel.font().add(d.name()); },
        [](Bench& b, Dice& d) { b.panel.font().insert(d.row(20), d.name()); },
        [](Bench& b, Dice& d) { b.panel.font().remove(d.row(20)); },
        [](Bench& b, Dice& d) { b.panel.font().rename(d.row(20), d.name()); },
        [](Bench& b, Dice& d) { b.panel.font().moveTo(d.row(20), d.between(-1, 21)); },
        // Character patterns.
        [](Bench& b, Dice& d) {
            // The row range runs to 80, the limit randomDesign keeps for the character tables.
            b.panel.chars().setSegment(d.coin() ? 8 : 14, d.row(80), d.below(kSegmentSlots),
                                       d.coin());
        },
        [](Bench& b, Dice& d) { b.panel.chars().addChar(d.coin() ? 8 : 14, d.name()); },
        [](Bench& b, Dice& d) { b.panel.chars().clearChar(d.coin() ? 8 : 14, d.row(60)); },
        [](Bench& b, Dice& d) {
            b.panel.chars().changeName(d.coin() ? 8 : 14, d.row(60), d.name(), d.coin());
        },
        [](Bench& b, Dice& d) { b.panel.chars().deleteChar(d.coin() ? 8 : 14, d.row(60)); },
        // Texts and the direct-cross table.
        [](Bench& b, Dice& d) { b.panel.texts().addText(d.name()); },
        [](Bench& b, Dice& d) {
            b.panel.texts().deleteText(d.row(used(b.project.textTable)), d.coin());
        },
        [](Bench& b, Dice& d) {
            b.panel.texts().changeName(d.row(used(b.project.textTable)), d.name(), d.coin());
        },
        [](Bench& b, Dice& d) { b.panel.texts().clearText(d.row(used(b.project.textTable))); },
        [](Bench& b, Dice& d) {
            b.panel.texts().clearAll(d.row(used(b.project.textTable)), d.coin());
        },
        [](Bench& b, Dice& d) {
            b.panel.texts().updateChar(d.row(used(b.project.textTable)), d.row(20), d.row(50),
                                       d.coin() ? 8 : 14);
        },
        [](Bench& b, Dice& d) {
            b.panel.texts().clearChar(d.row(used(b.project.textTable)), d.row(20));
        },
        [](Bench& b, Dice& d) {
            b.panel.setMenuAddress(d.below(kRamBytes));
            b.panel.texts().setSelectedMessage(d.row(used(b.project.textTable)));
            b.panel.setAsCrossDirect();
        },
        [](Bench& b, Dice&) { b.panel.clearAllCrossDirect(); },
        // Driver and mode.
        [](Bench& b, Dice& d) { b.panel.setup().driverClick(d.between(-1, 5)); },
        [](Bench& b, Dice& d) { b.panel.setup().selectDisplayMode(d.between(-1, 9)); },
        // Keys: reports, names, slots.
        [](Bench& b, Dice& d) { b.vfdKeys.keyReported(static_cast<std::uint8_t>(d.below(60))); },
        [](Bench& b, Dice& d) { b.vfdKeys.selectKeyIc(d.below(2)); },
        [](Bench& b, Dice& d) {
            b.vfdKeys.assignKey(d.row(used(b.project.irKeyNameTable)), d.below(8) == 0);
        },
        [](Bench& b, Dice& d) { b.vfdKeys.clearKey(d.row(48)); },
        [](Bench& b, Dice& d) { b.irKeys.customCodeReported(d.byte()); },
        [](Bench& b, Dice& d) { b.irKeys.customSubCodeReported(d.byte()); },
        [](Bench& b, Dice& d) { b.irKeys.keyValueReported(d.byte()); },
        [](Bench& b, Dice& d) {
            b.irKeys.assignKey(d.row(used(b.project.irKeyNameTable)), d.below(8) == 0);
        },
        [](Bench& b, Dice& d) { b.irKeys.clearKey(d.row(64)); },
        [](Bench& b, Dice& d) { b.names.addName(d.name()); },
        [](Bench& b, Dice& d) {
            b.names.changeName(d.row(used(b.project.irKeyNameTable)), d.name());
        },
        // Make Data File's edit.
        [](Bench& b, Dice&) {
            // This edit calls apply directly rather than going through an editor. It names the
            // Texts table with record -1 and never refuses.
            b.document.apply({"Upper-case text names", DesignTable::Texts, -1}, [](Project& p) {
                upperCaseTextNames(p);
                return EditOutcome::done();
            });
        },
    };
}

// 40 designs, 250 random operations each. Every operation is checked as it runs, then the whole
// history is undone and redone.
TEST(UndoProperty, EveryStepUndoesToTheExactImageBeforeItAndRedoesToTheEnd) {
    const std::vector<Operation> ops = operations();
    constexpr int kDesigns = 40;
    constexpr int kOperations = 250;
    for (int seed = 1; seed <= kDesigns; ++seed) {
        SCOPED_TRACE(seed);
        Dice dice(static_cast<unsigned>(seed));
        Bench b(randomDesign(dice));
        // The image after each step, the start first.
        std::vector<Image> images{imageOf(b.project)};
        for (int i = 0; i < kOperations; ++i) {
            // The history index is read before the operation, so the test can require exactly one
            // new step when the image changed and none when it did not.
            const int index = b.document.history().index();
            ops[static_cast<std::size_t>(dice.below(static_cast<int>(ops.size())))](b, dice);
            const Image now = imageOf(b.project);
            // A step for every change, and only then.
            if (now != images.back()) {
                // A change that made no step fails here; a step made without a change fails in the
                // else branch.
                ASSERT_EQ(b.document.history().index(), index + 1) << "operation " << i;
                images.push_back(now);
            } else {
                ASSERT_EQ(b.document.history().index(), index) << "operation " << i;
            }
        }
        // Every step must still be held. Otherwise undoing back to images[0] below could not
        // succeed.
        ASSERT_EQ(b.document.history().count(), static_cast<int>(images.size()) - 1);

        // The board's counts are taken after all editing. The final checks then catch any byte or
        // pause that undo or redo sends.
        const std::size_t sent = b.board.bytes.size();
        const std::size_t paused = b.board.pauses.size();
        // k walks down from the last image. After each undo the design must equal the image before
        // that step, ending at images[0], the start.
        for (std::size_t k = images.size() - 1; k > 0; --k) {
            ASSERT_TRUE(b.document.undo());
            ASSERT_TRUE(imageOf(b.project) == images[k - 1]) << "undo to step " << k - 1;
        }
        // With no step left, undo returns false.
        EXPECT_FALSE(b.document.undo());
        // Redo replays the steps in order and must reach each recorded image in turn, ending at
        // the last.
        for (std::size_t k = 1; k < images.size(); ++k) {
            ASSERT_TRUE(b.document.redo());
            ASSERT_TRUE(imageOf(b.project) == images[k]) << "redo to step " << k;
        }
        EXPECT_FALSE(b.document.redo());
        EXPECT_EQ(b.board.bytes.size(), sent);
        EXPECT_EQ(b.board.pauses.size(), paused);
    }
}

}  // namespace
}  // namespace lumadex
