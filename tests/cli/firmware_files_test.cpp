// lumadex-cli headers, keyfile and irfile, run as the real program.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "core/firmware/header_generator.h"
#include "core/firmware/key_file.h"
#include "core/model/project_file.h"
#include "support/cli_runner.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"

namespace lumadex {
namespace {

namespace fs = std::filesystem;

// Result of one lumadex-cli run as the tests here read it. Only the exit status and standard error
// are kept; standard output is dropped, so tests that read it call runCli directly.
struct CliRun {
    int exitStatus;
    std::string err;
};

// Runs lumadex-cli with the arguments in the folder dir.
CliRun cli(const test::TempDir& dir, const std::vector<std::string>& args) {
    // The folder is passed as the working directory, so relative names in args such as "panel.vfd"
    // or "out" resolve inside dir.
    const test::CliResult r = test::runCli(args, {}, dir.path().string());
    return {r.exitCode, r.err};
}

// A project unlike the start-up one in everything the files show.
Project changedProject() {
    // Starts from the start-up project and changes one value in each place that reaches a
    // generated file: header fields, a text name and both key tables.
    Project p;
    // With driverIc 0, keyfile picks F16311 when no --ic is given (see the key-file test below).
    p.header.driverIc = 0;
    p.header.modeSet = 9;
    p.header.irSysCode1 = 0x4F;
    // This name has to show up as SEG_MSG_HALT in vfd_func.h; ProjectFromAFile checks that.
    p.textTable[0].setName("halt");
    p.vfdKeyTable[40] = 0x12;
    p.irKeyTable[2] = 0x13;
    return p;
}

// Counts newline characters. A one-line message that ends in '\n' gives 1, a message with no
// newline gives 0, and two lines give 2.
std::size_t lines(const std::string& s) {
    return static_cast<std::size_t>(std::count(s.begin(), s.end(), '\n'));
}

TEST(CliHeaders, StartUpProjectIntoTheCurrentFolderOrTheNamedOne) {
    test::TempDir dir;
    Project startUp;
    // The expected text comes from HeaderGenerator in this process, so the program's files must
    // match it byte for byte.
    const GeneratedHeaders expected = HeaderGenerator::generate(startUp);

    // With no design and no -o, the start-up project is written into the working folder.
    ASSERT_EQ(cli(dir, {"headers"}).exitStatus, 0);
    EXPECT_EQ(test::readFile(dir / "vfd_cus.h"), expected.vfdCus);
    EXPECT_EQ(test::readFile(dir / "vfd_func.h"), expected.vfdFunc);

    // The folder exists before the run here; the case after it covers one that does not.
    fs::create_directory(dir / "out");
    ASSERT_EQ(cli(dir, {"headers", "-o", "out"}).exitStatus, 0);
    EXPECT_EQ(test::readFile(dir / "out" / "vfd_cus.h"), expected.vfdCus);
    EXPECT_EQ(test::readFile(dir / "out" / "vfd_func.h"), expected.vfdFunc);

    // A folder that does not exist yet is made, with the folders above it.
    ASSERT_EQ(cli(dir, {"headers", "-o", "firmware/include/"}).exitStatus, 0);
    EXPECT_EQ(test::readFile(dir / "firmware" / "include" / "vfd_cus.h"), expected.vfdCus);
    EXPECT_EQ(test::readFile(dir / "firmware" / "include" / "vfd_func.h"), expected.vfdFunc);
}

TEST(CliHeaders, ProjectFromAFile) {
    test::TempDir dir;
    Project p = changedProject();
    // The file is saved under dir, which is also the program's working folder, so the relative
    // name "panel.vfd" below finds it.
    ASSERT_TRUE(saveProjectFile(dir / "panel.vfd", p));
    const GeneratedHeaders expected = HeaderGenerator::generate(p);

    ASSERT_EQ(cli(dir, {"headers", "panel.vfd", "-o", "."}).exitStatus, 0);
    EXPECT_EQ(test::readFile(dir / "vfd_cus.h"), expected.vfdCus);
    EXPECT_EQ(test::readFile(dir / "vfd_func.h"), expected.vfdFunc);
    // Without this check, a project that failed to load into start-up values could still match
    // when the generator gives the same text.
    EXPECT_NE(expected.vfdFunc.find("SEG_MSG_HALT"), std::string::npos);
}

// The two headers are written as a pair: when vfd_func.h cannot be put in
// place (here it leads to a device where every write fails for lack of
// space), the vfd_cus.h that was there before stays.
TEST(CliHeaders, APairThatCannotBeCompletedLeavesBothAsTheyWere) {
    // The test needs a device that accepts opening but fails every write; where /dev/full is
    // missing it is skipped instead of failing.
    if (!std::ofstream("/dev/full").good()) GTEST_SKIP() << "no /dev/full to stand for a full disk";
    test::TempDir dir;
    // A marker text, so the check below can tell that the old file was not replaced.
    std::ofstream(dir / "vfd_cus.h") << "the previous vfd_cus.h";
    // Writing vfd_func.h follows the symlink to /dev/full, so that write fails with no space left.
    fs::create_symlink("/dev/full", dir / "vfd_func.h");

    const CliRun r = cli(dir, {"headers"});
    EXPECT_EQ(r.exitStatus, 1);
    EXPECT_EQ(lines(r.err), 1u) << r.err;
    EXPECT_NE(r.err.find("vfd_func.h"), std::string::npos) << r.err;
    EXPECT_EQ(test::readFile(dir / "vfd_cus.h"), "the previous vfd_cus.h");
    // The two expected entries are the old vfd_cus.h and the symlink; a leftover temporary file
    // would make the count 3 or more.
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.path())) ++entries;
    EXPECT_EQ(entries, 2u);  // nothing left beside them
}

// A folder that headers made and could not write into (a file size limit
// stands for a full disk) is removed again, with the folders made above it.
TEST(CliHeaders, AFolderMadeForHeadersThatCannotBeWrittenGoesAgain) {
    test::TempDir dir;
    ::test::FileSizeLimit limit(1024);
    // The limit is set just before the run and lifted right after it, so the test's own checks and
    // clean-up are not held to 1024 bytes.
    ASSERT_TRUE(limit.set());
    const CliRun r = cli(dir, {"headers", "-o", "firmware/include"});
    limit.lift();

    EXPECT_EQ(r.exitStatus, 1);
    EXPECT_EQ(lines(r.err), 1u) << r.err;
    // vfd_cus.h is the file that runs into the limit. The message gives the quoted name followed
    // by the system's reason.
    EXPECT_NE(r.err.find("vfd_cus.h\": File too large"), std::string::npos) << r.err;
    // Both firmware and firmware/include have to be gone, not only the innermost folder.
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST(CliKeyFiles, KeyIcFromTheProjectOrTheOptionAndTheIrFile) {
    test::TempDir dir;
    Project p = changedProject();  // display driver 16311: key IC F16311
    ASSERT_TRUE(saveProjectFile(dir / "panel.vfd", p));

    ASSERT_EQ(cli(dir, {"keyfile", "panel.vfd", "-o", "keys.h"}).exitStatus, 0);
    EXPECT_EQ(test::readFile(dir / "keys.h"), vfdKeyFileText(p, kKeyIcF16311));
    // --ic overrides the key IC that the project implies.
    ASSERT_EQ(cli(dir, {"keyfile", "panel.vfd", "--ic", "F16312", "-o", "keys.h"}).exitStatus, 0);
    EXPECT_EQ(test::readFile(dir / "keys.h"), vfdKeyFileText(p, kKeyIcF16312));

    p.header.driverIc = 2;
    p.header.modeSet = 4;
    ASSERT_TRUE(saveProjectFile(dir / "other.vfd", p));
    ASSERT_EQ(cli(dir, {"keyfile", "other.vfd", "-o", "keys.h"}).exitStatus, 0);
    EXPECT_EQ(test::readFile(dir / "keys.h"), vfdKeyFileText(p, kKeyIcF16312));
    // Here --ic comes after -o, so option order does not matter.
    ASSERT_EQ(cli(dir, {"keyfile", "other.vfd", "-o", "keys.h", "--ic", "F16311"}).exitStatus, 0);
    EXPECT_EQ(test::readFile(dir / "keys.h"), vfdKeyFileText(p, kKeyIcF16311));

    ASSERT_EQ(cli(dir, {"irfile", "panel.vfd", "-o", "ir.txt"}).exitStatus, 0);
    // A fresh changedProject() equals what panel.vfd holds; p has been changed since that file was
    // saved.
    EXPECT_EQ(test::readFile(dir / "ir.txt"), irKeyFileText(changedProject()));
}

TEST(CliKeyFiles, DashWritesToStandardOutput) {
    test::TempDir dir;
    const Project p = changedProject();
    ASSERT_TRUE(saveProjectFile(dir / "panel.vfd", p));
    // runCli is used directly because the text goes to standard output, which CliRun drops.
    test::CliResult r = test::runCli({"keyfile", "panel.vfd", "--ic", "F16312", "-o", "-"}, {},
                                     dir.path().string());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, vfdKeyFileText(p, kKeyIcF16312));
    r = test::runCli({"irfile", "panel.vfd", "-o", "-"}, {}, dir.path().string());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, irKeyFileText(p));
    // "-" means standard output and is never created as a file in the working folder.
    EXPECT_FALSE(fs::exists(dir / "-"));
}

TEST(CliFirmwareFiles, FailuresNameTheFileOnOneLine) {
    test::TempDir dir;
    // Too short to load as a project, so every command that reads it has to refuse it.
    std::ofstream(dir / "short.vfd") << "too short for a project";
    // A design that loads, for the cases that fail only when writing.
    ASSERT_TRUE(saveProjectFile(dir / "panel.vfd", Project()));
    struct Case {
        std::vector<std::string> args;
        // Text that has to appear in the single error line, usually the path that failed.
        const char* named;
    };
    // "short.vfd/out" cannot become a folder because short.vfd is a regular file, and /dev/null is
    // not a folder. The no-such-folder cases show that keyfile and irfile, unlike headers, do not
    // make missing folders.
    const Case cases[] = {
        {{"headers", "short.vfd"}, "short.vfd"},
        {{"headers", "absent.vfd"}, "absent.vfd"},
        {{"headers", "-o", "short.vfd/out"}, "short.vfd/out"},
        {{"headers", "-o", "/dev/null"}, "/dev/null"},
        {{"keyfile", "short.vfd", "-o", "keys.h"}, "short.vfd"},
        {{"keyfile", "panel.vfd", "-o", "no-such-folder/keys.h"}, "keys.h"},
        {{"irfile", "absent.vfd", "-o", "ir.txt"}, "absent.vfd"},
        {{"irfile", "panel.vfd", "-o", "no-such-folder/ir.txt"}, "ir.txt"},
    };
    for (const auto& c : cases) {
        const CliRun r = cli(dir, c.args);
        // Every case has at least two arguments, so args[1] is always there for the message.
        EXPECT_EQ(r.exitStatus, 1) << c.args[0] << " " << c.args[1];
        EXPECT_EQ(lines(r.err), 1u) << r.err;
        EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
    }
    // A refused project writes nothing.
    EXPECT_FALSE(fs::exists(dir / "vfd_cus.h"));
    // keys.h is the output of the failed keyfile case, and its folder was never made.
    EXPECT_FALSE(fs::exists(dir / "keys.h"));
}

TEST(CliFirmwareFiles, WrongUsage) {
    test::TempDir dir;
    ASSERT_TRUE(saveProjectFile(dir / "panel.vfd", Project()));
    struct Case {
        std::vector<std::string> args;
        std::string problem;  // the first line of standard error
    };
    // Each case is a usage error. The first error line is compared in full, so the wording and
    // which problem is reported first are both fixed.
    const Case cases[] = {
        {{"headers", "a.vfd", "b.vfd"}, "unexpected argument 'b.vfd'"},
        {{"headers", "-o"}, "option '-o' needs a value"},
        {{"headers", "--output", "x"}, "unknown option '--output'"},
        {{"headers", "-o", "x", "-o", "y"}, "option '-o' given more than once"},
        {{"headers", "-o", "-"}, "headers writes two files into a folder, not to standard output"},
        {{"keyfile", "panel.vfd"}, "missing -o"},
        // A mistyped option is named, also when it leaves something missing.
        {{"keyfile", "panel.vfd", "--output", "keys.h"}, "unknown option '--output'"},
        {{"irfile", "--out", "ir.txt"}, "unknown option '--out'"},
        {{"keyfile", "-o", "keys.h"}, "missing DESIGN"},
        {{"keyfile", "panel.vfd", "-o", "keys.h", "--ic"}, "option '--ic' needs a value"},
        {{"keyfile", "panel.vfd", "--ic", "F16315", "-o", "keys.h"},
         "--ic: F16315 not in {F16311,F16312}"},
        {{"irfile", "panel.vfd"}, "missing -o"},
        {{"irfile", "panel.vfd", "more.vfd", "-o", "ir.txt"}, "unexpected argument 'more.vfd'"},
    };
    for (const auto& c : cases) {
        const CliRun r = cli(dir, c.args);
        // Usage errors end with status 2, unlike the status 1 of failed files above.
        EXPECT_EQ(r.exitStatus, 2) << testing::PrintToString(c.args);
        // When standard error has no newline, find gives npos and substr takes the whole text, so
        // the comparison still works.
        EXPECT_EQ(r.err.substr(0, r.err.find('\n')), "lumadex-cli: " + c.problem);
        // A usage line for the same command has to follow the problem line.
        EXPECT_NE(r.err.find("\nusage: lumadex-cli " + c.args[0] + " "), std::string::npos)
            << r.err;
    }
    // No refused command may leave an output file behind.
    EXPECT_FALSE(fs::exists(dir / "keys.h"));
    EXPECT_FALSE(fs::exists(dir / "vfd_cus.h"));
}

}  // namespace
}  // namespace lumadex
