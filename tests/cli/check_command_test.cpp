// lumadex-cli check, run as the real program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/check/design_check.h"
#include "core/model/project_file.h"
#include "support/cli_runner.h"
#include "support/temp_dir.h"

namespace lumadex {
namespace {

struct CheckCase {
    const char* what;
    void (*change)(Project&);
    std::vector<std::string> args;  // after "check design.vfd"
    int exitStatus;
    // A piece of standard output that shows more than the findings' order.
    std::string shows = {};
};

TEST(CliCheck, OneLinePerFindingAndTheExitStatus) {
    test::TempDir dir;
    const CheckCase cases[] = {
        {"start-up design: warnings only", [](Project&) {}, {}, 0},
        {"warnings count with --werror", [](Project&) {}, {"--werror"}, 1},
        {"an error", [](Project& p) { p.textTable[2].setName("STOP"); }, {}, 1},
        // Names are Latin-1 in the design; the terminal gets UTF-8.
        {"a name with a Latin-1 letter",
         [](Project& p) { p.iconTable[0].setName("\xC4RGER"); },
         {},
         1,
         "IconTable record 1 \"\xC3\x84RGER\": The name makes the constant "
         "\"VFD_MODE_\xC3\x84RGER\""},
    };
    for (const CheckCase& c : cases) {
        Project p;
        c.change(p);
        ASSERT_TRUE(saveProjectFile(dir / "design.vfd", p));
        std::vector<std::string> args{"check", "design.vfd"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const test::CliResult r = test::runCli(args, {}, dir.path().string());
        EXPECT_EQ(r.exitCode, c.exitStatus) << c.what;
        std::string expected;
        for (const Finding& f : checkDesign(p)) expected += findingLine(f) + "\n";
        if (c.shows.empty())
            EXPECT_EQ(r.out, expected) << c.what;
        else
            EXPECT_NE(r.out.find(c.shows), std::string::npos) << c.what << "\n" << r.out;
        EXPECT_EQ(r.err, "") << c.what;
    }
}

TEST(CliCheck, ADesignWithoutFindingsPrintsNothing) {
    test::TempDir dir;
    // The start-up design without its placeholders: a mode with room for
    // every digit on bytes of its own, and one icon on a bit nothing else uses.
    Project p;
    p.header.modeSet = 7;  // 11 digits, RAM addresses 0x00 to 0x15
    for (const auto& [digit, firstByte] : {std::pair{1, 0x0E}, std::pair{4, 0x10}})
        for (RamPair& s : p.digitTable[static_cast<std::size_t>(digit)].segments)
            s.ramAddress = static_cast<std::uint8_t>(s.ramAddress - 0x08 + firstByte);
    p.iconTable = {};
    p.iconTable[0] = {1, "PLAY", 0x12, 0x01};
    ASSERT_TRUE(checkDesign(p).empty()) << findingLine(checkDesign(p).front());
    ASSERT_TRUE(saveProjectFile(dir / "design.vfd", p));
    const test::CliResult r =
        test::runCli({"check", "design.vfd", "--werror"}, {}, dir.path().string());
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "");
}

TEST(CliCheck, AProjectThatCannotBeLoadedAndWrongUsage) {
    test::TempDir dir;
    test::CliResult r = test::runCli({"check", "absent.vfd"}, {}, dir.path().string());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("absent.vfd"), std::string::npos) << r.err;
    r = test::runCli({"check"}, {}, dir.path().string());
    EXPECT_EQ(r.exitCode, 2);
    r = test::runCli({"check", "a.vfd", "--fatal"}, {}, dir.path().string());
    EXPECT_EQ(r.exitCode, 2);
}

}  // namespace
}  // namespace lumadex
