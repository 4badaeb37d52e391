// Loading a design file of either form from what the user picks, pipes
// included.
#include "core/textform/design_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "core/model/file_writer.h"
#include "core/model/project_file.h"
#include "core/textform/design_json.h"
#include "support/damaged_designs.h"
#include "support/full_project.h"
#include "support/temp_dir.h"

namespace lumadex {
namespace {

// Loads the file on another thread; true when it ended within the time. A
// load still waiting then is set free by a writer that opens and closes the
// pipe, so the test never hangs.
bool loadEndsSoon(const std::filesystem::path& fifo, Project& project, Status& result) {
    auto done = std::async(std::launch::async, [&] { return loadDesignFile(fifo, project); });
    const bool soon = done.wait_for(std::chrono::seconds(3)) == std::future_status::ready;
    if (!soon) {
        const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
    }
    result = done.get();
    return soon;
}

TEST(DesignFile, APipeWithoutWriterIsRefusedAtOnceNotWaitedFor) {
    test::TempDir dir;
    const auto fifo = dir / "design.vfd";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    Project p;
    p.iconTable[0].setName("KEPT");
    Status s = Status::success();
    EXPECT_TRUE(loadEndsSoon(fifo, p, s)) << "the load waited for a writer";
    EXPECT_FALSE(s);
    EXPECT_NE(s.message().find("design.vfd"), std::string::npos) << s.message();
    EXPECT_EQ(p.iconTable[0].nameText(), "KEPT");
}

TEST(DesignFile, APipeWithAWriterIsReadToTheEnd) {
    test::TempDir dir;
    const auto fifo = dir / "design.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    Project sent;
    sent.iconTable[0].setName("PIPED");
    const std::string text = designJsonText(sent);
    // The writer is there before the load opens the pipe, as with a shell's
    // process substitution, and writes more than a pipe holds at once.
    std::thread writer([&] {
        const int fd = ::open(fifo.c_str(), O_WRONLY);
        std::size_t done = 0;
        while (fd >= 0 && done < text.size()) {
            const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        if (fd >= 0) ::close(fd);
    });
    // Give the writer time to open its end (it blocks until a reader comes).
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    Project p;
    const Status s = loadDesignFile(fifo, p);
    writer.join();
    ASSERT_TRUE(s) << s.message();
    EXPECT_EQ(p.iconTable[0].nameText(), "PIPED");
    EXPECT_EQ(projectFileImage(p), projectFileImage(sent));
}

std::vector<std::uint8_t> bytesOf(const std::string& s) {
    return {s.begin(), s.end()};
}

// Each form loads by what it is, never by the file's name: text that parses
// as JSON with the format field, and bytes of a .vfd file's length whose
// settings record the load allows, the first byte "{" or a stale tail (a
// longer file saved over) included.
TEST(DesignFile, EachFormLoadsByWhatItIs) {
    Project text = test::fullProject();
    text.iconTable[0].setName("FROM_TEXT");
    Project brace;
    brace.wheelTable[0].number = '{';
    Project both;
    both.header.keyNamesEdited = 1;
    both.header.crossDirectSet = 1;
    std::vector<std::uint8_t> staleTail = projectFileImage(Project());
    const std::vector<std::uint8_t> longer = projectFileImage(both);
    staleTail.insert(staleTail.end(), longer.begin() + 11562, longer.end());

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        Project expected;
    };
    const Case cases[] = {
        {"text form", bytesOf(designJsonText(text)), text},
        {"text form after a byte order mark and blanks",
         bytesOf("\xEF\xBB\xBF\n  " + designJsonText(text)), text},
        {"image", projectFileImage(text), text},
        {"image that opens with {", projectFileImage(brace), brace},
        {"image with both optional blocks", projectFileImage(both), both},
        {"image with the tail of a longer one", staleTail, Project()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Project p;
        p.textTable[0].setName("before");
        const Status s = loadDesignBytes(c.bytes, p);
        ASSERT_TRUE(s) << s.message();
        EXPECT_EQ(projectFileImage(p), projectFileImage(c.expected));
        EXPECT_TRUE(p == c.expected);
    }
}

// Whatever is neither is refused as no design, with why: for what opens as a
// JSON object the JSON reason, else why it is no .vfd file. The design stays.
TEST(DesignFile, AnythingElseIsRefusedAsNoDesign) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::string reason;  // the start of the message
    };
    std::vector<Case> cases = {
        {{}, "not a Lumadex design: the file is empty"},
        {bytesOf("{ not quite JSON"), "not a Lumadex design: line 1, column 4: syntax error"},
        {bytesOf("[]"), "not a Lumadex design: the file is 2 bytes long, shorter than the 11562"},
        {bytesOf("2e2222e"), "not a Lumadex design: the file is 7 bytes long"},
        {bytesOf(R"({"name": "panel", "version": 2})"),
         R"(not a Lumadex design: the field "format" is missing)"},
        {bytesOf(R"({"format": "lumadex-design/2"})"),
         R"(not a Lumadex design: format: "lumadex-design/2" is not "lumadex-design/1")"},
        {bytesOf(R"({"format": "lumadex-design/1", "settings": 7e999})"),
         "not a Lumadex design: line 1, column 48: number overflow parsing '7e999'"},
    };
    for (const test::DamagedDesign& d : test::damagedDesigns()) {
        std::string reason = "not a Lumadex design: ";
        if (d.mentions.front().rfind("line ", 0) == 0) reason += d.mentions.front();
        cases.push_back({d.bytes, reason});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        Project p = test::fullProject();
        const Project before = p;
        const Status s = loadDesignBytes(c.bytes, p);
        ASSERT_FALSE(s);
        EXPECT_EQ(s.message().rfind(c.reason, 0), 0u) << s.message();
        EXPECT_TRUE(test::printableLine(s.message())) << s.message();
        EXPECT_TRUE(p == before);
    }
}

// From a file, the refusal names it and says all of why in one printable line.
TEST(DesignFile, ADamagedFileIsRefusedWithItsNameAndWhy) {
    test::TempDir dir;
    for (const test::DamagedDesign& d : test::damagedDesigns()) {
        SCOPED_TRACE(d.name);
        ASSERT_TRUE(writeFileSafely(dir / d.name, d.bytes));
        Project p = test::fullProject();
        const Project before = p;
        const Status s = loadDesignFile(dir / d.name, p);
        ASSERT_FALSE(s);
        const std::string start =
            "Cannot load \"" + (dir / d.name).string() + "\": not a Lumadex design: ";
        EXPECT_EQ(s.message().rfind(start, 0), 0u) << s.message();
        for (const std::string& m : d.mentions)
            EXPECT_NE(s.message().find(m), std::string::npos) << m << "\n" << s.message();
        EXPECT_TRUE(test::printableLine(s.message())) << s.message();
        EXPECT_TRUE(p == before);
    }
}

}  // namespace
}  // namespace lumadex
