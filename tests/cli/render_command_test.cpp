// lumadex-cli render, run as a real process: the picture it writes, read back
// with an XML parser, lit as the show action leaves the panel; and its
// refusals, which are those of show and leave the target alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "core/model/file_writer.h"
#include "core/model/project.h"
#include "core/model/project_file.h"
#include "core/panel/panel_show.h"
#include "core/panel/show_image.h"
#include "core/picture/panel_picture.h"
#include "core/picture/panel_svg.h"
#include "core/textform/design_json.h"
#include "support/cli_runner.h"
#include "support/temp_dir.h"
#include "support/xml_elements.h"

namespace lumadex {
namespace {

struct Design {
    Design() {
        project.iconTable[1].bitMask = 0;  // CHAPTER: no bit
        const std::vector<std::uint8_t> image = projectFileImage(project);
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(image.data()), std::streamsize(image.size()));
        std::ofstream(dir / "panel.json", std::ios::binary) << designJsonText(project);
    }

    // The picture the program's own core makes for the action.
    std::string expected(const std::string& word = {}, const std::string& name = {}) {
        DisplayImage image{};
        if (!word.empty()) {
            const auto choice = choosePanelShow(project, *showWhatFromWord(word), name);
            image = displayImageAfterShow(project, std::get<PanelShowChoice>(choice));
        }
        return panelSvg(checkedPanelPicture(project), image);
    }

    test::TempDir dir;
    Project project;
    std::string file = (dir / "panel.vfd").string();
};

// The data-name of every lit element of a kind.
std::vector<std::string> litNames(const test::XmlDocument& doc, const std::string& kind) {
    std::vector<std::string> out;
    for (const test::XmlElement* e : doc.withAttribute("data-kind"))
        if (e->attribute("data-kind") == kind && e->attribute("class") == "lit")
            out.push_back(e->attribute("data-name"));
    return out;
}

TEST(Render, WritesThePictureLitAsTheShowActionLeavesThePanel) {
    Design d;
    struct Case {
        std::vector<std::string> what;
        std::vector<std::string> litIcons;
        std::vector<std::string> litWheel;
    };
    const Case cases[] = {
        {{}, {}, {}},
        {{"icon", "TITLE"}, {"TITLE"}, {}},
        // The start-up icons on 0x05,0x01 share the bit: one lights all.
        {{"icon", "#5"}, {"PBC", "ANGLE", "MP3", "COLON2", "STOP", "PAL", "AC3"}, {}},
        {{"wheel"}, {}, {"#1", "#2", "#3", "#4", "#5", "#6", "#7"}},
        {{"all-off"}, {}, {}},
    };
    for (const Case& c : cases) {
        const std::string what = c.what.empty() ? "nothing" : c.what[0];
        SCOPED_TRACE(what);
        std::vector<std::string> args = {"render", d.file};
        args.insert(args.end(), c.what.begin(), c.what.end());
        args.insert(args.end(), {"-o", (d.dir / "panel.svg").string()});
        const test::CliResult r = test::runCli(args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "");
        const std::string svg = test::readFile(d.dir / "panel.svg");
        EXPECT_EQ(svg,
                  d.expected(c.what.empty() ? "" : c.what[0], c.what.size() > 1 ? c.what[1] : ""));

        const test::XmlDocument doc = test::parseXml(svg);
        ASSERT_TRUE(doc.wellFormed) << doc.error;
        EXPECT_EQ(litNames(doc, "icon"), c.litIcons);
        EXPECT_EQ(litNames(doc, "wheel"), c.litWheel);
        // 9 digits of 14 segments, 7 wheel points, 38 icons with a bit.
        EXPECT_EQ(doc.withAttribute("data-kind").size(), 9u * 14 + 7 + 38);
    }

    // A message lights its digits; -o - writes to standard output, and the
    // text form of the design gives the same picture.
    for (const std::string& design : {d.file, (d.dir / "panel.json").string()}) {
        const test::CliResult r = test::runCli({"render", design, "text", "stop", "-o", "-"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, d.expected("text", "stop"));
        const std::vector<std::string> digits = litNames(test::parseXml(r.out), "segment");
        EXPECT_NE(std::find(digits.begin(), digits.end(), "SEG_CHAP_HIGH"), digits.end());
        EXPECT_EQ(std::find(digits.begin(), digits.end(), "SEG_SEC_LOW"), digits.end());
    }
}

TEST(Render, RefusesAsShowDoesAndLeavesTheTargetAlone) {
    Design d;
    const std::string target = (d.dir / "old.svg").string();
    const std::string before = "the old picture\n";
    struct Case {
        std::vector<std::string> args;  // after "render DESIGN"
        int status;
        std::string err;  // the start of standard error
    };
    const Case cases[] = {
        {{"icon", "CHAPTER", "-o", target}, 1, "lumadex-cli: This Icon is empty!\n"},
        {{"icon", "NOPE", "-o", target},
         1,
         "lumadex-cli: no icon named 'NOPE'; the icons in " + d.file +
             " are:\n  TITLE\n  CHAPTER\n"},
        {{"cross", "-o", target}, 1, "lumadex-cli: No Cross Direct Data\n"},
        {{"sparkle", "-o", target}, 2, "lumadex-cli: unknown WHAT 'sparkle'\n"},
        {{"text", "-o", target}, 2, "lumadex-cli: text needs a NAME\n"},
        {{"wheel", "extra", "-o", target}, 2, "lumadex-cli: unexpected argument 'extra'\n"},
        {{"wheel"}, 2, "lumadex-cli: missing -o\n"},
        {{"-o", (d.dir / "nowhere" / "x.svg").string()}, 1, "lumadex-cli: Cannot write"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.err);
        std::ofstream(target, std::ios::binary) << before;
        std::vector<std::string> args = {"render", d.file};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const test::CliResult r = test::runCli(args);
        EXPECT_EQ(r.exitCode, c.status);
        EXPECT_EQ(r.err.rfind(c.err, 0), 0u) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(test::readFile(target), before);
    }
    const test::CliResult missing =
        test::runCli({"render", (d.dir / "none.vfd").string(), "-o", target});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err.rfind("lumadex-cli: Cannot open", 0), 0u) << missing.err;
    EXPECT_EQ(test::readFile(target), before);
}

}  // namespace
}  // namespace lumadex
