// Loading a design file of either form from what the user picks, pipes
// included.
#include "core/textform/design_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <thread>

#include "core/model/project_file.h"
#include "core/textform/design_json.h"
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

}  // namespace
}  // namespace lumadex
