/*
 * Tests the project file format and its disk input and output. projectFileImage turns a Project
 * into bytes: fixed tables at fixed offsets, a 20-byte header at 11542, then up to two optional
 * blocks chosen by two header flags. loadProjectImage reads such bytes back into a Project: it
 * refuses settings that are out of range and images that are too short, ignores extra bytes, and
 * leaves the target unchanged whenever it fails. saveProjectFile and loadProjectFile do the same
 * through a file; their messages name the path, and the load refuses files longer than the largest
 * project.
 */
#include "core/model/project_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/panel/panel_geometry.h"
#include "support/damaged_settings.h"
#include "support/file_size_limit.h"
#include "support/full_project.h"
#include "support/temp_dir.h"

namespace lumadex {
namespace {

namespace fs = std::filesystem;

using test::TempDir;

std::vector<std::uint8_t> readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeAll(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// A project that differs from the start-up one in every block.
Project changedProject() {
    // Each table and header field gets a value different from a default Project, so a block
    // written at the wrong offset or not read back shows up in a test.
    Project p;
    p.wheelTable[7] = {8, 0x3F, 0x80};
    p.iconTable[39].number = 40;
    p.iconTable[39].setName("DOLBY");
    p.iconTable[39].ramAddress = 0x21;
    p.iconTable[39].bitMask = 0x04;
    p.digitTable[0].segments[3] = {0x30, 0x02};
    p.char14Table[48].setPattern(0x1234);
    p.char8Table[37].setPattern(0x00FE);
    p.textTable[0].cells[19] = 179;
    p.vfdKeyTable[47] = 0x12;
    p.irKeyTable[63] = 0x07;
    p.header.modeSet = 15;
    p.header.keyScanSize = 48;
    p.header.driverIc = 0;
    p.header.digitCount = 7;
    p.header.segmentSize = 8;
    p.header.fontCount = 12;
    p.header.irSysCode1 = 0x00;
    p.header.irSysCode2 = 0xFF;
    return p;
}

TEST(ProjectFileImage, FixedLayoutOffsets) {
    Project p = changedProject();
    const auto img = projectFileImage(p);
    // With both optional flags at 0 the image is only the fixed part: tables plus the 20-byte
    // header, 11562 bytes.
    ASSERT_EQ(img.size(), 11562u);
    // clang-format off
    EXPECT_EQ(img[7 * 3 + 0], 8);         // wheel record 7
    EXPECT_EQ(img[7 * 3 + 1], 0x3F);
    EXPECT_EQ(img[150], 1);               // IconTable starts with TITLE
    // Icon records are 23 bytes apart, so record 39 begins at 150 + 897 = 1047, and its first byte
    // holds number 40.
    EXPECT_EQ(img[150 + 39 * 23], 40);
    EXPECT_EQ(img[2450], 1);              // DigitTable
    EXPECT_EQ(img[2450 + 24 + 2 * 3], 0x30);
    EXPECT_EQ(img[3490], 101);            // Char14Table before Char8Table
    // The 16-bit pattern is stored low byte first: 0x1234 gives 0x34 at offset 22 of the record
    // and 0x12 at offset 23.
    EXPECT_EQ(img[3490 + 48 * 24 + 22], 0x34);
    EXPECT_EQ(img[3490 + 48 * 24 + 23], 0x12);
    EXPECT_EQ(img[5410], 1);              // Char8Table
    EXPECT_EQ(img[5410 + 37 * 24 + 22], 0xFE);
    EXPECT_EQ(img[7330], 1);              // TextTable
    EXPECT_EQ(img[7330 + 21 + 19], 179);
    EXPECT_EQ(img[11430 + 47], 0x12);     // VfdKeyTable
    EXPECT_EQ(img[11478 + 63], 0x07);     // IrKeyTable
    // clang-format on
    const std::vector<std::uint8_t> header(img.begin() + 11542, img.end());
    EXPECT_EQ(header, (std::vector<std::uint8_t>{15, 48, 0, 7, 8, 12, 0, 0x00, 0xFF, 0,
                                                 0,  0,  0, 0, 0, 0,  0, 0,    0,    0}));
}

TEST(ProjectFileImage, OptionalBlocksFollowTheHeader) {
    struct Case {
        std::uint8_t keyNamesEdited, crossDirectSet;
        std::size_t size;
        std::ptrdiff_t keyNamesAt, crossAt;  // -1: absent
    };
    // Taken from the sizes: the key-name block is 16362 - 11562 = 4800 bytes and the direct-cross
    // block is 11942 - 11562 = 380. When both are present, the key names come first, so the
    // direct-cross block starts at 16362.
    const Case cases[] = {
        {0, 0, 11562, -1, -1},
        {0, 1, 11942, -1, 11562},
        {1, 0, 16362, 11562, -1},
        {7, 1, 16742, 11562, 16362},
        {0, 2, 11562, -1, -1},  // only exactly 1 carries the
                                // direct-cross table
        {1, 255, 16362, 11562, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.keyNamesEdited) << "/" << int(c.crossDirectSet));
        Project p;
        p.header.keyNamesEdited = c.keyNamesEdited;
        p.header.crossDirectSet = c.crossDirectSet;
        // Both tables hold data in every case, so an absent block shows that the flag, not empty
        // data, left it out.
        p.irKeyNameTable[0].setName("KEY_MARK");
        p.crossDirectTable[0] = {1, 5, 1, {{0x0A, 0x81}}};
        const auto img = projectFileImage(p);
        ASSERT_EQ(img.size(), c.size);
        EXPECT_EQ(img[11542 + 6], c.keyNamesEdited);
        EXPECT_EQ(img[11542 + 9], c.crossDirectSet);
        if (c.keyNamesAt >= 0) {
            const auto at = static_cast<std::size_t>(c.keyNamesAt);
            // The name is read as a NUL-terminated string starting at the first byte of the block.
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(&img[at])), "KEY_MARK");
        }
        if (c.crossAt >= 0) {
            const auto at = static_cast<std::size_t>(c.crossAt);
            // The entry {1, 5, 1, {{0x0A, 0x81}}} appears at offsets 0, 1, 3 and 4 of the block;
            // offset 2 is not checked.
            EXPECT_EQ(img[at], 1);
            EXPECT_EQ(img[at + 1], 5);
            EXPECT_EQ(img[at + 3], 0x0A);
            EXPECT_EQ(img[at + 4], 0x81);
        }
    }
}

TEST(ProjectFileLoad, RoundTripOfAChangedProject) {
    Project saved = changedProject();
    saved.header.keyNamesEdited = 1;
    saved.header.crossDirectSet = 1;
    saved.irKeyNameTable[102].setName("K1");
    saved.irKeyNameTable[102].keyCode = 0x66;
    saved.irKeyNameTable[102].keyType = 14;
    saved.crossDirectTable[0] = {1, 2, 2, {{0x01, 0x11}, {0x02, 0x22}}};

    Project loaded;
    // Both optional blocks are set, so the round trip also covers the key names and the
    // direct-cross table.
    ASSERT_TRUE(loadProjectImage(projectFileImage(saved), loaded));
    EXPECT_TRUE(loaded == saved);
}

// A design loaded over another is the design a fresh start gives with the
// same file: the tables the file does not carry are the start-up ones.
TEST(ProjectFileLoad, ALoadReplacesTheWholeDesign) {
    Project earlier = test::fullProject();  // 150 key names, 20 direct-cross entries
    earlier.irKeyNameTable[0].setName("MINE");

    Project withoutBlocks = changedProject();  // flags 0: neither optional block
    withoutBlocks.irKeyNameTable[5].setName("NOT_IN_THE_FILE");
    withoutBlocks.crossDirectTable[0] = {1, 0, 1, {{0x05, 0x05}}};
    const auto image = projectFileImage(withoutBlocks);

    Project afterStart;
    // afterStart is a fresh Project loaded from the same image; earlier must end up equal to it,
    // so the load may keep nothing of the older design.
    ASSERT_TRUE(loadProjectImage(image, afterStart));
    ASSERT_TRUE(loadProjectImage(image, earlier));
    EXPECT_TRUE(earlier == afterStart);
    const Project startUp;
    // Byte comparison with a default Project: the key names of the older design, and those the
    // image left out, are gone.
    EXPECT_EQ(std::memcmp(&earlier.irKeyNameTable, &startUp.irKeyNameTable, sizeof(IrKeyNameTable)),
              0);
    const CrossDirectTable empty{};
    // With no direct-cross block in the file, the table must be all zero bytes after the load.
    EXPECT_EQ(std::memcmp(&earlier.crossDirectTable, &empty, sizeof(CrossDirectTable)), 0);
    EXPECT_EQ(earlier.header.driverIc, 0);
}

TEST(ProjectFileLoad, FontCountZeroBecomesEleven) {
    Project p;
    p.header.fontCount = 0;
    Project loaded;
    ASSERT_TRUE(loadProjectImage(projectFileImage(p), loaded));
    // A stored fontCount of 0 comes back as 11.
    EXPECT_EQ(loaded.header.fontCount, 11);
}

// Settings no window can show or the board must not get are refused with
// the field, its value and what is allowed, and change nothing.
TEST(ProjectFileLoad, SettingsOutsideWhatIsAllowedAreRefused) {
    for (const test::DamagedSettings& c : test::damagedSettings()) {
        SCOPED_TRACE(c.vfdReason());
        Project design;
        c.damage(design.header);
        Project target = changedProject();
        const Project before = target;
        const Status s = loadProjectImage(projectFileImage(design), target);
        ASSERT_FALSE(s);
        // The message must equal the reason text exactly, and the target must compare equal to its
        // copy taken before the load.
        EXPECT_EQ(s.message(), c.vfdReason());
        EXPECT_TRUE(target == before);
    }
}

// Whatever the windows can set loads: every driver with each of its modes,
// every digit count the Font page offers, both segment sizes, the counts at
// their ends, and any value of the fields that are only flags or codes.
TEST(ProjectFileLoad, EverySettingTheProgramCanWriteLoads) {
    std::vector<ProjectHeader> headers;
    // Drivers 0 to 4; positions are tried until modeValueAt returns none, which ends the list of
    // modes for that driver.
    for (int ic = 0; ic <= 4; ++ic)
        for (int position = 0;; ++position) {
            const auto mode = PanelGeometry::modeValueAt(ic, position);
            if (!mode) break;
            ProjectHeader h;
            h.driverIc = static_cast<std::uint8_t>(ic);
            h.modeSet = *mode;
            headers.push_back(h);
        }
    // The mode counts per driver, 9, 8, 9, 1 and 1, give 28 headers.
    EXPECT_EQ(headers.size(), 9u + 8u + 9u + 1u + 1u);
    // 21 headers whose digitCount and fontCount add up to 20, from 0 and 20 to 20 and 0; the
    // fontCount of 0 is covered by the 0→11 rule below.
    for (int count = 0; count <= 20; ++count) {
        ProjectHeader h;
        h.digitCount = static_cast<std::uint8_t>(count);
        h.fontCount = static_cast<std::uint8_t>(20 - count);
        headers.push_back(h);
    }
    ProjectHeader edges;
    edges.segmentSize = 8;
    edges.keyScanSize = 0;
    edges.keyNamesEdited = 255;
    // crossDirectSet 2 is allowed, even though only 1 brings the direct-cross block.
    edges.crossDirectSet = 2;
    edges.irSysCode1 = 255;
    edges.irSysCode2 = 255;
    headers.push_back(edges);
    edges.keyScanSize = 48;
    headers.push_back(edges);

    for (const ProjectHeader& h : headers) {
        SCOPED_TRACE(testing::Message() << int(h.driverIc) << " " << int(h.modeSet) << " "
                                        << int(h.digitCount) << " " << int(h.keyScanSize));
        Project p;
        p.header = h;
        Project loaded;
        const Status s = loadProjectImage(projectFileImage(p), loaded);
        ASSERT_TRUE(s) << s.message();
        ProjectHeader expected = h;
        // The one field that does not round trip unchanged: a fontCount of 0 loads as 11.
        if (expected.fontCount == 0) expected.fontCount = 11;
        EXPECT_EQ(loaded.header, expected);
    }
}

TEST(ProjectFileLoad, ExtraBytesAreIgnored) {
    Project p = changedProject();
    auto img = projectFileImage(p);
    // changedProject sets neither optional flag, so all 5000 bytes of 0xAB lie past what the load
    // reads.
    img.resize(img.size() + 5000, 0xAB);
    Project loaded;
    ASSERT_TRUE(loadProjectImage(img, loaded));
    EXPECT_TRUE(loaded == p);
}

TEST(ProjectFileLoad, IncompleteImagesAreRefusedAndChangeNothing) {
    Project withBoth;
    withBoth.header.keyNamesEdited = 1;
    withBoth.header.crossDirectSet = 1;
    const auto both = projectFileImage(withBoth);
    Project crossOnly;
    crossOnly.header.crossDirectSet = 1;
    const auto cross = projectFileImage(crossOnly);

    struct Case {
        const std::vector<std::uint8_t>* image;
        std::size_t keep;
        const char* mentions;
    };
    // Sizes one byte short of each boundary: 11561 of the fixed part, 16361 of the key names,
    // 16741 of the full image, 11941 of the direct-cross block alone. 11562 keeps the fixed part
    // but neither block.
    const Case cases[] = {
        {&both, 0, "0 bytes"},
        {&both, 11561, "11561 bytes"},
        {&both, 11562, "key name table and the direct-cross table"},
        {&both, 16361, "16742"},
        {&both, 16741, "16742"},
        {&cross, 11941, "direct-cross table"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keep);
        const std::vector<std::uint8_t> cut(c.image->begin(),
                                            c.image->begin() + static_cast<std::ptrdiff_t>(c.keep));
        Project target = changedProject();
        const Project before = target;
        const Status s = loadProjectImage(cut, target);
        EXPECT_FALSE(s);
        EXPECT_NE(s.message().find(c.mentions), std::string::npos) << s.message();
        EXPECT_TRUE(target == before);
    }
}

TEST(ProjectFileDisk, SaveWritesExactBytesAndShortensALongerFile) {
    TempDir dir;
    const auto path = dir / "panel.vfd";
    Project big;
    big.header.keyNamesEdited = 1;
    big.header.crossDirectSet = 1;
    ASSERT_TRUE(saveProjectFile(path, big));
    // Both flags give the largest image, 16742 bytes, so the next, smaller save must shorten the
    // file.
    EXPECT_EQ(fs::file_size(path), 16742u);

    const Project small = changedProject();
    ASSERT_TRUE(saveProjectFile(path, small));
    EXPECT_EQ(readAll(path), projectFileImage(small));

    Project loaded;
    ASSERT_TRUE(loadProjectFile(path, loaded));
    EXPECT_TRUE(loaded == small);
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator{}), 1);
}

TEST(ProjectFileDisk, SaveIntoMissingFolderIsReported) {
    TempDir dir;
    const auto path = dir / "no-such-folder" / "panel.vfd";
    const Status s = saveProjectFile(path, Project());
    ASSERT_FALSE(s);
    EXPECT_NE(s.message().find(path.string()), std::string::npos);
    // The message names the path and the system's text for ENOENT.
    EXPECT_NE(s.message().find("No such file"), std::string::npos) << s.message();
}

TEST(ProjectFileDisk, AWriteThatFailsAfterTheOpenIsReportedAndKeepsTheOldFile) {
    // A file size limit makes the write fail part way, as a full disk does.
    TempDir dir;
    const auto path = dir / "panel.vfd";
    const Project old;
    ASSERT_TRUE(saveProjectFile(path, old));

    ::test::FileSizeLimit limit(4096);
    ASSERT_TRUE(limit.set());
    const Status s = saveProjectFile(path, changedProject());
    limit.lift();

    ASSERT_FALSE(s);
    EXPECT_NE(s.message().find(path.string()), std::string::npos) << s.message();
    EXPECT_EQ(readAll(path), projectFileImage(old));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator{}), 1);
}

TEST(ProjectFileDisk, SaveOverAFolderIsReported) {
    TempDir dir;
    const auto path = dir / "folder.vfd";
    // "inside" keeps the folder non-empty, so it cannot be replaced by the file.
    fs::create_directories(path / "inside");
    const Status s = saveProjectFile(path, Project());
    ASSERT_FALSE(s);
    EXPECT_TRUE(fs::is_directory(path / "inside"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator{}), 1);
}

TEST(ProjectFileDisk, LoadFailuresNameTheFileAndChangeNothing) {
    TempDir dir;
    const auto missing = dir / "missing.vfd";
    const auto shortFile = dir / "short.vfd";
    writeAll(shortFile, std::vector<std::uint8_t>(100, 7));
    // One byte longer than the largest project: zeros that would otherwise
    // load as an empty design.
    const auto longFile = dir / "zeros.vfd";
    // loadProjectImage ignores extra bytes, but loadProjectFile refuses a file longer than
    // kLargestProjectFile, so these zeros are never read as a design.
    writeAll(longFile, std::vector<std::uint8_t>(kLargestProjectFile + 1, 0));

    // Four failures: a missing file, a 100-byte file, a file one byte too long, and the folder
    // itself.
    for (const auto& path : {missing, shortFile, longFile, dir.path()}) {
        Project p = changedProject();
        const Project before = p;
        const Status s = loadProjectFile(path, p);
        EXPECT_FALSE(s) << path;
        EXPECT_NE(s.message().find(path.string()), std::string::npos) << s.message();
        EXPECT_TRUE(p == before);
    }
    Project p;
    // The message for the long file names the limit of 16742 bytes.
    EXPECT_NE(loadProjectFile(longFile, p).message().find("longer than the 16742 bytes"),
              std::string::npos);
}

}  // namespace
}  // namespace lumadex
