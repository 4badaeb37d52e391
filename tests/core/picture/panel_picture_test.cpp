/*
 * Tests PanelPicture, which turns a project's digit, wheel and icon tables into drawable elements:
 * segment pieces, ring sectors and icon frames. It also tells which elements are lit for a
 * DisplayImage, which element lies under a point or on a RAM byte, and which carry findings.
 * smallDesign is a small hand-built project and test::fullProject gives full tables; the helpers
 * summarise, count and locate elements and pick a point inside one. The last tests tie the picture
 * to the design check (checkedPanelPicture) and to the show flow. That flow runs choosePanelShow,
 * then runPanelShow to a recording board, and compares its bytes with displayImageAfterShow.
 */
#include "core/picture/panel_picture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/board/receive_frame.h"
#include "core/panel/panel_grid.h"
#include "core/panel/panel_show.h"
#include "core/panel/show_image.h"
#include "support/full_project.h"
#include "support/recording_board.h"

namespace lumadex {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Two 14-segment digits with a few bound segments, icons with one bit, with
// two bits and with none, and a wheel of four points whose second has no bit.
Project smallDesign() {
    Project p;
    p.header.digitCount = 2;
    p.header.fontCount = 2;
    p.header.segmentSize = 14;
    // The default Project already holds records (the start-up design used below), so each table is
    // reset to {} before the records are set.
    p.digitTable = {};
    p.digitTable[0].number = 1;
    p.digitTable[0].setName("HI");
    // Segment slots are indexed by letter: 0 is A, 7 is H, 10 is M.
    p.digitTable[0].segments[0] = {0x00, 0x01};   // A
    p.digitTable[0].segments[7] = {0x00, 0x04};   // H
    p.digitTable[0].segments[10] = {0x01, 0x80};  // M
    p.digitTable[1].number = 2;
    p.digitTable[1].setName("LO");
    p.digitTable[1].segments[0] = {0x02, 0x01};
    p.iconTable = {};
    // DVD's mask 0x0C has two bits, SPARE's 0x00 has none and PLAY's 0x80 has one.
    p.iconTable[0] = {1, "DVD", 0x05, 0x0C};
    p.iconTable[1] = {2, "SPARE", 0x05, 0x00};
    p.iconTable[2] = {3, "PLAY", 0x06, 0x80};
    p.wheelTable = {};
    p.wheelTable[0] = {1, 0x07, 0x40};
    // The second wheel point has mask 0x00, so it has no bit and gets no element.
    p.wheelTable[1] = {2, 0x07, 0x00};
    p.wheelTable[2] = {3, 0x07, 0x10};
    p.wheelTable[3] = {4, 0x07, 0x08};
    return p;
}

// Word used in boundSummary; the return after the switch covers values outside the enumeration.
std::string kindWord(PictureKind kind) {
    switch (kind) {
        case PictureKind::Segment: return "segment";
        case PictureKind::Icon: return "icon";
        case PictureKind::Wheel: return "wheel";
    }
    return "?";
}

// "segment 0 HI A 0x00,0x01": kind, record, name, letter and bits.
std::vector<std::string> boundSummary(const PanelPicture& picture) {
    std::vector<std::string> out;
    for (const PictureElement& e : picture.elements()) {
        if (!e.bound()) continue;
        std::string s = kindWord(e.kind) + " " + std::to_string(e.record) + " " + e.name;
        if (e.kind == PictureKind::Segment) s += " " + std::string(1, e.letter);
        out.push_back(s + " " + ramBitsText(e.bits));
    }
    return out;
}

int countKind(const PanelPicture& picture, PictureKind kind) {
    const auto& e = picture.elements();
    return static_cast<int>(
        std::count_if(e.begin(), e.end(), [&](const PictureElement& x) { return x.kind == kind; }));
}

// A letter of 0 matches any letter; the result is the index of the first match, or -1 if none.
int indexOf(const PanelPicture& picture, PictureKind kind, const std::string& name,
            char letter = 0) {
    const auto& e = picture.elements();
    for (std::size_t i = 0; i < e.size(); ++i)
        if (e[i].kind == kind && e[i].name == name && (letter == 0 || e[i].letter == letter))
            return static_cast<int>(i);
    return -1;
}

// A point well inside an element: a piece's centre, the frame's centre, the
// middle of the sector.
PicturePoint insidePoint(const PictureElement& e) {
    switch (e.kind) {
        case PictureKind::Segment: {
            PicturePoint c;
            // Each coordinate is divided by 4 and summed, which gives the centre of a four-point
            // outline.
            for (const PicturePoint& p : e.pieces.front()) {
                c.x += p.x / 4;
                c.y += p.y / 4;
            }
            return c;
        }
        case PictureKind::Icon:
            return {e.frame.x + e.frame.width / 2, e.frame.y + e.frame.height / 2};
        case PictureKind::Wheel: {
            const RingSector& s = e.sector;
            // The sector's middle angle is converted to radians; it is measured clockwise from the
            // top, so x uses sin and y subtracts cos (y grows downward). For a start of 0 and a
            // sweep of 90, a is 45 degrees, up and to the right of the centre.
            const double a = (s.startAngle + s.sweepAngle / 2) * std::numbers::pi / 180;
            const double r = (s.innerRadius + s.outerRadius) / 2;
            return {s.centre.x + r * std::sin(a), s.centre.y - r * std::cos(a)};
        }
    }
    return {};
}

TEST(PanelPicture, ElementsComeFromTheRecordsInTableOrder) {
    const PanelPicture picture(smallDesign());
    // Segments come first, then the wheel, then the icons, each in table order. Wheel elements are
    // named "#" plus the record number, and the records without a bit (SPARE, wheel point 2) are
    // absent.
    EXPECT_EQ(boundSummary(picture), (std::vector<std::string>{
                                         "segment 0 HI A 0x00,0x01",
                                         "segment 0 HI H 0x00,0x04",
                                         "segment 0 HI M 0x01,0x80",
                                         "segment 1 LO A 0x02,0x01",
                                         "wheel 0 #1 0x07,0x40",
                                         "wheel 2 #3 0x07,0x10",
                                         "wheel 3 #4 0x07,0x08",
                                         "icon 0 DVD 0x05,0x0C",
                                         "icon 2 PLAY 0x06,0x80",
                                     }));
    // Every slot of a 14-segment digit is in the figure, bound or not.
    EXPECT_EQ(countKind(picture, PictureKind::Segment), 28);
    // Slots are in letter order, so element 1 is HI's B, which has no bit and is never lit.
    const PictureElement& b = picture.elements()[1];
    EXPECT_EQ(b.letter, 'B');
    EXPECT_FALSE(b.bound());
    EXPECT_FALSE(picture.isLit(1, DisplayImage{}));
}

TEST(PanelPicture, SegmentsArePlacedAsTheDigitFigurePlacesThem) {
    // Letter, pieces on a 14-segment panel, pieces on an 8-segment panel (0:
    // not on it). On 8 segments G is the whole middle bar and H the diagonal
    // through the centre.
    struct Case {
        char letter;
        std::vector<std::string> fourteen;
        std::vector<std::string> eight;
    };
    const Case cases[] = {
        {'A', {"A"}, {"A"}},
        {'G', {"G"}, {"G", "M"}},
        {'H', {"H1", "H2", "H3", "H4"}, {"H1", "H2", "H3", "H4", "N1", "N2", "N3", "N4"}},
        {'J', {"J"}, {}},
        {'K', {"K1", "K2", "K3", "K4"}, {}},
        {'M', {"M"}, {}},
        {'N', {"N1", "N2", "N3", "N4"}, {}},
        {'P', {"P"}, {}},
        {'R', {"R1", "R2", "R3", "R4"}, {}},
    };
    const auto& shapes = figureShapes();
    // Looks up the named shape in the digit figure and moves it by dx across and 12 down, the
    // picture's margin.
    auto outlineOf = [&](const std::string& name, double dx) {
        for (const FigureShape& s : shapes)
            if (s.name == name) {
                FigureOutline o = s.outline;
                for (PicturePoint& p : o) {
                    p.x += dx;
                    p.y += 12;
                }
                return o;
            }
        ADD_FAILURE() << name;
        return FigureOutline{};
    };
    // The same case table is checked on a 14-segment and an 8-segment panel; each digit gives one
    // element per slot.
    for (const int size : {14, 8}) {
        Project p = smallDesign();
        p.header.segmentSize = static_cast<std::uint8_t>(size);
        const PanelPicture picture(p);
        EXPECT_EQ(countKind(picture, PictureKind::Segment), 2 * size);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(size) + " " + c.letter);
            const std::vector<std::string>& names = size == 14 ? c.fourteen : c.eight;
            // The second digit stands one figure width right of the first.
            const int i = indexOf(picture, PictureKind::Segment, "LO", c.letter);
            // A letter the panel size lacks has no element at all.
            if (names.empty()) {
                EXPECT_EQ(i, -1);
                continue;
            }
            ASSERT_GE(i, 0);
            std::vector<FigureOutline> expected;
            // LO is the second digit, so its pieces sit at 12 + kFigureWidth.
            for (const std::string& n : names) expected.push_back(outlineOf(n, 12 + kFigureWidth));
            EXPECT_EQ(picture.elements()[static_cast<std::size_t>(i)].pieces, expected);
        }
    }
}

TEST(PanelPicture, DigitsInARowTheWheelBesideThemIconsBelow) {
    const Project p = smallDesign();
    const PanelPicture picture(p);
    // Digits run from x = 12 in steps of kFigureWidth; the row is kFigureHeight tall below the 12
    // margin.
    const double digitsRight = 12 + 2 * kFigureWidth;
    const double rowBottom = 12 + kFigureHeight;
    double iconTop = picture.height();
    for (const PictureElement& e : picture.elements()) {
        switch (e.kind) {
            case PictureKind::Segment:
                for (const FigureOutline& o : e.pieces)
                    for (const PicturePoint& pt : o) {
                        EXPECT_GE(pt.x, 12 + e.record * kFigureWidth);
                        EXPECT_LE(pt.x, 12 + (e.record + 1) * kFigureWidth);
                        EXPECT_GE(pt.y, 12);
                        EXPECT_LE(pt.y, rowBottom);
                    }
                break;
            case PictureKind::Wheel:
                // The wheel's bounding square lies right of the digits, within the row's height
                // and within the picture.
                EXPECT_GE(e.sector.centre.x - e.sector.outerRadius, digitsRight);
                EXPECT_GE(e.sector.centre.y - e.sector.outerRadius, 12);
                EXPECT_LE(e.sector.centre.y + e.sector.outerRadius, rowBottom);
                EXPECT_LE(e.sector.centre.x + e.sector.outerRadius, picture.width());
                // A quarter each, in table order from the top; the point
                // without a bit leaves its quarter empty.
                EXPECT_NEAR(e.sector.startAngle, e.record * 90, 2);
                EXPECT_NEAR(e.sector.sweepAngle, 90, 4);
                break;
            case PictureKind::Icon:
                iconTop = std::min(iconTop, e.frame.y);
                EXPECT_LE(e.frame.x + e.frame.width, picture.width());
                EXPECT_LE(e.frame.y + e.frame.height, picture.height());
                break;
        }
    }
    // Every icon frame starts below the digit row.
    EXPECT_GT(iconTop, rowBottom);
    // Icons in reading order, frames apart.
    const PictureElement& dvd =
        picture.elements()[static_cast<std::size_t>(indexOf(picture, PictureKind::Icon, "DVD"))];
    const PictureElement& play =
        picture.elements()[static_cast<std::size_t>(indexOf(picture, PictureKind::Icon, "PLAY"))];
    EXPECT_EQ(dvd.frame.y, play.frame.y);
    EXPECT_GT(play.frame.x, dvd.frame.x + dvd.frame.width);
    // PLAY has four letters and DVD three.
    EXPECT_GT(play.frame.width, dvd.frame.width);  // a longer name, a wider frame

    // Without digits the wheel takes their place, at the left.
    Project noDigits = p;
    noDigits.header.digitCount = 0;
    const PanelPicture wheelFirst(noDigits);
    EXPECT_EQ(countKind(wheelFirst, PictureKind::Segment), 0);
    // With no segments the wheel's sector is the first element, and its left edge is at the margin
    // of 12.
    const RingSector& ring = wheelFirst.elements().front().sector;
    EXPECT_EQ(ring.centre.x - ring.outerRadius, 12);

    // Many icons wrap into rows no wider than the row above them (or a
    // minimum), each within the picture.
    const PanelPicture full(test::fullProject());
    double widest = 0;
    for (const PictureElement& e : full.elements())
        if (e.kind == PictureKind::Icon) widest = std::max(widest, e.frame.x + e.frame.width);
    EXPECT_LE(widest, full.width());
    // The full project's icons need enough rows to take the picture's height past the digit row by
    // more than 3 * 30.
    EXPECT_GT(full.height(), 12 + kFigureHeight + 3 * 30);
}

// Each case damages the full project and checks the element counts per kind. It also checks that
// every record index stays below its table size (20 digits, 100 icons, 50 wheel points) and that
// every icon and wheel element is bound.
TEST(PanelPicture, DamagedRecordsGiveNoElementAndReadNothingOutsideATable) {
    struct Case {
        const char* name;
        void (*damage)(Project&);
        int segments;
        int icons;
        int wheel;
    };
    const Case cases[] = {
        {"full tables", [](Project&) {}, 20 * 14, 89, 50},
        // More positions than the table holds: the table's 20.
        {"digitCount past the table", [](Project& p) { p.header.digitCount = 200; }, 20 * 14, 89,
         50},
        // The first free record ends every table, whatever follows it.
        {"free records in the middle",
         [](Project& p) {
             p.digitTable[3].number = 0;
             p.iconTable[10].number = 0;
             p.wheelTable[5].number = 0;
         },
         3 * 14, 10 - 1, 5},
        {"fewer positions than records", [](Project& p) { p.header.digitCount = 4; }, 4 * 14, 89,
         50},
        // Sizes the panel cannot have draw what the page's figure draws: the
        // 8-segment figure with its eight slots.
        {"segment size 10", [](Project& p) { p.header.segmentSize = 10; }, 20 * 8, 89, 50},
        {"segment size 255", [](Project& p) { p.header.segmentSize = 255; }, 20 * 8, 89, 50},
        {"segment size 0", [](Project& p) { p.header.segmentSize = 0; }, 0, 89, 50},
        {"no bits at all",
         [](Project& p) {
             for (auto& i : p.iconTable) i.bitMask = 0;
             for (auto& w : p.wheelTable) w.bitMask = 0;
         },
         20 * 14, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Project p = test::fullProject();
        c.damage(p);
        const PanelPicture picture(p);
        EXPECT_EQ(countKind(picture, PictureKind::Segment), c.segments);
        EXPECT_EQ(countKind(picture, PictureKind::Icon), c.icons);
        EXPECT_EQ(countKind(picture, PictureKind::Wheel), c.wheel);
        for (const PictureElement& e : picture.elements()) {
            EXPECT_LT(e.record, e.kind == PictureKind::Segment ? 20
                                : e.kind == PictureKind::Icon  ? 100
                                                               : 50);
            if (e.kind != PictureKind::Segment) {
                EXPECT_TRUE(e.bound());
            }
        }
    }
}

TEST(PanelPicture, LitWhenEveryBoundBitIsSet) {
    Project p = smallDesign();
    p.iconTable[2].ramAddress = 0x50;  // PLAY: past the 64 bytes of the image
    const PanelPicture picture(p);
    const int dvd = indexOf(picture, PictureKind::Icon, "DVD");  // 0x05, 0x0C
    const int play = indexOf(picture, PictureKind::Icon, "PLAY");
    const int unbound = indexOf(picture, PictureKind::Segment, "HI", 'B');
    struct Case {
        std::uint8_t byte5;
        bool dvdLit;
    };
    // DVD needs both bits of 0x0C: 0x04 and 0x08 alone give false, and 0xF3 & 0x0C is 0, so it is
    // also false. 0x0C and 0xFF light it.
    for (const Case c : {Case{0x00, false}, Case{0x04, false}, Case{0x08, false}, Case{0x0C, true},
                         Case{0xFF, true}, Case{0xF3, false}}) {
        DisplayImage image{};
        image[5] = c.byte5;
        EXPECT_EQ(picture.isLit(dvd, image), c.dvdLit) << int(c.byte5);
        EXPECT_EQ(picture.litStates(image)[static_cast<std::size_t>(dvd)], c.dvdLit);
    }
    DisplayImage allOn;
    allOn.fill(0xFF);
    // An unbound segment and PLAY, whose byte lies outside the image, stay dark even with every
    // byte 0xFF; indices outside the element list are also dark.
    EXPECT_FALSE(picture.isLit(unbound, allOn));
    EXPECT_FALSE(picture.isLit(play, allOn));
    EXPECT_FALSE(picture.isLit(-1, allOn));
    EXPECT_FALSE(picture.isLit(static_cast<int>(picture.elements().size()), allOn));

    // Only the elements on a byte can change with it.
    EXPECT_THAT(picture.elementsAt(5), ElementsAre(dvd));
    EXPECT_EQ(picture.elementsAt(7).size(), 3u);
    EXPECT_THAT(picture.elementsAt(6), IsEmpty());
    EXPECT_THAT(picture.elementsAt(0x50), IsEmpty());
    EXPECT_THAT(picture.elementsAt(-1), IsEmpty());
    // Every element listed on some byte must be lit when all bytes are 0xFF.
    const std::vector<bool> lit = picture.litStates(allOn);
    for (int a = 0; a < kRamBytes; ++a)
        for (int i : picture.elementsAt(a)) EXPECT_TRUE(lit[static_cast<std::size_t>(i)]) << i;
}

TEST(PanelPicture, APointFindsTheElementDrawnThere) {
    // For each element of three projects, including the default one, a point inside it must find
    // that very element.
    for (const Project& p : {smallDesign(), Project(), test::fullProject()}) {
        const PanelPicture picture(p);
        for (std::size_t i = 0; i < picture.elements().size(); ++i)
            EXPECT_EQ(picture.elementAt(insidePoint(picture.elements()[i])), static_cast<int>(i))
                << elementCaption(picture.elements()[i]);
    }
    const PanelPicture picture(smallDesign());
    const PictureElement& first =
        *std::find_if(picture.elements().begin(), picture.elements().end(),
                      [](const PictureElement& e) { return e.kind == PictureKind::Wheel; });
    const PicturePoint centre = first.sector.centre;
    const double r = (first.sector.innerRadius + first.sector.outerRadius) / 2;
    EXPECT_EQ(picture.elementAt({0, 0}), -1);
    // The ring's centre lies in its hole, not in any sector.
    EXPECT_EQ(picture.elementAt(centre), -1);  // the hole of the ring
    // The quarter of the point without a bit, at 3 o'clock, is empty.
    EXPECT_EQ(picture.elementAt({centre.x + r, centre.y + 10}), -1);
    EXPECT_EQ(picture.elementAt({picture.width() + 5, 20}), -1);
}

TEST(PanelPicture, FindingsMarkTheElementsOfTheirRecord) {
    const PanelPicture plain(smallDesign());
    struct Case {
        DesignPlace place;
        int position;
        std::vector<std::string> marked;  // captions
    };
    const Case cases[] = {
        {DesignPlace::IconTable, 2, {"PLAY 0x06,0x80"}},
        {DesignPlace::IconTable, 1, {}},  // SPARE: no bit, no element
        {DesignPlace::WheelTable, 3, {"wheel #4 0x07,0x08"}},
        {DesignPlace::TextTable, 0, {}},
        {DesignPlace::Char14Table, 0, {}},
        {DesignPlace::Settings, -1, {}},
    };
    for (const Case& c : cases) {
        // Each case marks a fresh copy, so marks do not carry over between cases.
        PanelPicture picture = plain;
        // A finding is built from a level, a place, a position, a name and a text; only the place
        // and the position decide what is marked.
        picture.markFindings({{FindingLevel::Warning, c.place, c.position, "x", "because"}});
        std::vector<std::string> marked;
        for (const PictureElement& e : picture.elements())
            if (e.flagged()) marked.push_back(elementCaption(e));
        EXPECT_EQ(marked, c.marked) << placeName(c.place) << " " << c.position;
    }
    // A digit's finding marks its whole figure, the segments without a bit too.
    PanelPicture picture = plain;
    picture.markFindings({{FindingLevel::Error, DesignPlace::DigitTable, 1, "LO", "because"}});
    int marked = 0;
    for (const PictureElement& e : picture.elements()) {
        EXPECT_EQ(e.flagged(), e.kind == PictureKind::Segment && e.record == 1);
        marked += e.flagged();
    }
    EXPECT_EQ(marked, 14);
}

TEST(PanelPicture, TheDesignCheckMarksSharedAndUndrivenBits) {
    // checkedPanelPicture runs the design check on p and marks the picture with its findings.
    Project p;  // start-up: digits 2 and 5 light the bits of digit 1
    // Only TITLE is left of the icons, so that no icon shares a bit.
    for (std::size_t i = 1; i < p.iconTable.size(); ++i) p.iconTable[i] = {};
    p.iconTable[0].ramAddress = 0x30;  // TITLE: past the 14 bytes mode 3 drives
    // Wheel point 7 is moved to byte 0x30 as well, on a different bit from TITLE, so both are
    // marked for their bit, not for sharing one.
    p.wheelTable[6].ramAddress = 0x30;
    const PanelPicture picture = checkedPanelPicture(p);
    std::vector<std::string> marked;
    // Only segment A of each flagged digit is kept, and each finding text is cut to its first 20
    // characters, to keep the list short.
    for (const PictureElement& e : picture.elements())
        if (e.flagged() && (e.kind != PictureKind::Segment || e.letter == 'A'))
            marked.push_back(elementCaption(e) + ": " + e.findings.front().text.substr(0, 20));
    EXPECT_EQ(marked, (std::vector<std::string>{
                          "SEG_TITLE_LOW segment A 0x08,0x01: Segments A, B, C, D,",
                          "SEG_HR segment A 0x08,0x01: Segments A, B, C, D,",
                          "wheel #7 0x30,0x01: Its RAM bit 0x30,0x0",
                          "TITLE 0x30,0x80: Its RAM bit 0x30,0x8",
                      }));
}

// What a board's RAM holds after the commands it was sent: Write RAM byte
// sets a byte, All segments lights (1) or clears (0) the bytes in use.
DisplayImage boardRam(const std::vector<std::uint8_t>& bytes, int activeBytes) {
    DisplayImage ram{};
    for (std::size_t i = 0; i + 5 < bytes.size(); i += 6) {
        const std::uint8_t code = bytes[i + 1], a = bytes[i + 3], b = bytes[i + 5];
        if (code == kCmdWriteRam && a < kRamBytes) ram[a] = b;
        if (code == kCmdAllSegments)
            for (int k = 0; k < activeBytes; ++k) ram[static_cast<std::size_t>(k)] = a ? 0xFF : 0;
    }
    return ram;
}

// For each kind of show, the lit states predicted from displayImageAfterShow must equal what the
// bytes actually sent to a recording board would light.
TEST(PanelPicture, AfterEachShowActionTheLitElementsAreThoseTheBoardWasToldToLight) {
    Project p;
    p.header.crossDirectSet = 1;
    // One cross-direct record with two RAM pairs, with crossDirectSet set to 1 in the header.
    p.crossDirectTable[0] = {1, 0, 2, {{0x0B, 0x80}, {0x05, 0x41}}};
    struct Case {
        const char* word;
        const char* name;
        std::vector<std::string> someLit;
        std::vector<std::string> someUnlit;
    };
    const Case cases[] = {
        {"text",
         "stop",
         {"SEG_CHAP_HIGH segment A 0x0C,0x01"},
         {"SEG_CHAP_HIGH segment B 0x0C,0x10"}},
        {"digit", "SEG_MIN_LOW", {"SEG_MIN_LOW segment R 0x05,0x04"}, {"TITLE 0x0B,0x80"}},
        {"icon", "TITLE", {"TITLE 0x0B,0x80"}, {"CHAPTER 0x0B,0x40"}},
        {"icon", "#6", {"PBC 0x05,0x01", "ANGLE 0x05,0x01"}, {"TITLE 0x0B,0x80"}},
        {"wheel", "", {"wheel #1 0x07,0x40", "wheel #7 0x07,0x01"}, {"TITLE 0x0B,0x80"}},
        {"cross", "", {"TITLE 0x0B,0x80", "ONE 0x05,0x40"}, {"CHAPTER 0x0B,0x40"}},
        {"all-on", "", {"TITLE 0x0B,0x80", "wheel #1 0x07,0x40"}, {}},
        {"all-off", "", {}, {"TITLE 0x0B,0x80", "wheel #1 0x07,0x40"}},
    };
    const PanelPicture picture(p);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.word) + " " + c.name);
        // Each case's word is known to parse, so the result is dereferenced directly.
        const ShowWhat what = *showWhatFromWord(c.word);
        const auto checked = choosePanelShow(p, what, c.name);
        ASSERT_TRUE(std::holds_alternative<PanelShowChoice>(checked));
        const PanelShowChoice choice = std::get<PanelShowChoice>(checked);

        test::RecordingBoard board;
        ReceiveFrame frame;
        PanelGrid grid(p.header, board, frame);
        runPanelShow(p, choice, grid, board, {});
        // Rebuilds the board's RAM from the recorded commands, using the grid's count of active
        // bytes for All segments.
        const DisplayImage sent = boardRam(board.bytes, grid.activeByteCount());

        const std::vector<bool> lit = picture.litStates(displayImageAfterShow(p, choice));
        std::vector<std::string> litCaptions;
        for (std::size_t i = 0; i < lit.size(); ++i) {
            const PictureElement& e = picture.elements()[i];
            // An element counts as lit only if it is bound and every one of its pairs has all its
            // mask bits set in the sent RAM.
            bool expected = e.bound();
            for (const RamPair& pair : e.bits)
                expected = expected && (sent[pair.ramAddress] & pair.bitMask) == pair.bitMask;
            EXPECT_EQ(lit[i], expected) << elementCaption(e);
            if (lit[i]) litCaptions.push_back(elementCaption(e));
        }
        // The named captions pin down a few elements per case on top of the element-by-element
        // comparison.
        for (const std::string& s : c.someLit)
            EXPECT_NE(std::find(litCaptions.begin(), litCaptions.end(), s), litCaptions.end()) << s;
        for (const std::string& s : c.someUnlit)
            EXPECT_EQ(std::find(litCaptions.begin(), litCaptions.end(), s), litCaptions.end()) << s;
    }
}

TEST(PanelPicture, CaptionsNameTheRecordAndItsBits) {
    const PanelPicture picture(smallDesign());
    const auto& e = picture.elements();
    // A caption is the name, the kind, the letter for segments, then the bits or "no RAM bit";
    // wheel points are named "#" plus their number.
    EXPECT_EQ(elementCaption(e[0]), "HI segment A 0x00,0x01");
    EXPECT_EQ(elementCaption(e[1]), "HI segment B no RAM bit");
    EXPECT_EQ(
        elementCaption(e[static_cast<std::size_t>(indexOf(picture, PictureKind::Wheel, "#3"))]),
        "wheel #3 0x07,0x10");
    // ramBitsText joins the pairs with single spaces.
    EXPECT_EQ(ramBitsText({{0x0B, 0x80}, {0x3F, 0x0C}}), "0x0B,0x80 0x3F,0x0C");
}

TEST(PanelPicture, TooltipsNameTheRecordItsBitsAndFindings) {
    PanelPicture picture(smallDesign());
    const Finding shared{FindingLevel::Warning, DesignPlace::IconTable, 2, "PLAY",
                         "Its bit is shared."};
    picture.markFindings({shared});
    struct Case {
        PictureKind kind;
        std::string name;
        char letter;
        std::string tooltip;
    };
    // A tooltip adds the record as position + 1 in brackets (HI at position 0 is Font record 1,
    // PLAY at 2 is Icon record 3), then one line per finding.
    const Case cases[] = {
        {PictureKind::Segment, "HI", 'M', "HI segment M 0x01,0x80 (Font record 1)"},
        {PictureKind::Segment, "LO", 'B', "LO segment B no RAM bit (Font record 2)"},
        {PictureKind::Icon, "DVD", 0, "DVD 0x05,0x0C (Icon record 1)"},
        {PictureKind::Icon, "PLAY", 0, "PLAY 0x06,0x80 (Icon record 3)\n" + findingLine(shared)},
        {PictureKind::Wheel, "#4", 0, "wheel #4 0x07,0x08 (Wheel record 4)"},
    };
    for (const Case& c : cases) {
        const int i = indexOf(picture, c.kind, c.name, c.letter);
        ASSERT_GE(i, 0) << c.name;
        EXPECT_EQ(elementTooltip(picture.elements()[static_cast<std::size_t>(i)]), c.tooltip);
    }
}

}  // namespace
}  // namespace lumadex
