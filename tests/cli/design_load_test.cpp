// How every lumadex-cli command loads a design, and that the program's load
// (the design document) gives the same design and so the same files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/edit/project_document.h"
#include "core/firmware/header_generator.h"
#include "core/firmware/key_file.h"
#include "core/model/file_writer.h"
#include "core/model/project_file.h"
#include "core/textform/design_file.h"
#include "core/textform/design_json.h"
#include "support/cli_runner.h"
#include "support/damaged_designs.h"
#include "support/damaged_settings.h"
#include "support/full_project.h"
#include "support/temp_dir.h"

namespace lumadex {
namespace {

namespace fs = std::filesystem;

test::CliResult cli(const test::TempDir& dir, const std::vector<std::string>& args) {
    return test::runCli(args, {}, dir.path().string());
}

// Every command that reads a design, with the file it would write (empty
// for those that write to standard output only).
struct DesignCommand {
    std::vector<std::string> args;  // DESIGN stands for the design file
    std::string writes;
};

const std::vector<DesignCommand>& designCommands() {
    static const std::vector<DesignCommand> commands = {
        {{"headers", "DESIGN", "-o", "out"}, "out"},
        {{"keyfile", "DESIGN", "-o", "vfd_key.h"}, "vfd_key.h"},
        {{"irfile", "DESIGN", "-o", "ir_key.h"}, "ir_key.h"},
        {{"export", "DESIGN", "-o", "design.json"}, "design.json"},
        {{"import", "DESIGN", "-o", "design.vfd"}, "design.vfd"},
        {{"check", "DESIGN"}, ""},
        {{"show", "DESIGN", "--dry-run", "all-on"}, ""},
        {{"render", "DESIGN", "-o", "panel.svg"}, "panel.svg"},
        {{"monitor", "-", "--design", "DESIGN"}, ""},
        {{"keytest", "DESIGN", "--port", "/dev/null"}, ""},
    };
    return commands;
}

std::vector<std::string> argsFor(const DesignCommand& command, const std::string& file) {
    std::vector<std::string> args = command.args;
    for (std::string& a : args)
        if (a == "DESIGN") a = file;
    return args;
}

// Settings a design may not hold are refused by every command, in either
// form: one line naming the file, the field, its value and what is allowed;
// nothing written and, for show, no command printed (so none would be sent).
TEST(CliDesignLoad, DamagedSettingsAreRefusedByEveryCommand) {
    test::TempDir dir;
    for (const test::DamagedSettings& c : test::damagedSettings()) {
        Project design;
        c.damage(design.header);
        ASSERT_TRUE(saveProjectFile(dir / "damaged.vfd", design));
        ASSERT_TRUE(writeFileSafely(dir / "damaged.txt", asBytes(designJsonText(design))));
        for (const char* file : {"damaged.vfd", "damaged.txt"}) {
            const bool text = std::string(file) == "damaged.txt";
            // A .vfd file with such settings is none the program writes.
            const std::string reason =
                text ? c.jsonReason() : "not a Lumadex design: " + c.vfdReason();
            for (const DesignCommand& command : designCommands()) {
                const std::vector<std::string> args = argsFor(command, file);
                SCOPED_TRACE(args[0] + " " + file + ": " + reason);
                const test::CliResult r = cli(dir, args);
                EXPECT_EQ(r.exitCode, 1);
                EXPECT_EQ(r.out, "");
                EXPECT_EQ(r.err, "lumadex-cli: Cannot load \"" + std::string(file) +
                                     "\": " + reason + "\n");
                if (!command.writes.empty()) {
                    EXPECT_FALSE(fs::exists(dir / command.writes));
                }
            }
        }
    }
}

// Zeros one byte longer than the largest project are no design, not an empty one.
TEST(CliDesignLoad, AFileLongerThanAnyProjectIsRefusedByEveryCommand) {
    test::TempDir dir;
    ASSERT_TRUE(
        writeFileSafely(dir / "zeros.vfd", std::vector<std::uint8_t>(kLargestProjectFile + 1, 0)));
    for (const DesignCommand& command : designCommands()) {
        SCOPED_TRACE(command.args[0]);
        const test::CliResult r = cli(dir, argsFor(command, "zeros.vfd"));
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err,
                  "lumadex-cli: Cannot load \"zeros.vfd\": not a Lumadex design: the file is "
                  "longer than the 16742 bytes of the largest project file\n");
    }
}

// Damaged text forms, programs and damaged .vfd files are refused by every
// command with the load's one line (which names the file, says it is no
// design and why, damaged bytes escaped); nothing is written, and nothing
// printed on standard output.
TEST(CliDesignLoad, DamagedFilesAreRefusedByEveryCommand) {
    test::TempDir dir;
    for (const test::DamagedDesign& d : test::damagedDesigns()) {
        ASSERT_TRUE(writeFileSafely(dir / d.name, d.bytes));
        // The program's own load says the same of the file.
        Project project;
        const Status loaded = loadDesignFile(dir / d.name, project);
        ASSERT_FALSE(loaded);
        std::string expected = loaded.message();
        expected.replace(expected.find((dir / d.name).string()), (dir / d.name).string().size(),
                         d.name);
        for (const DesignCommand& command : designCommands()) {
            const std::vector<std::string> args = argsFor(command, d.name);
            SCOPED_TRACE(args[0] + " " + d.name);
            const test::CliResult r = cli(dir, args);
            EXPECT_EQ(r.exitCode, 1);
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(r.err, "lumadex-cli: " + expected + "\n");
            EXPECT_NE(
                r.err.find("Cannot load \"" + std::string(d.name) + "\": not a Lumadex design: "),
                std::string::npos);
            if (!command.writes.empty()) {
                EXPECT_FALSE(fs::exists(dir / command.writes));
            }
        }
    }
}

// Two designs loaded one after the other in the program: A with edited key
// names and direct-cross entries, then B without either block. The program
// then saves, makes headers and key files exactly as lumadex-cli does from B
// alone, for B in either form.
TEST(CliDesignLoad, ADesignLoadedAfterAnotherGivesTheCommandLinesFiles) {
    test::TempDir dir;
    ASSERT_TRUE(saveProjectFile(dir / "a.vfd", test::fullProject()));
    Project b;
    b.header.driverIc = 0;
    b.header.modeSet = 9;
    b.textTable[0].setName("halt");
    ASSERT_TRUE(saveProjectFile(dir / "b.vfd", b));
    ASSERT_TRUE(writeFileSafely(dir / "b.json", asBytes(designJsonText(b))));

    for (const char* file : {"b.vfd", "b.json"}) {
        SCOPED_TRACE(file);
        Project project;
        ProjectDocument document(project);
        ASSERT_TRUE(document.load(dir / "a.vfd"));
        ASSERT_TRUE(document.load(dir / file));
        ASSERT_TRUE(document.save(dir / "saved.json"));
        ASSERT_TRUE(document.save(dir / "saved.vfd"));

        ASSERT_EQ(cli(dir, {"export", file, "-o", "cli.json"}).exitCode, 0);
        EXPECT_EQ(test::readFile(dir / "saved.json"), test::readFile(dir / "cli.json"));
        EXPECT_EQ(test::readFile(dir / "saved.vfd"), test::readFile(dir / "b.vfd"));

        for (const int keyIc : {kKeyIcF16311, kKeyIcF16312}) {
            const test::CliResult r = cli(
                dir,
                {"keyfile", file, "--ic", keyIc == kKeyIcF16311 ? "F16311" : "F16312", "-o", "-"});
            ASSERT_EQ(r.exitCode, 0) << r.err;
            EXPECT_EQ(vfdKeyFileText(project, keyIc), r.out);
        }
        const test::CliResult ir = cli(dir, {"irfile", file, "-o", "-"});
        ASSERT_EQ(ir.exitCode, 0) << ir.err;
        EXPECT_EQ(irKeyFileText(project), ir.out);

        ASSERT_EQ(cli(dir, {"headers", file, "-o", "cli"}).exitCode, 0);
        const GeneratedHeaders headers = HeaderGenerator::generate(project);
        EXPECT_EQ(headers.vfdCus, test::readFile(dir / "cli" / "vfd_cus.h"));
        EXPECT_EQ(headers.vfdFunc, test::readFile(dir / "cli" / "vfd_func.h"));
    }
}

}  // namespace
}  // namespace lumadex
