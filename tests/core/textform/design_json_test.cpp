#include "core/textform/design_json.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "core/model/driver_mode_table.h"
#include "core/model/file_writer.h"
#include "core/model/project_file.h"
#include "support/damaged_designs.h"
#include "support/damaged_settings.h"
#include "support/full_project.h"

namespace lumadex {
namespace {

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces the one occurrence of `from` in text; the test fails when there is
// none or more than one.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    EXPECT_EQ(text.find(from, at + 1), std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The start-up design as a reader checks it against the windows; made again
// with LUMADEX_WRITE_GOLDEN=1 when the form changes on purpose.
TEST(DesignJson, StartUpDesignMatchesTheGoldenFixture) {
    const std::string path = std::string(LUMADEX_TEST_DATA) + "/core/textform/startup_design.json";
    const std::string text = designJsonText(Project());
    if (std::getenv("LUMADEX_WRITE_GOLDEN")) std::ofstream(path, std::ios::binary) << text;
    EXPECT_EQ(text, readText(path));
    // Nothing hidden in the start-up design: no extra part.
    EXPECT_EQ(text.find("\"extra\""), std::string::npos);
}

// A design made by editing the start-up one at random: names of any length
// and Latin-1 letters, repeated names, RAM bits, cells of both tables, key
// codes, settings anywhere in what a design may hold.
Project generatedDesign(std::mt19937& rng) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto byte = [&] { return static_cast<std::uint8_t>(pick(0, 255)); };
    auto name = [&](int maxLen) {
        static const std::string kChars = "ABCXYZ_019abc SEG_CHAR_DIGIT\xC4\xE9";
        std::string s;
        const int n = pick(0, maxLen);
        for (int i = 0; i < n; ++i)
            s += kChars[static_cast<std::size_t>(pick(0, int(kChars.size()) - 1))];
        return s;
    };
    Project p;
    if (pick(0, 3) == 0) p = test::fullProject();
    p.header.driverIc = static_cast<std::uint8_t>(pick(0, 4));
    const auto modes = DriverModeTable::modes(p.header.driverIc);
    p.header.modeSet =
        modes.empty() ? 0
                      : modes[static_cast<std::size_t>(pick(0, int(modes.size()) - 1))].modeValue;
    p.header.segmentSize = pick(0, 1) ? 8 : 14;
    p.header.digitCount = static_cast<std::uint8_t>(pick(0, 20));
    p.header.fontCount = static_cast<std::uint8_t>(pick(0, 20));
    p.header.keyScanSize = static_cast<std::uint8_t>(pick(0, 48));
    p.header.keyNamesEdited = static_cast<std::uint8_t>(pick(0, 2));
    p.header.crossDirectSet = static_cast<std::uint8_t>(pick(0, 2));
    p.header.irSysCode1 = byte();
    for (int k = pick(0, 30); k > 0; --k) {
        switch (pick(0, 8)) {
            case 0: p.iconTable[pick(0, 99)].setName(name(22)); break;
            case 1: p.iconTable[pick(0, 40)].bitMask = byte(); break;
            case 2: p.char14Table[pick(0, 79)].setName(name(22)); break;
            case 3:
                p.char8Table[pick(0, 40)].setPattern(static_cast<std::uint16_t>(pick(0, 0xFFFF)));
                break;
            case 4: p.textTable[pick(0, 30)].cells[pick(0, 19)] = byte(); break;
            case 5: p.textTable[pick(0, 99)].setName(name(20)); break;
            case 6: {
                auto& r = p.crossDirectTable[pick(0, 3)];
                r.number = static_cast<std::uint8_t>(pick(0, 4));
                r.messageIndex = byte();
                r.pairCount = static_cast<std::uint8_t>(pick(0, 9));
                r.pairs[pick(0, 7)] = {byte(), byte()};
                break;
            }
            case 7: p.irKeyNameTable[pick(0, 110)].setName(name(31)); break;
            case 8:
                p.vfdKeyTable[pick(0, 47)] = byte();
                p.irKeyTable[pick(0, 63)] = byte();
                break;
        }
    }
    return p;
}

// The design a .vfd image loads as, after some of its bytes were damaged
// (settings the load refuses are left as they were).
Project damaged(const Project& p, std::mt19937& rng, int changes) {
    std::vector<std::uint8_t> image = projectFileImage(p);
    image.resize(kLargestProjectFile);
    const std::vector<std::uint8_t> settings(image.begin() + kHeaderOffset,
                                             image.begin() + kHeaderOffset + 6);
    for (int i = 0; i < changes; ++i)
        image[std::uniform_int_distribution<std::size_t>(0, image.size() - 1)(rng)] =
            static_cast<std::uint8_t>(rng());
    Project loaded;
    if (!loadProjectImage(image, loaded)) {
        std::copy(settings.begin(), settings.end(), image.begin() + kHeaderOffset);
        EXPECT_TRUE(loadProjectImage(image, loaded));
    }
    return loaded;
}

// The bytes of the two designs' images that differ.
std::vector<std::size_t> differingOffsets(const Project& a, const Project& b) {
    const auto ia = projectFileImage(a), ib = projectFileImage(b);
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < std::max(ia.size(), ib.size()); ++i)
        if (i >= ia.size() || i >= ib.size() || ia[i] != ib[i]) at.push_back(i);
    return at;
}

TEST(DesignJson, EveryLoadableDesignComesBackExactly) {
    std::mt19937 rng(20261213);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        Project original = generatedDesign(rng);
        // Through a .vfd image, as every design that loads comes.
        original = damaged(original, rng, round % 2 ? round % 40 : 0);
        if (round % 50 == 0) {  // nothing but noise, under settings a design may hold
            std::vector<std::uint8_t> noise(kLargestProjectFile);
            for (auto& b : noise) b = static_cast<std::uint8_t>(rng());
            const auto settings = original.header.image();
            std::copy(settings.begin(), settings.begin() + 6, noise.begin() + kHeaderOffset);
            ASSERT_TRUE(loadProjectImage(noise, original));
        }
        const std::string text = designJsonText(original);
        // Read into a design that differs everywhere, so nothing is left over.
        Project back = test::fullProject();
        const Status s = parseDesignJson(text, back);
        ASSERT_TRUE(s) << s.message();
        const auto at = differingOffsets(back, original);
        ASSERT_TRUE(at.empty()) << "first differing byte at " << at.front();
        ASSERT_EQ(projectFileImage(back), projectFileImage(original));
        ASSERT_TRUE(back == original);
        ASSERT_EQ(designJsonText(back), text);
    }
}

TEST(DesignJson, EditingOneIconsBitChangesExactlyThatIcon) {
    // PBC is icon 5 (position 4): its RAM bit is bytes 21 and 22 of its record.
    const std::size_t icon = 150 + 4 * 23;
    const Project start;
    Project edited;
    ASSERT_TRUE(
        parseDesignJson(replaced(designJsonText(start), R"({"name": "PBC", "bit": "0x05,0x01"})",
                                 R"({"name": "PBC", "bit": "0x06,0x20"})"),
                        edited));
    EXPECT_EQ(differingOffsets(start, edited), (std::vector<std::size_t>{icon + 21, icon + 22}));
    EXPECT_EQ(edited.iconTable[4].ramAddress, 0x06);
    EXPECT_EQ(edited.iconTable[4].bitMask, 0x20);

    // With bytes the list does not show behind the icon's name, the same edit
    // still changes that icon only, and keeps the other icons' hidden bytes.
    Project hidden;
    hidden.iconTable[4].name[10] = 'x';
    hidden.iconTable[5].name[10] = 'y';
    const std::string text = designJsonText(hidden);
    EXPECT_NE(text.find("\"extra\""), std::string::npos);
    ASSERT_TRUE(parseDesignJson(replaced(text, R"({"name": "PBC", "bit": "0x05,0x01"})",
                                         R"({"name": "PBC", "bit": "0x06,0x20"})"),
                                edited));
    for (const std::size_t at : differingOffsets(hidden, edited))
        EXPECT_TRUE(at >= icon && at < icon + 23) << at;
    EXPECT_EQ(edited.iconTable[5].name[10], 'y');
}

TEST(DesignJson, TextCellsNameTheirTableAndBlankCellsStayApart) {
    Project p;
    p.textTable[0].cells[0] = 0;    // empty
    p.textTable[0].cells[1] = 100;  // the blank 14-segment character
    p.textTable[0].cells[2] = 1;    // SEG_CHAR_A of the 8-segment table: a number here
    p.textTable[0].cells[3] = 185;  // past the table
    p.textTable[1].cells[2] = 1;
    for (int k = 0; k < 4; ++k) p.textTable[2].cells[k] = static_cast<std::uint8_t>(k + 1);
    const std::string text = designJsonText(p);
    EXPECT_NE(
        text.find(
            R"({"name": "stop", "table": "14", "cells": [null, "SEG_CHAR_", 1, 185, "SEG_CHAR_O", "SEG_CHAR_P"]})"),
        std::string::npos)
        << text;
    // One 8-segment character among 14-segment ones; then more 8 than 14.
    EXPECT_NE(
        text.find(
            R"({"name": "hold", "table": "14", "cells": [null, null, 1, "SEG_CHAR_O", "SEG_CHAR_L", "SEG_CHAR_d"]})"),
        std::string::npos);
    EXPECT_NE(
        text.find(
            R"({"name": "pause", "table": "8", "cells": ["SEG_CHAR_A", "SEG_CHAR_b", "SEG_CHAR_C", "SEG_CHAR_c", 128, 125, 108]})"),
        std::string::npos);
}

TEST(DesignJson, EditedKeyNamesCountAsEdited) {
    Project p;
    ASSERT_TRUE(parseDesignJson(
        replaced(designJsonText(Project()), R"("IR_EJECT")", R"("IR_OPEN_CLOSE")"), p));
    EXPECT_NE(p.header.keyNamesEdited, 0);
    EXPECT_EQ(p.irKeyNameTable[92].nameText(), "IR_OPEN_CLOSE");
    EXPECT_EQ(projectFileImage(p).size(), kFixedBlocksSize + kKeyNameBlockSize);
    // Unchanged names leave the flag as the text gives it.
    ASSERT_TRUE(parseDesignJson(designJsonText(Project()), p));
    EXPECT_EQ(p.header.keyNamesEdited, 0);
}

TEST(DesignJson, BadTextIsRefusedWithWhereAndWhyAndChangesNothing) {
    const std::string good = designJsonText(Project());
    struct Case {
        std::string text;
        std::string message;  // the start of the message, or all of it
    };
    const Case cases[] = {
        {replaced(good, R"("TITLE", "bit")", R"("TITLE" "bit")"),
         "line 27, column 26: syntax error"},
        {good.substr(0, good.size() / 2), "line 179, column 56: syntax error"},
        {"", "line 1, column 1: syntax error"},
        {replaced(good, R"({"name": "TITLE", "bit": "0x0B,0x80"})", R"({"name": "TITLE"})"),
         R"(icons[0]: the field "bit" is missing)"},
        {replaced(good, R"("format": "lumadex-design/1",)", ""),
         R"(the field "format" is missing)"},
        {replaced(good, "lumadex-design/1", "lumadex-design/2"),
         "format: \"lumadex-design/2\" is not"},
        {replaced(good, R"("TITLE", "bit")", R"("TITLE", "colour": 1, "bit")"),
         "icons[0].colour: unknown field"},
        {replaced(good, R"("driverIc": "16312")", R"("driverIc": "16313")"),
         "settings.driverIc: \"16313\" is no driver"},
        {replaced(good, R"("keyScanSize": 24)", R"("keyScanSize": 256)"),
         "settings.keyScanSize: 256 is out of range (0 to 255)"},
        {replaced(good, R"("modeSet": "0x03")", R"("modeSet": "0x103")"),
         "settings.modeSet: \"0x103\" is not a byte"},
        {replaced(good, R"("TITLE", "bit": "0x0B,0x80")", R"("TITLE", "bit": "0x0B")"),
         "icons[0].bit: \"0x0B\" is not a RAM bit"},
        {replaced(good, R"("name": "TITLE")", R"("name": "TITLE_OF_THE_DISC_NOW")"),
         "icons[0].name: \"TITLE_OF_THE_DISC_NOW\" is too long (at most 19 characters)"},
        {replaced(good, R"("name": "SEG_CHAR_A", "segments": "ABCEFG")",
                  R"("name": "SEG_CHAR_A", "segments": "ABCEFGZ")"),
         "char8[1].segments: 'Z' is no segment letter"},
        {replaced(good, R"("stop", "table": "14", "cells": [null, null, "SEG_CHAR_S")",
                  R"("stop", "table": "14", "cells": [null, null, "SEG_CHAR_Sh")"),
         "texts[0].cells[2]: no pattern of table \"14\" is called \"SEG_CHAR_Sh\""},
        {replaced(good, R"("stop", "table": "14")", R"("stop", "table": "16")"),
         "texts[0].table: \"16\" is not \"8\" or \"14\""},
        {replaced(good, R"({"name": "IR_NUM0", "code": "0x00", "type": "Number key"})",
                  R"({"name": "IR_NUM0", "code": "0x00", "type": "Numeric key"})"),
         "keyNames[0].type: \"Numeric key\" is no key type"},
        {replaced(good, "\"panelKeys\": [\n    \"IR_NONE\"", "\"panelKeys\": [\n    \"IR_NOPE\""),
         "panelKeys[0]: no key is called \"IR_NOPE\""},
        {replaced(good, R"("crossDirect": [])",
                  R"("crossDirect": [{"message": "halt", "pairs": []}])"),
         "crossDirect[0].message: no text message is called \"halt\""},
        {replaced(
             good, R"("wheel": [)",
             R"("wheel": ["0x01,0x01", )" +
                 [] {
                     std::string more;
                     for (int i = 0; i < 50; ++i) more += R"("0x01,0x01", )";
                     return more;
                 }()),
         "wheel: 58 entries, more than the 50 the table holds"},
        {R"({"format": "lumadex-design/1", "settings": )" + std::string(100000, '[') +
             std::string(100000, ']') + "}",
         "settings: an object {...} is expected, not a list"},
        {replaced(good, R"("crossDirect": [],)",
                  R"("crossDirect": [], "extra": {"icons": {"free": {"100": "00"}}},)"),
         "extra.icons.free.100: not a record position (0 to 99)"},
        // Numbers past what the reader holds are refused where they stand.
        {replaced(good, R"("keyScanSize": 24)", R"("keyScanSize": 2e2222)"),
         "line 6, column 25: number overflow parsing '2e2222'"},
        {replaced(good, R"("keyScanSize": 24)", R"("keyScanSize": 18446744073709551615)"),
         "settings.keyScanSize: 18446744073709551615 is out of range (0 to 255)"},
        {replaced(good, R"("keyScanSize": 24)", R"("keyScanSize": 99999999999999999999)"),
         "settings.keyScanSize: 1e+20 is not a byte"},
        {"2e2222e", "line 1, column 6: number overflow parsing '2e2222'"},
    };
    for (const Case& c : cases) {
        Project p = test::fullProject();
        const Project before = p;
        const Status s = parseDesignJson(c.text, p);
        ASSERT_FALSE(s) << c.message;
        EXPECT_EQ(s.message().rfind(c.message, 0), 0u) << s.message();
        EXPECT_TRUE(p == before) << c.message;
    }
}

// Damaged bytes of every kind anywhere in the text: each refusal is one
// line of printable text, whatever bytes the reader quotes from the text
// (control characters, broken UTF-8, C1 controls show as \xNN), and the
// design stays as it was.
TEST(DesignJson, RefusalsQuoteDamagedBytesEscaped) {
    const std::string good = designJsonText(Project());
    const std::string damage[] = {std::string(1, '\0'), "\x01", "\x1B[2J", "\x7F", "\x9B",
                                  "\xC2\x9B",           "\xFF", "\n\t\r",  "9e999"};
    int refused = 0;
    for (std::size_t at = 0; at < good.size(); at += good.size() / 97) {
        for (const std::string& d : damage) {
            std::string text = good;
            text.insert(at, d);
            Project p = test::fullProject();
            const Project before = p;
            const Status s = parseDesignJson(text, p);
            if (s) continue;
            ++refused;
            EXPECT_TRUE(test::printableLine(s.message())) << at << ": " << s.message();
            EXPECT_TRUE(p == before) << at;
        }
    }
    EXPECT_GT(refused, 500);
}

// The text form may hold no setting a .vfd file may not: each is refused
// with its path, its value and what is allowed.
TEST(DesignJson, SettingsOutsideWhatIsAllowedAreRefused) {
    for (const test::DamagedSettings& c : test::damagedSettings()) {
        SCOPED_TRACE(c.vfdReason());
        Project design;
        c.damage(design.header);
        // The text form writes a driver it does not know as its number.
        const std::string text = designJsonText(design);
        Project p = test::fullProject();
        const Project before = p;
        const Status s = parseDesignJson(text, p);
        ASSERT_FALSE(s);
        EXPECT_EQ(s.message(), c.jsonReason());
        EXPECT_TRUE(p == before);
    }
}

}  // namespace
}  // namespace lumadex
