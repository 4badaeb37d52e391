#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/cli_runner.h"
#include "core/model/project.h"
#include "core/model/project_file.h"
#include "support/temp_dir.h"

namespace lumadex {
namespace {

namespace fs = std::filesystem;
using test::runCli;

TEST(CliNew, WritesTheStartUpProject) {
    test::TempDir dir;
    const auto path = dir / "start.vfd";
    const auto r = runCli({"new", path.string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(bytes.size(), 11562u);
    EXPECT_EQ(bytes, projectFileImage(Project()));
}

TEST(CliNew, FailureNamesTheFileOnOneLine) {
    test::TempDir dir;
    const auto path = dir / "no-such-dir" / "x.vfd";
    const auto r = runCli({"new", path.string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find(path.string()), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

TEST(CliUsage, HelpAndWrongUsage) {
    const auto help = runCli({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("new OUT.vfd"), std::string::npos) << help.out;

    struct Case {
        std::vector<std::string> args;
    };
    const Case wrong[] = {{{}}, {{"new"}}, {{"new", "a.vfd", "b.vfd"}}, {{"frobnicate"}}};
    for (const auto& c : wrong) {
        const auto r = runCli(c.args);
        EXPECT_EQ(r.exitCode, 2) << testing::PrintToString(c.args);
        EXPECT_FALSE(r.err.empty());
    }
}

}  // namespace
}  // namespace lumadex
