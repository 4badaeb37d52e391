#include "core/firmware/header_files.h"

#include <gtest/gtest.h>

#include "core/firmware/header_generator.h"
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

}  // namespace
}  // namespace lumadex
