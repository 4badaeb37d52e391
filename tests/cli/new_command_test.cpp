#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "cli_runner.h"
#include "project.h"
#include "project_file.h"

namespace lumadex {
namespace {

namespace fs = std::filesystem;
using test::runCli;

fs::path scratch(const std::string& name) {
    const fs::path dir = fs::temp_directory_path() / ("lumadex-cli-test-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir / name;
}

TEST(CliNew, WritesTheStartUpProject) {
    const auto path = scratch("start.vfd");
    const auto r = runCli({"new", path.string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(bytes.size(), 11562u);
    EXPECT_EQ(bytes, projectFileImage(Project()));
}

TEST(CliNew, FailureNamesTheFileOnOneLine) {
    const auto path = scratch("no-such-dir") / "x.vfd";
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
