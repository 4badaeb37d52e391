/*
 * Runs the command-line program through runCli and checks its exit codes, output streams and
 * written bytes for new, help, version and bad usage. The output of new is compared with
 * projectFileImage of a default Project, whether it goes to a file or to standard output for "-".
 * This ties the CLI to the core file writer byte for byte. Usage errors are expected to exit with
 * 2 and runtime failures with 1, each leaving text on standard error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/model/project.h"
#include "core/model/project_file.h"
#include "support/cli_runner.h"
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
    // Reading in binary mode through istreambuf_iterator keeps every byte, including any that a
    // text-mode read could translate.
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    // Pins the start-up image at 11562 bytes on its own, so a change in the image's length is
    // caught even when projectFileImage changes along with the writer.
    EXPECT_EQ(bytes.size(), 11562u);
    EXPECT_EQ(bytes, projectFileImage(Project()));
}

TEST(CliNew, DashWritesTheProjectToStandardOutput) {
    const auto r = runCli({"new", "-"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(std::vector<std::uint8_t>(r.out.begin(), r.out.end()), projectFileImage(Project()));
}

TEST(CliNew, FailureNamesTheFileOnOneLine) {
    test::TempDir dir;
    // The parent directory is never created, so the write must fail, and the message must name the
    // path on exactly one newline-terminated line.
    const auto path = dir / "no-such-dir" / "x.vfd";
    const auto r = runCli({"new", path.string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find(path.string()), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

TEST(CliUsage, HelpAndWrongUsage) {
    const auto help = runCli({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    // Every command with its arguments.
    for (const char* synopsis :
         {"new OUT.vfd", "headers [DESIGN] [-o DIR]", "keyfile DESIGN", "irfile DESIGN",
          "export DESIGN -o FILE.json", "import DESIGN.json -o FILE.vfd", "monitor [DEVICE|-]"})
        EXPECT_NE(help.out.find(std::string("\n  ") + synopsis), std::string::npos) << synopsis;

    // Each command's help starts with its usage and names its options.
    const auto keyfileHelp = runCli({"keyfile", "--help"});
    EXPECT_EQ(keyfileHelp.exitCode, 0);
    // rfind with position 0 can only match at the start, so this and the later rfind checks test a
    // prefix.
    EXPECT_EQ(keyfileHelp.out.rfind("Usage: lumadex-cli keyfile DESIGN", 0), 0u) << keyfileHelp.out;
    EXPECT_NE(keyfileHelp.out.find("--ic"), std::string::npos);

    const auto version = runCli({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out.rfind("lumadex-cli ", 0), 0u) << version.out;

    struct Case {
        std::vector<std::string> args;
    };
    // An empty argument list, new with no file, new with two files and an unknown command are each
    // usage errors.
    const Case wrong[] = {{{}}, {{"new"}}, {{"new", "a.vfd", "b.vfd"}}, {{"frobnicate"}}};
    for (const auto& c : wrong) {
        const auto r = runCli(c.args);
        EXPECT_EQ(r.exitCode, 2) << testing::PrintToString(c.args);
        EXPECT_FALSE(r.err.empty());
    }
    // An unknown option before any command is named as such.
    const auto bogus = runCli({"--bogus"});
    EXPECT_EQ(bogus.exitCode, 2);
    EXPECT_EQ(bogus.err.rfind("lumadex-cli: unknown option '--bogus'\n", 0), 0u) << bogus.err;
}

}  // namespace
}  // namespace lumadex
