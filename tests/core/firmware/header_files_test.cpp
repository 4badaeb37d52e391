#include "core/firmware/header_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "core/firmware/header_generator.h"
#include "support/file_size_limit.h"
#include "support/full_project.h"
#include "support/small_disk.h"
#include "support/temp_dir.h"

namespace lumadex {
namespace {

namespace fs = std::filesystem;

TEST(HeaderFiles, WritesBothIntoTheFolderAndLeavesTheProjectAlone) {
    test::TempDir dir;
    std::ofstream(dir / "vfd_cus.h") << "old contents, replaced";
    const Project p;
    const GeneratedHeaders headers = HeaderGenerator::generate(p);

    ASSERT_TRUE(writeHeaderFiles(p, dir.path()));
    EXPECT_EQ(test::readFile(dir / "vfd_cus.h"), headers.vfdCus);
    EXPECT_EQ(test::readFile(dir / "vfd_func.h"), headers.vfdFunc);
    EXPECT_EQ(p.textTable[22].nameText(), "pbc_play");
}

TEST(HeaderFiles, AFileThatCannotBeWrittenIsNamedAndTheProjectIsUnchanged) {
    test::TempDir dir;
    const Project original;

    Project p;
    Status s = writeHeaderFiles(p, dir / "no-such-folder");
    ASSERT_FALSE(s);
    EXPECT_NE(s.message().find("vfd_cus.h"), std::string::npos) << s.message();
    EXPECT_TRUE(p == original);

    // vfd_func.h cannot be replaced: a folder stands in its place.
    fs::create_directories(dir / "vfd_func.h" / "inside");
    s = writeHeaderFiles(p, dir.path());
    ASSERT_FALSE(s);
    EXPECT_NE(s.message().find("vfd_func.h"), std::string::npos) << s.message();
    EXPECT_TRUE(p == original);
    EXPECT_TRUE(fs::is_directory(dir / "vfd_func.h"));
}

// vfd_func.h leads to a device where every write fails for lack of space:
// its temporary file cannot be made beside it, so the failure comes when it is
// put in place, after vfd_cus.h was replaced; the previous vfd_cus.h comes back.
TEST(HeaderFiles, WhenVfdFuncCannotBePutInPlaceTheOldVfdCusComesBack) {
    if (!std::ofstream("/dev/full").good()) GTEST_SKIP() << "no /dev/full to stand for a full disk";
    test::TempDir dir;
    std::ofstream(dir / "vfd_cus.h") << "the previous vfd_cus.h";
    fs::create_symlink("/dev/full", dir / "vfd_func.h");
    Project p;
    p.textTable[0].setName("lower");
    const Project original = p;

    const Status s = writeHeaderFiles(p, dir.path());
    ASSERT_FALSE(s);
    EXPECT_NE(s.message().find("vfd_func.h"), std::string::npos) << s.message();
    EXPECT_EQ(test::readFile(dir / "vfd_cus.h"), "the previous vfd_cus.h");
    EXPECT_TRUE(p == original);  // the text names are not upper-cased
}

std::size_t entries(const fs::path& folder) {
    std::size_t n = 0;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename() != ".filler") ++n;
    return n;
}

// On a full disk neither header changes: replaced, written in place (each
// with a second hard link), or in place where only vfd_func.h lacks the
// space (vfd_cus.h has blocks enough for its new content). Once there is
// space, the same write goes through. A folder made for the headers is
// removed again when they cannot be written.
TEST(HeaderFiles, OnAFullDiskBothStayAsTheyWere) {
    test::TempDir dir;
    test::SmallDisk disk(dir.path(), 512);
    if (!disk.mounted()) GTEST_SKIP() << "no right to mount a small file system";
    const Project p = test::fullProject();
    const GeneratedHeaders headers = HeaderGenerator::generate(p);

    struct Case {
        const char* name;
        bool linked;
        std::string oldCus;
    };
    const Case cases[] = {
        {"replaced", false, "the old vfd_cus.h"},
        {"in-place", true, "the old vfd_cus.h"},
        {"in-place-cus-fits", true, std::string(headers.vfdCus.size() + 8192, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = dir / c.name;
        fs::create_directory(folder);
        std::ofstream(folder / "vfd_cus.h") << c.oldCus;
        std::ofstream(folder / "vfd_func.h") << "the old vfd_func.h";
        if (c.linked) {
            fs::create_hard_link(folder / "vfd_cus.h", folder / "cus-link.h");
            fs::create_hard_link(folder / "vfd_func.h", folder / "func-link.h");
        }
        const std::size_t before = entries(folder);

        disk.fill();
        const Status s = writeHeaderFiles(p, folder);
        ASSERT_FALSE(s);
        EXPECT_NE(s.message().find("No space left on device"), std::string::npos) << s.message();
        EXPECT_EQ(test::readFile(folder / "vfd_cus.h"), c.oldCus);
        EXPECT_EQ(test::readFile(folder / "vfd_func.h"), "the old vfd_func.h");
        EXPECT_EQ(entries(folder), before);

        disk.free();
        ASSERT_TRUE(writeHeaderFiles(p, folder));
        EXPECT_EQ(test::readFile(folder / "vfd_cus.h"), headers.vfdCus);
        EXPECT_EQ(test::readFile(folder / "vfd_func.h"), headers.vfdFunc);
        if (c.linked) {
            EXPECT_EQ(test::readFile(folder / "cus-link.h"), headers.vfdCus);
            EXPECT_EQ(test::readFile(folder / "func-link.h"), headers.vfdFunc);
        }
        EXPECT_EQ(entries(folder), before);
        fs::remove_all(folder);
    }

    disk.fill();
    const Status s = writeHeaderFilesMakingFolder(p, dir / "new" / "include");
    ASSERT_FALSE(s);
    EXPECT_NE(s.message().find("vfd_cus.h\": No space left on device"), std::string::npos)
        << s.message();
    EXPECT_FALSE(fs::exists(dir / "new"));
    disk.free();
    ASSERT_TRUE(writeHeaderFilesMakingFolder(p, dir / "new" / "include"));
    EXPECT_EQ(test::readFile(dir / "new" / "include" / "vfd_func.h"), headers.vfdFunc);
}

// Only the folders made for the headers go again when they cannot be
// written (here a file size limit stands for a full disk): never one that
// was there before. A folder that cannot be made is named.
TEST(HeaderFiles, OnlyTheFoldersMadeForTheHeadersAreRemovedAgain) {
    test::TempDir dir;
    const Project p;
    fs::create_directories(dir / "there" / "vfd_cus.h");  // a folder where a header goes
    Status s = writeHeaderFilesMakingFolder(p, dir / "there");
    ASSERT_FALSE(s);
    EXPECT_TRUE(fs::is_directory(dir / "there" / "vfd_cus.h"));

    ::test::FileSizeLimit limit(1024);
    ASSERT_TRUE(limit.set());
    s = writeHeaderFilesMakingFolder(p, dir / "there" / "new" / "include");
    limit.lift();
    ASSERT_FALSE(s);
    EXPECT_NE(s.message().find("File too large"), std::string::npos) << s.message();
    EXPECT_FALSE(fs::exists(dir / "there" / "new"));
    EXPECT_TRUE(fs::is_directory(dir / "there" / "vfd_cus.h"));

    std::ofstream(dir / "file") << "a file";
    s = writeHeaderFilesMakingFolder(p, dir / "file" / "sub");
    ASSERT_FALSE(s);
    EXPECT_EQ(s.message().rfind(
                  "Cannot make the folder \"" + (dir / "file" / "sub").string() + "\": ", 0),
              0u)
        << s.message();
}

}  // namespace
}  // namespace lumadex
