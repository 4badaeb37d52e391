// lumadex-cli export and import, and the commands that read either form.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/firmware/key_file.h"
#include "core/model/project_file.h"
#include "core/textform/design_json.h"
#include "support/cli_runner.h"
#include "support/temp_dir.h"

namespace lumadex {
namespace {

namespace fs = std::filesystem;

// The temporary directory is the working directory, so the tests pass relative names and the
// messages quote them exactly as given.
test::CliResult cli(const test::TempDir& dir, const std::vector<std::string>& args) {
    return test::runCli(args, {}, dir.path().string());
}

// A design unlike the start-up one, with bytes the readable part does not
// show (after the end of a name, a free icon record).
Project changedDesign() {
    Project p;
    p.header.driverIc = 0;
    p.header.modeSet = 9;
    p.header.keyNamesEdited = 1;
    p.iconTable[3].ramAddress = 0x21;
    // This byte is written straight into the name array rather than through setName, so import
    // must carry bytes the readable name does not show.
    p.iconTable[3].name[15] = 'x';
    p.iconTable[60].ramAddress = 7;
    p.textTable[0].setName("halt");
    p.vfdKeyTable[40] = 0x12;
    p.irKeyTable[2] = 0x13;
    p.irKeyNameTable[5].setName("IR_SIX");
    return p;
}

TEST(CliTextForm, ExportThenImportGivesTheSameFile) {
    test::TempDir dir;
    ASSERT_TRUE(saveProjectFile(dir / "panel.vfd", changedDesign()));

    auto r = cli(dir, {"export", "panel.vfd", "-o", "panel.json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The exported text must equal designJsonText of the same design, and importing it must give
    // back the .vfd byte for byte.
    EXPECT_EQ(test::readFile(dir / "panel.json"), designJsonText(changedDesign()));
    r = cli(dir, {"import", "panel.json", "-o", "back.vfd"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(test::readFile(dir / "back.vfd"), test::readFile(dir / "panel.vfd"));

    // "-" is standard output, for either direction.
    r = cli(dir, {"export", "panel.vfd", "-o", "-"});
    EXPECT_EQ(r.out, test::readFile(dir / "panel.json"));
    r = cli(dir, {"import", "panel.json", "-o", "-"});
    EXPECT_EQ(r.out, test::readFile(dir / "panel.vfd"));
}

// Each of the three files, whatever its extension, must give the same headers, key file and IR
// file as the real .vfd.
TEST(CliTextForm, CommandsTellTheFormsApartByContentNotName) {
    test::TempDir dir;
    const Project p = changedDesign();
    ASSERT_TRUE(saveProjectFile(dir / "panel.vfd", p));
    // The text form under a .vfd name, the image under a .json name.
    std::ofstream(dir / "text.vfd", std::ios::binary) << designJsonText(p);
    // The image is copied unchanged under a .json name, so only its content can mark it as an
    // image.
    fs::copy_file(dir / "panel.vfd", dir / "image.json");

    for (const char* design : {"panel.vfd", "text.vfd", "image.json"}) {
        SCOPED_TRACE(design);
        const std::string out = std::string("out-") + design;
        ASSERT_EQ(cli(dir, {"headers", design, "-o", out}).exitCode, 0);
        EXPECT_EQ(test::readFile(dir / out / "vfd_cus.h"),
                  test::readFile(dir / "out-panel.vfd" / "vfd_cus.h"));
        EXPECT_EQ(test::readFile(dir / out / "vfd_func.h"),
                  test::readFile(dir / "out-panel.vfd" / "vfd_func.h"));
        EXPECT_EQ(cli(dir, {"keyfile", design, "-o", "-"}).out, vfdKeyFileText(p, kKeyIcF16311));
        EXPECT_EQ(cli(dir, {"irfile", design, "-o", "-"}).out, irKeyFileText(p));
    }
    // The text renamed "halt" shows up as SEG_MSG_HALT in the functions header built from
    // text.vfd, which shows that the JSON content was read.
    EXPECT_NE(test::readFile(dir / "out-text.vfd" / "vfd_func.h").find("SEG_MSG_HALT"),
              std::string::npos);
}

TEST(CliTextForm, BadTextNamesWhereAndLeavesTheTargetAlone) {
    test::TempDir dir;
    const std::string good = designJsonText(Project());
    std::string badBit = good;
    // Replaces the first quoted "0x0B,0x80", 11 characters with its quotes, by an address with no
    // bit, which import must reject at icons[0].bit.
    badBit.replace(badBit.find("\"0x0B,0x80\""), 11, "\"0x0B\"");
    // Keeping only the first 100 characters cuts the JSON short and gives the syntax error
    // expected below.
    std::ofstream(dir / "syntax.json", std::ios::binary) << good.substr(0, 100);
    std::ofstream(dir / "bit.json", std::ios::binary) << badBit;
    const std::string before = "the old file\n";
    std::ofstream(dir / "target.vfd", std::ios::binary) << before;

    struct Case {
        const char* file;
        std::string message;
    };
    const Case cases[] = {
        {"syntax.json",
         "lumadex-cli: Cannot load \"syntax.json\": not a Lumadex design: line 6, column 3: "
         "syntax error"},
        {"bit.json",
         "lumadex-cli: Cannot load \"bit.json\": icons[0].bit: \"0x0B\" is not a RAM bit"},
    };
    for (const Case& c : cases) {
        const auto r = cli(dir, {"import", c.file, "-o", "target.vfd"});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
        // Each error message must fit on one line, even when it carries the position or field of
        // the fault.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_EQ(test::readFile(dir / "target.vfd"), before);
    }
    // Only the three files written here remain, so a failed import leaves no other file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 3);
}

}  // namespace
}  // namespace lumadex
