/*
 * Checks that writeFilePair changes two files together or not at all. The FilePair fixture
 * prepares the first file in one of four states before each case: missing, plain, with a second
 * hard link, or reached through a symbolic link. The first test makes the second file fail at its
 * last step and compares a listing of the folder taken before and after the call. The second test
 * checks that a successful write leaves no hidden file behind. A separate test makes the second
 * file fail while it is being prepared.
 */
#include "core/model/file_pair.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "support/temp_dir.h"

namespace lumadex {
namespace {

namespace fs = std::filesystem;

// What the folder holds, every file with its bytes, links as "-> target".
std::string folderContents(const fs::path& folder) {
    // A std::map sorts the entries by name, so two listings compare equal whatever order the
    // folder yields them in.
    std::map<std::string, std::string> entries;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        // The link test comes first because is_directory follows links; without it, a link to a
        // folder would be listed as "(folder)" and not as its target.
        entries[name] = e.is_symlink()     ? "-> " + fs::read_symlink(e.path()).string()
                        : e.is_directory() ? "(folder)"
                                           : test::readFile(e.path());
    }
    std::string text;
    for (const auto& [name, contents] : entries) text += name + ": " + contents + "\n";
    return text;
}

// Opening /dev/full succeeds wherever the device exists, because only writes to it fail, so this
// tells whether the device can stand for a full disk.
bool fullDeviceWritable() {
    std::ofstream full("/dev/full");
    return full.good();
}

// How the first file stands before the pair is written.
enum class First { Missing, Plain, WithSecondLink, ThroughLink };

struct PairCase {
    const char* what;
    First first;
};

// googletest finds this PrintTo by argument-dependent lookup and prints a case by its description
// instead of its raw bytes.
void PrintTo(const PairCase& c, std::ostream* os) {
    *os << c.what;
}

// dir is built before SetUp runs, so SetUp can already create files inside it; each case starts
// from its own folder.
class FilePair : public ::testing::TestWithParam<PairCase> {
protected:
    void SetUp() override {
        switch (GetParam().first) {
            case First::Missing:
                break;
            case First::Plain:
                std::ofstream(dir / "one.h") << "old one";
                break;
            case First::WithSecondLink:
                std::ofstream(dir / "one.h") << "old one";
                // A second name for the same inode: if one.h were replaced by a new file, the link
                // count checked by the test would drop back to 1.
                fs::create_hard_link(dir / "one.h", dir / "other-name.h");
                break;
            case First::ThroughLink:
                fs::create_directories(dir / "real");
                std::ofstream(dir / "real" / "one.h") << "old one";
                // The link is relative, so it resolves inside dir, and real/one.h is the file that
                // actually holds the contents.
                fs::create_symlink("real/one.h", dir / "one.h");
                break;
        }
    }
    test::TempDir dir;
};

// The second file cannot be put in place at the last step: it leads to a
// device on which every write fails with "no space left".
TEST_P(FilePair, WhenTheSecondCannotBeWrittenBothStayAsTheyWere) {
    if (!fullDeviceWritable()) GTEST_SKIP() << "no /dev/full to stand for a full disk";
    fs::create_symlink("/dev/full", dir / "two.h");
    // The ThroughLink case keeps its real file in the subfolder "real", so that folder is listed
    // as well; the other cases add nothing.
    const std::string before =
        folderContents(dir.path()) + (fs::exists(dir / "real") ? folderContents(dir / "real") : "");

    const Status s =
        writeFilePair({dir / "one.h", asBytes("new one")}, {dir / "two.h", asBytes("new two")});
    ASSERT_FALSE(s);
    EXPECT_NE(s.message().find("two.h"), std::string::npos) << s.message();
    EXPECT_EQ(
        folderContents(dir.path()) + (fs::exists(dir / "real") ? folderContents(dir / "real") : ""),
        before);
    // Equal listings cannot show that one.h is still the same inode; a link count of 2 can, since
    // a file put in its place would have a count of 1.
    if (GetParam().first == First::WithSecondLink) {
        struct stat st {};
        ASSERT_EQ(::stat((dir / "one.h").c_str(), &st), 0);
        EXPECT_EQ(st.st_nlink, 2u);
    }
}

TEST_P(FilePair, BothWrittenWhenBothCanBe) {
    ASSERT_TRUE(
        writeFilePair({dir / "one.h", asBytes("new one")}, {dir / "two.h", asBytes("new two")}));
    EXPECT_EQ(test::readFile(dir / "one.h"), "new one");
    EXPECT_EQ(test::readFile(dir / "two.h"), "new two");
    // Nothing left beside them: no temporary file, no kept old file.
    std::size_t hidden = 0;
    // A name starting with "." counts as a leftover, so this catches any hidden temporary or
    // backup file, whatever its exact name.
    for (const auto& e : fs::directory_iterator(dir.path()))
        hidden += e.path().filename().string().starts_with(".");
    EXPECT_EQ(hidden, 0u);
}

// googletest names must be made of letters, digits and underscores, so cases are named by index
// (case0 to case3); PrintTo shows the readable description.
INSTANTIATE_TEST_SUITE_P(
    FirstFile, FilePair,
    ::testing::Values(PairCase{"missing", First::Missing}, PairCase{"plain file", First::Plain},
                      PairCase{"file with a second link", First::WithSecondLink},
                      PairCase{"symbolic link to a file", First::ThroughLink}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(FilePairRefused, ASecondFileThatCannotBePreparedLeavesTheFirstUntouched) {
    test::TempDir dir;
    std::ofstream(dir / "one.h") << "old one";
    // A folder that is not empty stands in for a second file that cannot even be prepared, so the
    // failure comes before either file is put in place.
    fs::create_directories(dir / "two.h" / "inside");
    const Status s =
        writeFilePair({dir / "one.h", asBytes("new one")}, {dir / "two.h", asBytes("new two")});
    ASSERT_FALSE(s);
    EXPECT_NE(s.message().find("two.h"), std::string::npos) << s.message();
    // Listed in name order, the folder must still hold exactly the old one.h and the folder two.h,
    // with nothing added.
    EXPECT_EQ(folderContents(dir.path()), "one.h: old one\ntwo.h: (folder)\n");
}

}  // namespace
}  // namespace lumadex
