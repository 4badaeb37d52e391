#include "core/edit/design_history.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace lumadex {
namespace {

using Image = std::vector<std::byte>;

constexpr std::size_t kSize = 24;

// An image of kSize bytes: these first, zeros after.
Image image(std::initializer_list<int> bytes) {
    Image out(kSize, std::byte{0});
    std::size_t i = 0;
    for (int b : bytes) out[i++] = std::byte(b);
    return out;
}

// A byte image standing for the design, and the history over it: each edit
// writes new bytes and records the patch back to the old ones, as the
// document does.
struct Rig {
    explicit Rig(int limit = DesignHistory::kDefaultLimit) : history(limit) {}

    void edit(const std::string& label, const Image& next) {
        const Image before = bytes;
        bytes = next;
        history.record(label, DesignChange{}, BytePatch::between(bytes, before));
    }

    Image bytes = image({});
    DesignHistory history;
    DesignChange change;
};

TEST(BytePatch, SwappingTurnsOneImageIntoTheOtherAndBack) {
    // Runs far apart, runs close enough to join, a difference in the last
    // byte, and no difference at all.
    struct Case {
        Image a;
        Image b;
    };
    const Case cases[] = {
        {image({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}),
         image({1, 9, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 0})},
        {image({0, 0, 0, 0, 0}), image({1, 0, 1, 0, 1})},
        {image({5, 5, 5}), image({5, 5, 5})},
    };
    for (const Case& c : cases) {
        BytePatch patch = BytePatch::between(c.a, c.b);
        EXPECT_EQ(patch.empty(), c.a == c.b);
        Image now = c.a;
        patch.swapWith(now);
        EXPECT_EQ(now, c.b);
        patch.swapWith(now);
        EXPECT_EQ(now, c.a);
    }
}

TEST(BytePatch, HoldsOnlyTheBytesThatDiffer) {
    Image big(17000, std::byte{0});
    Image other = big;
    other[100] = std::byte{1};
    other[16000] = std::byte{2};
    const BytePatch patch = BytePatch::between(big, other);
    EXPECT_LT(patch.memoryUse(), 64u);
}

TEST(DesignHistory, UndoRedoMoveThroughTheStepsWithTheirLabels) {
    Rig r;
    const Image start = r.bytes;
    r.edit("Add Icon PLAY",
           image({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9}));
    const Image first = r.bytes;
    r.edit("Delete Txt open",
           image({1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9}));
    const Image second = r.bytes;
    EXPECT_EQ(r.history.count(), 2);
    EXPECT_EQ(r.history.undoLabel(), "Delete Txt open");
    EXPECT_EQ(r.history.redoLabel(), "");

    ASSERT_TRUE(r.history.undo(r.bytes, r.change));
    EXPECT_EQ(r.change.cause, ChangeCause::Undo);
    EXPECT_EQ(r.bytes, first);
    EXPECT_EQ(r.history.undoLabel(), "Add Icon PLAY");
    EXPECT_EQ(r.history.redoLabel(), "Delete Txt open");
    ASSERT_TRUE(r.history.undo(r.bytes, r.change));
    EXPECT_EQ(r.bytes, start);
    EXPECT_FALSE(r.history.undo(r.bytes, r.change));
    EXPECT_EQ(r.bytes, start);

    ASSERT_TRUE(r.history.redo(r.bytes, r.change));
    EXPECT_EQ(r.change.cause, ChangeCause::Redo);
    ASSERT_TRUE(r.history.redo(r.bytes, r.change));
    EXPECT_EQ(r.bytes, second);
    EXPECT_FALSE(r.history.redo(r.bytes, r.change));
}

TEST(DesignHistory, ANewStepReplacesTheUndoneOnesAndTheSavedPointOnThem) {
    Rig r;
    r.edit("a", image({1}));
    r.edit("b", image({1, 1}));
    r.history.markClean();
    EXPECT_TRUE(r.history.atCleanIndex());
    r.history.undo(r.bytes, r.change);
    EXPECT_FALSE(r.history.atCleanIndex());
    EXPECT_EQ(r.history.cleanIndex(), 2);

    r.edit("c", image({1, 0, 3}));
    EXPECT_EQ(r.history.count(), 2);
    EXPECT_EQ(r.history.label(1), "c");
    EXPECT_FALSE(r.history.canRedo());
    // The saved design lay on the step that went: no undo reaches it.
    EXPECT_EQ(r.history.cleanIndex(), -1);
}

TEST(DesignHistory, TheOldestStepsGoPastTheLimit) {
    Rig r(3);
    for (int i = 1; i <= 5; ++i) {
        Image next = r.bytes;
        next[static_cast<std::size_t>(i)] = std::byte(i);
        r.edit("step " + std::to_string(i), next);
        if (i == 2) r.history.markClean();
    }
    EXPECT_EQ(r.history.count(), 3);
    EXPECT_EQ(r.history.index(), 3);
    EXPECT_EQ(r.history.label(0), "step 3");
    // Saved after step 2, the point before the oldest step kept: still there.
    EXPECT_EQ(r.history.cleanIndex(), 0);
    // One more step drops the point the design was saved at.
    Image next = r.bytes;
    next[0] = std::byte{6};
    r.edit("step 6", next);
    EXPECT_EQ(r.history.cleanIndex(), -1);
    EXPECT_EQ(r.history.label(0), "step 4");
}

TEST(DesignHistory, UndoStopsAtTheOldestStepKept) {
    Rig r(3);
    for (int i = 1; i <= 5; ++i) {
        Image next = r.bytes;
        next[static_cast<std::size_t>(i)] = std::byte(i);
        r.edit("step " + std::to_string(i), next);
    }
    while (r.history.undo(r.bytes, r.change)) {
    }
    // Back to the design after step 2, not further.
    EXPECT_EQ(r.bytes, image({0, 1, 2}));
}

TEST(DesignHistory, AWithdrawnStepLeavesNoTrace) {
    Rig r;
    r.edit("a", image({1}));
    r.history.markClean();
    const Image saved = r.bytes;
    r.edit("Upper-case text names", image({1, 7, 7}));
    ASSERT_TRUE(r.history.withdraw(r.bytes, r.change));
    EXPECT_EQ(r.bytes, saved);
    EXPECT_EQ(r.history.count(), 1);
    EXPECT_FALSE(r.history.canRedo());
    EXPECT_TRUE(r.history.atCleanIndex());

    // Only the last step can go, and only while it is done.
    r.history.undo(r.bytes, r.change);
    EXPECT_FALSE(r.history.withdraw(r.bytes, r.change));
    EXPECT_EQ(r.history.count(), 1);
}

}  // namespace
}  // namespace lumadex
