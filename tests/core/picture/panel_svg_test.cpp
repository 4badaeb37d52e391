/*
 * Checks that the SVG drawn for a panel picture parses back as well-formed XML and carries one
 * tagged element per bound picture element, in the picture's order. Each tagged element holds that
 * element's kind, name, segment letter, RAM bits, lit state and finding flag. Unbound elements are
 * drawn apart, with class "unbound" and no RAM bits. Names made of any Latin-1 bytes must come
 * back as the UTF-8 that expectedText predicts, both through the picture and through xmlEscaped
 * directly. An empty design yields an SVG with no tagged elements.
 */
#include "core/picture/panel_svg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/xml_elements.h"

namespace lumadex {
namespace {

using test::parseXml;
using test::XmlDocument;
using test::XmlElement;

// The UTF-8 a parser gives back for a Latin-1 name: each byte its own code
// point, except the control characters XML cannot hold, which come back as
// their control pictures.
std::string expectedText(std::string_view latin1) {
    std::string out;
    for (const char c : latin1) {
        // Going through unsigned char keeps bytes 0x80 and up positive, so 0xE9 gives code 233
        // rather than a negative value.
        unsigned code = static_cast<unsigned char>(c);
        // Byte 0x01 becomes U+2401 and 0x7F becomes U+2421, while tab, newline and carriage return
        // pass through unchanged.
        if ((code < 0x20 && code != '\t' && code != '\n' && code != '\r') || code == 0x7F)
            code = code == 0x7F ? 0x2421 : 0x2400 + code;
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            // Two bytes cover codes 0x80 to 0x7FF: 0xE9 gives 0xC0|3 = 0xC3, then 0x80|0x29 =
            // 0xA9.
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            // Three bytes suffice because the largest code reached is a control picture below
            // 0x10000; U+2401 gives E2 90 81.
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out;
}

std::string kindWord(PictureKind kind) {
    // Any kind that is neither Segment nor Icon is expected as "wheel".
    return kind == PictureKind::Segment ? "segment" : kind == PictureKind::Icon ? "icon" : "wheel";
}

// The start-up design with a few changes that matter to a picture: a digit
// segment without a bit, an icon with two bits, an icon whose name needs
// escaping, and a wheel point without a bit.
Project reviewDesign(int segmentSize) {
    Project p;
    p.header.segmentSize = static_cast<std::uint8_t>(segmentSize);
    p.digitTable[2].segments[1] = {0x0C, 0x00};
    p.iconTable[3] = {4, "A<&>\"'B", 0x05, 0x06};
    p.wheelTable[2].bitMask = 0;
    return p;
}

TEST(PanelSvg, ParsedBackItGivesTheSameElementsAndStates) {
    // Both segment sizes run, so every check holds for 14- and 8-segment digits alike.
    for (const int size : {14, 8}) {
        SCOPED_TRACE(size);
        PanelPicture picture(reviewDesign(size));
        // Two findings go on icon record 0 and one on wheel record 1. The icon's flag is expected
        // to be the stronger level, error, and its title lists both findings in the order given.
        picture.markFindings({
            {FindingLevel::Error, DesignPlace::IconTable, 0, "TITLE", "first"},
            {FindingLevel::Warning, DesignPlace::IconTable, 0, "TITLE", "second"},
            {FindingLevel::Warning, DesignPlace::WheelTable, 1, "", "third"},
        });
        DisplayImage image{};
        image[0x08] = 0x91;  // SEG_TITLE_HIGH's A, B and G and the digits on its bits
        image[0x05] = 0x06;  // both bits of icon 4, and the icons on one of them
        image[0x07] = 0x40;  // wheel point 1
        const std::string svg = panelSvg(picture, image);
        const XmlDocument doc = parseXml(svg);
        ASSERT_TRUE(doc.wellFormed) << doc.error;

        const XmlElement& root = doc.elements.front();
        EXPECT_EQ(root.tag, "svg");
        EXPECT_EQ(root.attribute("width"), std::to_string(static_cast<int>(picture.width())));
        EXPECT_EQ(root.attribute("viewBox"),
                  "0 0 " + root.attribute("width") + " " + root.attribute("height"));

        // lit is indexed like elements(), so lit[i] is the state of element i.
        const std::vector<bool> lit = picture.litStates(image);
        // Drawn elements are matched to bound picture elements one after another, so the SVG must
        // keep the picture's element order and leave unbound ones out of data-kind.
        std::vector<const XmlElement*> drawn = doc.withAttribute("data-kind");
        std::size_t next = 0;
        int unbound = 0;
        int litCount = 0;
        for (std::size_t i = 0; i < picture.elements().size(); ++i) {
            const PictureElement& e = picture.elements()[i];
            if (!e.bound()) {
                ++unbound;
                continue;
            }
            ASSERT_LT(next, drawn.size());
            const XmlElement& x = *drawn[next++];
            SCOPED_TRACE(elementCaption(e));
            EXPECT_EQ(x.tag, e.kind == PictureKind::Icon ? "g" : "path");
            EXPECT_EQ(x.attribute("data-kind"), kindWord(e.kind));
            EXPECT_EQ(x.attribute("data-name"), expectedText(e.name));
            EXPECT_EQ(x.attribute("data-segment"),
                      e.kind == PictureKind::Segment ? std::string(1, e.letter) : "");
            EXPECT_EQ(x.has("data-segment"), e.kind == PictureKind::Segment);
            EXPECT_EQ(x.attribute("data-ram"), ramBitsText(e.bits));
            EXPECT_EQ(x.attribute("class"), lit[i] ? "lit" : "unlit");
            litCount += lit[i];
            // Only the two marked records carry a flag; every other element must have an empty
            // data-flag.
            const std::string flag = e.record == 0 && e.kind == PictureKind::Icon    ? "error"
                                     : e.record == 1 && e.kind == PictureKind::Wheel ? "warning"
                                                                                     : "";
            EXPECT_EQ(x.attribute("data-flag"), flag);
            // The title starts with the element's caption; finding lines may follow it, so only
            // that prefix is compared.
            const XmlElement* title = doc.child(x, "title");
            ASSERT_NE(title, nullptr);
            EXPECT_EQ(title->text.substr(0, elementCaption(e).size()),
                      expectedText(elementCaption(e)));
            if (e.kind == PictureKind::Icon) {
                const XmlElement* text = doc.child(x, "text");
                ASSERT_NE(text, nullptr);
                EXPECT_EQ(text->text, expectedText(e.name));
                EXPECT_NE(doc.child(x, "rect"), nullptr);
            }
        }
        // No drawn element may be left unmatched once every bound one is used.
        EXPECT_EQ(next, drawn.size());
        EXPECT_GT(litCount, 3);
        EXPECT_EQ(unbound, 1);

        int unboundPaths = 0;
        // Unbound elements appear only with class "unbound" and no RAM bits, one for each element
        // skipped above.
        for (const XmlElement& x : doc.elements)
            if (x.attribute("class") == "unbound") {
                ++unboundPaths;
                EXPECT_FALSE(x.has("data-ram"));
            }
        EXPECT_EQ(unboundPaths, unbound);

        // The escaped name, and the flagged icon's findings in its title.
        bool sawEscaped = false;
        for (const XmlElement* x : drawn) {
            // The parser has undone the escaping, so the raw name with its markup characters must
            // come back.
            sawEscaped = sawEscaped || x->attribute("data-name") == "A<&>\"'B";
            if (x->attribute("data-name") == "TITLE") {
                EXPECT_EQ(doc.child(*x, "title")->text,
                          "TITLE 0x0B,0x80\nerror: IconTable record 1 \"TITLE\": first\nwarning: "
                          "IconTable record 1 \"TITLE\": second");
            }
        }
        EXPECT_TRUE(sawEscaped);
    }
}

TEST(PanelSvg, ANameOfAnyBytesGivesWellFormedUtf8) {
    // Every byte a name field can hold, spread over the names of icons.
    std::string all;
    // Byte 0 is left out; bytes 1 to 255 make 255 characters.
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    Project p;
    // Digits, wheel points and all stock icons are cleared, so the named icons are the only drawn
    // elements.
    p.header.digitCount = 0;
    p.wheelTable = {};
    p.iconTable = {};
    std::vector<std::string> names;
    // Slicing into 19-byte names gives 13 full names and one of 8 bytes, so 14 icons numbered 1 to
    // 14.
    for (std::size_t at = 0, i = 0; at < all.size(); at += 19, ++i) {
        names.push_back(all.substr(at, 19));
        p.iconTable[i].number = static_cast<std::uint8_t>(i + 1);
        p.iconTable[i].setName(names.back());
        // Each icon gets a bit so it counts as bound and is drawn.
        p.iconTable[i].ramAddress = 0x01;
        p.iconTable[i].bitMask = 0x01;
    }
    const PanelPicture picture(p);
    const XmlDocument doc = parseXml(panelSvg(picture, DisplayImage{}));
    ASSERT_TRUE(doc.wellFormed) << doc.error;
    const auto icons = doc.withAttribute("data-kind");
    ASSERT_EQ(icons.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(icons[i]->attribute("data-name"), expectedText(names[i])) << i;
        EXPECT_EQ(doc.child(*icons[i], "text")->text, expectedText(names[i])) << i;
    }
    // The same rule for any text, in content and in an attribute.
    const std::string escaped = xmlEscaped(all);
    // The same escaped text goes in an attribute and in content, and both must unescape to the
    // expected UTF-8.
    const XmlDocument bare = parseXml("<a b=\"" + escaped + "\">" + escaped + "</a>");
    ASSERT_TRUE(bare.wellFormed) << bare.error;
    EXPECT_EQ(bare.elements[0].attribute("b"), expectedText(all));
    EXPECT_EQ(bare.elements[0].text, expectedText(all));
}

TEST(PanelSvg, AnEmptyDesignIsAnEmptyPanel) {
    Project p;
    p.header.digitCount = 0;
    p.iconTable = {};
    p.wheelTable = {};
    const XmlDocument doc = parseXml(panelSvg(PanelPicture(p), DisplayImage{}));
    ASSERT_TRUE(doc.wellFormed) << doc.error;
    EXPECT_TRUE(doc.withAttribute("data-kind").empty());
    // With nothing to draw, the test expects a width of 24.
    EXPECT_EQ(doc.elements.front().attribute("width"), "24");
}

}  // namespace
}  // namespace lumadex
