// The design check against the real consumer: the firmware files compiled by
// SDCC for the 8051. Every error it reports is real, its mend makes the files
// compile without a word, every kind of warning compiles, and on many
// generated designs "no error" means the files compile.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/check/design_check.h"
#include "core/firmware/header_generator.h"
#include "support/design_faults.h"
#include "support/design_warnings.h"
#include "support/header_text.h"
#include "support/sdcc.h"

namespace lumadex {
namespace {

#define REQUIRE_SDCC()                                                                        \
    if (!test::sdccAvailable())                                                               \
    GTEST_SKIP() << "sdcc is not on PATH: install the sdcc package to compile the generated " \
                    "files for the 8051"

std::string errorLines(const Project& p) {
    std::string s;
    for (const Finding& f : checkDesign(p))
        if (f.level == FindingLevel::Error) s += findingLine(f) + "\n";
    return s;
}

class FaultInFirmware : public ::testing::TestWithParam<test::DesignFault> {};

TEST_P(FaultInFirmware, TheErrorIsRealAndTheMendCompiles) {
    REQUIRE_SDCC();
    const test::DesignFault& f = GetParam();
    Project p;
    f.breakIt(p);
    ASSERT_FALSE(errorLines(p).empty());
    if (f.compilerSees) {
        const test::SdccResult broken = test::compileFirmware(p);
        EXPECT_FALSE(broken.clean) << "the compiler takes the design without a word";
    } else {
        const test::SdccResult broken = test::compileFirmware(p);
        EXPECT_TRUE(broken.clean) << broken.output;
        EXPECT_NE(test::withLf(HeaderGenerator::vfdCus(p)).find(f.cutShows), std::string::npos);
    }

    f.mend(p);
    ASSERT_EQ(errorLines(p), "");
    const test::SdccResult mended = test::compileFirmware(p);
    EXPECT_TRUE(mended.clean) << mended.output;
    if (!f.compilerSees) {
        EXPECT_NE(test::withLf(HeaderGenerator::vfdCus(p)).find(f.wholeShows), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, FaultInFirmware, ::testing::ValuesIn(test::designFaults()),
                         [](const auto& info) { return std::string(info.param.id); });

// A warning is never what stops the build: each kind's design compiles
// without a word, and still has no error.
class WarningInFirmware : public ::testing::TestWithParam<test::DesignWarning> {};

TEST_P(WarningInFirmware, TheDesignCompiles) {
    REQUIRE_SDCC();
    Project p;
    GetParam().change(p);
    ASSERT_EQ(errorLines(p), "");
    const test::SdccResult r = test::compileFirmware(p);
    EXPECT_TRUE(r.clean) << r.output;
}

INSTANTIATE_TEST_SUITE_P(Kinds, WarningInFirmware, ::testing::ValuesIn(test::designWarnings()),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// ---- generated designs ------------------------------------------------------------

// Designs near the start-up one, changed at random the way a user (or a
// hand-edited file) can: names from a pool that mostly works but holds
// keywords, fixed macros, other tables' names, non-identifiers and case
// variants; counts and sizes; emptied tables; text cells and direct-cross data.
class DesignMaker {
public:
    explicit DesignMaker(unsigned seed) : gen_(seed) {}

    Project make() {
        Project p;
        ProjectHeader& h = p.header;
        h.segmentSize = pick<std::uint8_t>({14, 14, 14, 14, 8, 8, 10});
        h.digitCount = static_cast<std::uint8_t>(below(4) == 0 ? below(22) : 9);
        h.fontCount = below(3) == 0 ? static_cast<std::uint8_t>(below(22)) : h.digitCount;
        h.keyScanSize = pick<std::uint8_t>({24, 24, 24, 24, 6, 3, 2, 0});
        h.driverIc = static_cast<std::uint8_t>(below(5));
        h.modeSet = static_cast<std::uint8_t>(below(13));
        h.crossDirectSet = below(2);
        // Now and then settings only a hand-made file holds.
        if (below(8) == 0) h.segmentSize = static_cast<std::uint8_t>(below(256));
        if (below(8) == 0) h.keyScanSize = static_cast<std::uint8_t>(below(256));
        if (below(8) == 0) h.digitCount = static_cast<std::uint8_t>(below(256));
        if (below(8) == 0) h.driverIc = static_cast<std::uint8_t>(below(256));

        if (below(6) == 0) p.iconTable = {};
        if (below(6) == 0) p.textTable = {};
        if (below(8) == 0) p.charTable(h.segmentSize == 8 ? 8 : 14) = {};
        if (below(8) == 0) p.wheelTable = {};

        for (int n = below(4); n > 0; --n) {
            CharTable& t = p.charTable(h.segmentSize == 8 ? 8 : 14);
            t[static_cast<std::size_t>(below(50))].setName(name());
        }
        for (int n = below(3); n > 0; --n)
            p.iconTable[static_cast<std::size_t>(below(10))].setName(name());
        for (int n = below(3); n > 0; --n)
            p.digitTable[static_cast<std::size_t>(below(9))].setName(name());
        for (int n = below(3); n > 0; --n)
            p.textTable[static_cast<std::size_t>(below(24))].setName(name());
        for (int n = below(2); n > 0; --n)
            p.irKeyNameTable[static_cast<std::size_t>(below(60))].setName(name());

        for (int n = below(4); n > 0; --n) {
            TextRecord& t = p.textTable[static_cast<std::size_t>(below(24))];
            t.cells[below(20)] = pick<std::uint8_t>({0, 3, 40, 101, 135, 150, 179, 200, 250});
        }
        const int entries = below(3) == 0 ? below(20) : 0;
        for (int i = 0; i < entries; ++i) {
            auto& e = p.crossDirectTable[static_cast<std::size_t>(i)];
            e.number = static_cast<std::uint8_t>(i + 1);
            e.messageIndex = static_cast<std::uint8_t>(below(26));
            e.pairCount = static_cast<std::uint8_t>(below(9));
            for (int k = 0; k < e.pairCount; ++k)
                e.pairs[k] = {static_cast<std::uint8_t>(below(64)), 0x81};
        }
        return p;
    }

private:
    int below(int n) { return static_cast<int>(gen_() % static_cast<unsigned>(n)); }
    template <class T>
    T pick(std::initializer_list<T> values) {
        return values.begin()[below(static_cast<int>(values.size()))];
    }
    std::string name() {
        if (below(3) != 0) return "N" + std::to_string(below(1000)) + (below(2) ? "_x" : "");
        static const char* const pool[] = {
            // Fresh names, mostly.
            "NEW_ONE", "NEW_TWO", "new_three", "Four4", "_five", "SEG_SIX", "SEVEN_7",
            // Names the design already has, in another table or in another case,
            // or that make a constant another table makes.
            "stop", "STOP", "Stop", "SEG_HR", "MODE_TITLE", "SEG_CHAR_A", "IR_PLAY", "SEG_MAX",
            "SEG_TITLE", "TITLE", "SEG_MSG_STOP", "VFD_MODE_TITLE", "VFD_SEG_MAX", "IR_NONE",
            "VFD_SEG_HR", "SEG_DIGIT_0", "SEG_TITLE_HIGH", "SEG_CHAP_HIGH", "VFD_SEG_TRACK",
            "MODE_CHAPTER",
            // Keywords, typedefs and fixed macros.
            "code", "data", "int", "BYTE", "MODESET", "SEG_SIZE", "CONTROL", "VFD_SUPPORT",
            // The preprocessor's own macros.
            "__LINE__", "_Pragma",
            // No identifiers.
            "A B", "9LIVES", "a-b", "", "x.y"};
        return pool[below(static_cast<int>(std::size(pool)))];
    }

    std::mt19937 gen_;
};

TEST(DesignCheckProperty, NoErrorMeansTheFirmwareFilesCompile) {
    REQUIRE_SDCC();
    DesignMaker maker(20261213);
    int withoutError = 0;
    for (int i = 0; i < 80; ++i) {
        const Project p = maker.make();
        if (hasErrors(checkDesign(p))) continue;
        ++withoutError;
        const test::SdccResult r = test::compileFirmware(p);
        EXPECT_TRUE(r.clean) << "design " << i << " has no error but:\n" << r.output;
    }
    // The maker must leave enough designs without error for the test to mean something.
    EXPECT_GE(withoutError, 20);
}

}  // namespace
}  // namespace lumadex
