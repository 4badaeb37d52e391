/*
 * Tests writeFileReplacing, writeFileSet and prepareFileWrite against many kinds of target:
 * regular files, missing files, symbolic and hard links, devices, FIFOs, sockets, folders and
 * read-only folders. Most cases run the write in a forked child through writeAsUser. When the
 * tests run as root, that child is the nobody user, so permission checks apply; it uses the
 * creation mask 022 and can run under a 4-byte file size limit. The error text comes back to the
 * parent through a pipe. After every case the folder is searched for names containing
 * ".lumadex-tmp-", the writer's temporary files, and none may remain.
 */
#include "core/model/file_writer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "core/model/project_file.h"
#include "support/file_size_limit.h"
#include "support/small_disk.h"
#include "support/temp_dir.h"

namespace lumadex {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::TempDir;

// The user and group id given to targets, and taken by the child, when the tests run as root.
constexpr uid_t kNobody = 65534;
const std::string kOld = "the old contents, longer than the new ones\n";
const std::string kNew = "new contents\n";

bool asRoot() {
    return ::geteuid() == 0;
}

// The mode is set after the write, so the file gets exactly this mode whatever the creation mask
// is.
void put(const fs::path& p, const std::string& text, mode_t mode = 0644) {
    std::ofstream(p, std::ios::binary) << text;
    ::chmod(p.c_str(), mode);
}

// Gives a path to the user the writes run as (nobody, when the tests run as
// root: root ignores permissions, so permissions are tried as an ordinary user).
void own(const fs::path& p) {
    // lchown changes a link itself and not the file it names; aborting on failure stops the run,
    // since no later permission check would mean anything.
    if (asRoot() && ::lchown(p.c_str(), kNobody, kNobody) != 0) std::abort();
}

// lstat does not follow links, so a symbolic link reports itself and not its target. st is
// zero-initialised.
struct stat lstatOf(const fs::path& p) {
    struct stat st {};
    ::lstat(p.c_str(), &st);
    return st;
}

mode_t kindOf(const fs::path& p) {
    // S_IFMT keeps only the file-type bits, so the result compares directly with S_IFREG, S_IFLNK
    // and the other kinds.
    return lstatOf(p).st_mode & S_IFMT;
}

// Every name in the folder that is a temporary file of the writer.
std::set<std::string> tempFiles(const fs::path& dir) {
    // A sorted set, so a test can compare the leftovers with an exact expected set of names.
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(".lumadex-tmp-") != std::string::npos)
            names.insert(e.path().filename().string());
    return names;
}

struct WriteLimits {
    bool sizeLimit = false;  // a file size limit the new contents do not fit
};

// Writes kNew to path in a child process running as an ordinary user with the
// creation mask 022, and returns the outcome.
Status writeAsUser(const fs::path& path, WriteLimits limits = {}) {
    // fds[0] is the read end kept by the parent; fds[1] is the write end used by the child for the
    // error message.
    int fds[2];
    if (::pipe(fds) != 0) std::abort();
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        // The group is dropped before the user, because once the process is no longer root it
        // could not change its group. Exit code 3 marks a failed drop.
        if (asRoot() && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(3);
        ::umask(022);
        if (limits.sizeLimit) {
            // SIGXFSZ would kill the process when the limit is passed; ignoring it makes the write
            // fail with EFBIG ("File too large") instead.
            std::signal(SIGXFSZ, SIG_IGN);
            struct rlimit small {};
            ::getrlimit(RLIMIT_FSIZE, &small);
            // 4 bytes: kNew has 13 and cannot fit, while the 3-byte "old" written before the child
            // starts is unaffected.
            small.rlim_cur = 4;
            ::setrlimit(RLIMIT_FSIZE, &small);
        }
        const Status s = writeFileReplacing(path, asBytes(kNew));
        const std::string m = s.ok() ? std::string() : s.message();
        // Only a failure sends text, so an empty pipe means success; exit code 4 marks a failed
        // pipe write. _exit skips atexit handlers and stdio flushing inherited from the test
        // process.
        if (!m.empty() && ::write(fds[1], m.data(), m.size()) < 0) ::_exit(4);
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string message;
    char buf[512];
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;)
        message.append(buf, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that did not exit normally with code 0 failed in setup, so its outcome cannot be a
    // write result.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return Status::failure("child failed");
    return message.empty() ? Status::success() : Status::failure(message);
}

struct TargetCase {
    // Label shown by SCOPED_TRACE and by the skip notice.
    const char* name;
    bool needsRoot;  // needs a second user
    // Makes the target in dir and returns the path to write.
    std::function<fs::path(const fs::path& dir)> make;
    const char* error;  // nullptr: the write succeeds; else part of the message
    // Checks the target's contents and kind afterwards.
    std::function<void(const fs::path& dir)> check;
    // Default: no size limit in the child.
    WriteLimits limits = {};
};

TEST(FileWriter, EachKindOfTarget) {
    // A FIFO with a reader: the reader end stays open in this process.
    int fifoReader = -1;
    // Every case gets its own folder, given to nobody, so make and check work on fresh paths.
    const TargetCase cases[] = {
        {"regular file is replaced with its exact permissions", false,
         [](const fs::path& d) {
             // 0660 differs from the 0644 a new file would get under mask 022, so the check shows
             // that the old permissions are kept and not recreated.
             put(d / "f", kOld, 0660);
             own(d / "f");
             return d / "f";
         },
         nullptr,
         [](const fs::path& d) {
             EXPECT_EQ(readFile(d / "f"), kNew);
             EXPECT_EQ(kindOf(d / "f"), S_IFREG);
             EXPECT_EQ(lstatOf(d / "f").st_mode & 07777, 0660u);
         }},
        {"missing file is created", false, [](const fs::path& d) { return d / "f"; }, nullptr,
         [](const fs::path& d) {
             EXPECT_EQ(readFile(d / "f"), kNew);
             EXPECT_EQ(lstatOf(d / "f").st_mode & 07777, 0644u);
         }},
        {"link: the file it names is written, the link stays", false,
         [](const fs::path& d) {
             put(d / "real", kOld, 0600);
             own(d / "real");
             // A relative link, resolved inside the case's folder.
             fs::create_symlink("real", d / "link");
             return d / "link";
         },
         nullptr,
         [](const fs::path& d) {
             EXPECT_EQ(kindOf(d / "link"), S_IFLNK);
             EXPECT_EQ(readFile(d / "real"), kNew);
             EXPECT_EQ(lstatOf(d / "real").st_mode & 07777, 0600u);
         }},
        {"broken link: its target is created", false,
         [](const fs::path& d) {
             fs::create_directory(d / "sub");
             // The missing target is created in sub, so sub must belong to the writing user; the
             // check also looks there for leftover temporary files.
             own(d / "sub");
             fs::create_symlink("sub/made", d / "link");
             return d / "link";
         },
         nullptr,
         [](const fs::path& d) {
             EXPECT_EQ(kindOf(d / "link"), S_IFLNK);
             EXPECT_EQ(readFile(d / "sub" / "made"), kNew);
             EXPECT_TRUE(tempFiles(d / "sub").empty());
         }},
        {"link loop is refused", false,
         [](const fs::path& d) {
             // Each link names the other, so resolving either never reaches a file, and the
             // expected error is ELOOP's message.
             fs::create_symlink("b", d / "a");
             fs::create_symlink("a", d / "b");
             return d / "a";
         },
         "Too many levels of symbolic links",
         [](const fs::path& d) {
             EXPECT_EQ(kindOf(d / "a"), S_IFLNK);
             EXPECT_EQ(kindOf(d / "b"), S_IFLNK);
         }},
        {"hard link: written in place, both names see it", false,
         [](const fs::path& d) {
             put(d / "a", kOld);
             own(d / "a");
             // A link count still at 2 afterwards shows that the file was written in place; a
             // replaced file would separate the two names.
             fs::create_hard_link(d / "a", d / "b");
             return d / "a";
         },
         nullptr,
         [](const fs::path& d) {
             EXPECT_EQ(readFile(d / "a"), kNew);
             EXPECT_EQ(readFile(d / "b"), kNew);
             EXPECT_EQ(lstatOf(d / "a").st_nlink, 2u);
         }},
        {"write-protected file is refused", false,
         [](const fs::path& d) {
             // The folder belongs to the writing user, so a rename over the file would be
             // possible; the expected refusal shows that the file's own mode decides.
             put(d / "f", kOld, 0444);
             own(d / "f");
             return d / "f";
         },
         "Permission denied",
         [](const fs::path& d) {
             EXPECT_EQ(readFile(d / "f"), kOld);
             EXPECT_EQ(lstatOf(d / "f").st_mode & 07777, 0444u);
         }},
        {"another user's private file is refused", true,
         [](const fs::path& d) {
             // Owned by root with mode 0600, so nobody can neither read nor write it. Needs root
             // for a second user.
             put(d / "f", kOld, 0600);
             return d / "f";
         },
         "Permission denied", [](const fs::path& d) { EXPECT_EQ(readFile(d / "f"), kOld); }},
        {"another user's writable file: written in place, the owner stays", true,
         [](const fs::path& d) {
             // The world-writable file of root is expected to be written in place, since a
             // replacement would belong to nobody and st_uid would not stay 0.
             put(d / "f", kOld, 0666);
             return d / "f";
         },
         nullptr,
         [](const fs::path& d) {
             EXPECT_EQ(readFile(d / "f"), kNew);
             EXPECT_EQ(lstatOf(d / "f").st_uid, 0u);
         }},
        {"character device through a link: written into, both stay", false,
         [](const fs::path& d) {
             // Written through a link to /dev/null: the write succeeds, and neither the link nor
             // the device may be replaced.
             fs::create_symlink("/dev/null", d / "null");
             return d / "null";
         },
         nullptr,
         [](const fs::path& d) {
             EXPECT_EQ(kindOf(d / "null"), S_IFLNK);
             EXPECT_EQ(kindOf("/dev/null"), S_IFCHR);
         }},
        {"full disk", false, [](const fs::path&) { return fs::path("/dev/full"); },
         "No space left on device",
         [](const fs::path&) { EXPECT_EQ(kindOf("/dev/full"), S_IFCHR); }},
        {"FIFO with a reader: the reader gets the bytes", false,
         [&fifoReader](const fs::path& d) {
             ::mkfifo((d / "fifo").c_str(), 0600);
             own(d / "fifo");
             // The read end is opened non-blocking, so this open returns at once; with a reader
             // present, a writer can open the FIFO.
             fifoReader = ::open((d / "fifo").c_str(), O_RDONLY | O_NONBLOCK);
             return d / "fifo";
         },
         nullptr,
         [&fifoReader](const fs::path& d) {
             EXPECT_EQ(kindOf(d / "fifo"), S_IFIFO);
             char buf[256] = {};
             // The bytes the child wrote wait in the pipe; reading them proves they went into the
             // FIFO and not into a file put in its place.
             const ssize_t n = ::read(fifoReader, buf, sizeof buf);
             EXPECT_EQ(std::string(buf, n > 0 ? std::size_t(n) : 0), kNew);
             ::close(fifoReader);
         }},
        {"FIFO that nobody reads is refused, not waited on", false,
         [](const fs::path& d) {
             ::mkfifo((d / "fifo").c_str(), 0600);
             own(d / "fifo");
             // No reader is ever opened, so the case expects an error instead of a child stuck
             // waiting for one.
             return d / "fifo";
         },
         "no program reads from the pipe",
         [](const fs::path& d) { EXPECT_EQ(kindOf(d / "fifo"), S_IFIFO); }},
        {"folder is refused", false,
         [](const fs::path& d) {
             // "inside" makes the folder non-empty, so it cannot simply be replaced or removed.
             fs::create_directories(d / "f" / "inside");
             return d / "f";
         },
         "it is a folder",
         [](const fs::path& d) { EXPECT_TRUE(fs::is_directory(d / "f" / "inside")); }},
        {"socket is refused", false,
         [](const fs::path& d) {
             // bind creates the socket file in the folder; closing the socket leaves that file
             // behind as the target.
             const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un a{};
             a.sun_family = AF_UNIX;
             std::strncpy(a.sun_path, (d / "sock").c_str(), sizeof a.sun_path - 1);
             ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
             ::close(s);
             return d / "sock";
         },
         "it is a socket", [](const fs::path& d) { EXPECT_EQ(kindOf(d / "sock"), S_IFSOCK); }},
        {"read-only folder: a writable file is written in place", false,
         [](const fs::path& d) {
             fs::create_directory(d / "ro");
             put(d / "ro" / "f", kOld, 0640);
             own(d / "ro" / "f");
             own(d / "ro");
             ::chmod((d / "ro").c_str(), 0555);
             return d / "ro" / "f";
         },
         nullptr,
         [](const fs::path& d) {
             EXPECT_EQ(readFile(d / "ro" / "f"), kNew);
             EXPECT_EQ(lstatOf(d / "ro" / "f").st_mode & 07777, 0640u);
             // Exactly one entry remains: the file, written in place, with no temporary file
             // beside it.
             EXPECT_EQ(std::distance(fs::directory_iterator(d / "ro"), {}), 1);
             ::chmod((d / "ro").c_str(), 0755);
         }},
        {"read-only folder: a new file is refused", false,
         [](const fs::path& d) {
             fs::create_directory(d / "ro");
             own(d / "ro");
             ::chmod((d / "ro").c_str(), 0555);
             return d / "ro" / "f";
         },
         "Permission denied",
         [](const fs::path& d) {
             EXPECT_TRUE(fs::is_empty(d / "ro"));
             ::chmod((d / "ro").c_str(), 0755);
         }},
        {"hard link under a size limit: refused, the old content whole", false,
         [](const fs::path& d) {
             put(d / "a", kOld);
             own(d / "a");
             // The second name makes the write happen in place; under the 4-byte limit the
             // expected outcome is the old content whole under both names, not a cut-off file.
             fs::create_hard_link(d / "a", d / "b");
             return d / "a";
         },
         "File too large",
         [](const fs::path& d) {
             EXPECT_EQ(readFile(d / "a"), kOld);
             EXPECT_EQ(readFile(d / "b"), kOld);
         },
         WriteLimits{true}},
        {"size limit: the old file stays", false,
         [](const fs::path& d) {
             // 3 bytes fit under the 4-byte limit, so the old file is complete before the write of
             // 13 bytes fails.
             put(d / "f", "old");
             own(d / "f");
             return d / "f";
         },
         "File too large", [](const fs::path& d) { EXPECT_EQ(readFile(d / "f"), "old"); },
         WriteLimits{true}},
    };

    for (const TargetCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without root there is no second user to own the target, so such cases are reported and
        // skipped.
        if (c.needsRoot && !asRoot()) {
            std::printf("skipped (needs a second user): %s\n", c.name);
            continue;
        }
        TempDir dir;
        // The case's folder goes to the writing user, so new and temporary files can be made in
        // it.
        own(dir.path());
        const fs::path target = c.make(dir.path());
        const Status s = writeAsUser(target, c.limits);
        if (c.error) {
            ASSERT_FALSE(s);
            // rfind with position 0 matches only at the start, so this checks that the message
            // begins with the quoted target path.
            EXPECT_EQ(s.message().rfind("Cannot write \"" + target.string() + "\": ", 0), 0u)
                << s.message();
            EXPECT_NE(s.message().find(c.error), std::string::npos) << s.message();
        } else {
            EXPECT_TRUE(s) << s.message();
        }
        c.check(dir.path());
        EXPECT_TRUE(tempFiles(dir.path()).empty());
    }
}

// The link is resolved by this process itself (no child), so /proc/self/fd/N names the file held
// open here.
TEST(FileWriter, ALinkToAnOpenFileOfTheProcessIsWrittenIntoNotReplaced) {
    // As "-o /dev/stdout" with standard output sent to a file.
    TempDir dir;
    put(dir / "held", kOld);
    const int fd = ::open((dir / "held").c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    const ino_t inode = lstatOf(dir / "held").st_ino;
    fs::create_symlink("/proc/self/fd/" + std::to_string(fd), dir / "out");

    ASSERT_TRUE(writeFileReplacing(dir / "out", asBytes(kNew)));
    ::close(fd);
    EXPECT_EQ(readFile(dir / "held"), kNew);
    // An unchanged inode number shows that the held file was written into and not replaced by a
    // new one.
    EXPECT_EQ(lstatOf(dir / "held").st_ino, inode);
    EXPECT_EQ(kindOf(dir / "out"), S_IFLNK);
    EXPECT_TRUE(tempFiles(dir.path()).empty());
}

// The pid of a process that has ended.
pid_t endedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST(FileWriter, TemporaryFilesOfEndedRunsAreRemovedByTheNextWrite) {
    TempDir dir;
    const fs::path target = dir / "panel.vfd";
    const std::string stale =
        ".panel.vfd.lumadex-tmp-" + std::to_string(endedProcess()) + "-Ab12Cd";
    // The parent of the test process is still running, so this file belongs to a live process and
    // must stay.
    const std::string live = ".panel.vfd.lumadex-tmp-" + std::to_string(::getppid()) + "-Ab12Cd";
    const std::string otherTarget =
        ".other.vfd.lumadex-tmp-" + std::to_string(endedProcess()) + "-x";
    for (const auto& name : {stale, live, otherTarget}) put(dir / name, "left over");

    ASSERT_TRUE(writeFileReplacing(target, asBytes(kNew)));
    EXPECT_EQ(readFile(target), kNew);
    EXPECT_EQ(tempFiles(dir.path()), (std::set<std::string>{live, otherTarget}));
}

TEST(FileWriter, ASetIsWrittenOnlyWhenEveryFileCanBe) {
    TempDir dir;
    put(dir / "a.h", kOld);
    // A folder named b.h makes the second file unwritable, so the whole set must fail with a.h
    // untouched.
    fs::create_directory(dir / "b.h");
    const FileContents bad[] = {{dir / "a.h", asBytes(kNew)}, {dir / "b.h", asBytes(kNew)}};
    const Status s = writeFileSet(bad);
    ASSERT_FALSE(s);
    EXPECT_NE(s.message().find("b.h"), std::string::npos) << s.message();
    EXPECT_EQ(readFile(dir / "a.h"), kOld);
    EXPECT_TRUE(tempFiles(dir.path()).empty());

    // With the folder gone, b.h is created as a new file and the same kind of set succeeds.
    fs::remove(dir / "b.h");
    const FileContents good[] = {{dir / "a.h", asBytes(kNew)}, {dir / "b.h", asBytes("b\n")}};
    ASSERT_TRUE(writeFileSet(good));
    EXPECT_EQ(readFile(dir / "a.h"), kNew);
    EXPECT_EQ(readFile(dir / "b.h"), "b\n");
    EXPECT_TRUE(tempFiles(dir.path()).empty());
}

TEST(FileWriter, WhenALaterFileOfASetFailsTheEarlierOnesGetTheirPreviousVersionsBack) {
    // The third file leads to a device where every write fails for lack of
    // space: it fails when it is put in place, after the first two are.
    if (!std::ofstream("/dev/full").good()) GTEST_SKIP() << "no /dev/full to stand for a full disk";
    TempDir dir;
    put(dir / "a.h", kOld);
    const ino_t aInode = lstatOf(dir / "a.h").st_ino;
    // c.h fails only when it is put in place, after a.h and b.h have been.
    fs::create_symlink("/dev/full", dir / "c.h");
    const FileContents files[] = {
        {dir / "a.h", asBytes(kNew)}, {dir / "b.h", asBytes(kNew)}, {dir / "c.h", asBytes(kNew)}};

    const Status s = writeFileSet(files);
    ASSERT_FALSE(s);
    EXPECT_NE(s.message().find("c.h\": No space left on device"), std::string::npos) << s.message();
    EXPECT_EQ(readFile(dir / "a.h"), kOld);
    // The old version comes back as the same inode, and b.h, which did not exist before, is
    // removed again.
    EXPECT_EQ(lstatOf(dir / "a.h").st_ino, aInode);
    EXPECT_FALSE(fs::exists(dir / "b.h"));
    EXPECT_TRUE(tempFiles(dir.path()).empty());
}

// A set whose file written in place (a second hard link) would not fit under
// the file size limit is refused before any of its files changes.
TEST(FileWriter, ASetWithAFileInPlaceThatDoesNotFitIsRefusedWhole) {
    TempDir dir;
    put(dir / "a.h", kOld);
    put(dir / "c.h", "c");
    // The second name forces c.h to be written in place, where the 4096 bytes cannot fit under the
    // 1024-byte limit.
    fs::create_hard_link(dir / "c.h", dir / "c-link.h");
    const std::string big(4096, 'x');
    const FileContents files[] = {{dir / "a.h", asBytes(kNew)}, {dir / "c.h", asBytes(big)}};

    ::test::FileSizeLimit limit(1024);
    ASSERT_TRUE(limit.set());
    const Status s = writeFileSet(files);
    // The limit is lifted right after the call, so the assertions and file reads that follow run
    // without it.
    limit.lift();

    ASSERT_FALSE(s);
    EXPECT_NE(s.message().find("c.h\": File too large"), std::string::npos) << s.message();
    EXPECT_EQ(readFile(dir / "a.h"), kOld);
    EXPECT_EQ(readFile(dir / "c-link.h"), "c");
    EXPECT_TRUE(tempFiles(dir.path()).empty());
}

// On a disk too full for the new content, a file written in place (here one
// with a second hard link) keeps its old content whole under both names,
// however much longer the new content is; with space, the write goes through.
TEST(FileWriter, OnAFullDiskAFileWrittenInPlaceKeepsItsOldContentWhole) {
    TempDir dir;
    test::SmallDisk disk(dir.path(), 256);
    if (!disk.mounted()) GTEST_SKIP() << "no right to mount a small file system";
    put(dir / "a", kOld);
    fs::create_hard_link(dir / "a", dir / "b");
    const std::string big(64 * 1024, 'n');

    // The disk is filled before the write and freed afterwards, so the same 64 KiB write fails
    // first and then succeeds.
    disk.fill();
    const Status s = writeFileReplacing(dir / "a", asBytes(big));
    ASSERT_FALSE(s);
    EXPECT_NE(s.message().find("No space left on device"), std::string::npos) << s.message();
    EXPECT_EQ(readFile(dir / "a"), kOld);
    EXPECT_EQ(readFile(dir / "b"), kOld);
    EXPECT_TRUE(tempFiles(dir.path()).empty());

    disk.free();
    ASSERT_TRUE(writeFileReplacing(dir / "a", asBytes(big)));
    EXPECT_EQ(readFile(dir / "b"), big);
    // After the successful write the file still has both names, so it was written in place.
    EXPECT_EQ(lstatOf(dir / "a").st_nlink, 2u);
}

TEST(FileWriter, APreparedWriteThatIsDroppedLeavesTheTargetAndNoTemporaryFile) {
    TempDir dir;
    put(dir / "f", kOld);
    {
        // While p lives, its temporary file exists beside the target; when p goes out of scope
        // without being finished, that file goes and the target keeps its old contents.
        PreparedFile p = prepareFileWrite(dir / "f", asBytes(kNew));
        ASSERT_TRUE(p.status());
        EXPECT_EQ(tempFiles(dir.path()).size(), 1u);
    }
    EXPECT_EQ(readFile(dir / "f"), kOld);
    EXPECT_TRUE(tempFiles(dir.path()).empty());
}

}  // namespace
}  // namespace lumadex
