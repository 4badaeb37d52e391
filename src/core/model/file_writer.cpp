#include "core/model/file_writer.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <random>
#include <string>
#include <system_error>
#include <utility>

#if defined(__unix__) || defined(__APPLE__)
#define LUMADEX_POSIX_FILES 1
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>
#else
#include <fstream>
#endif

#include "core/model/file_message.h"

namespace lumadex {

namespace fs = std::filesystem;

namespace {

Status failure(const fs::path& shown, const std::string& reason) {
    std::string message = "Cannot write ";
    message += quotedPath(shown);
    message += ": ";
    message += reason;
    return Status::failure(std::move(message));
}

// What temporary files of a target are called: ".NAME.lumadex-tmp-PID-XXXXXX".
std::string tempPrefix(const fs::path& target) {
    std::string prefix = ".";
    prefix += target.filename().string();
    prefix += ".lumadex-tmp-";
    return prefix;
}

std::string randomSuffix() {
    static std::atomic<unsigned> counter{0};
    static const unsigned seed = std::random_device{}();
    std::minstd_rand gen(seed + counter++ * 7919u);
    static constexpr char kChars[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string s(6, 'x');
    for (char& c : s) c = kChars[gen() % (sizeof kChars - 1)];
    return s;
}

}  // namespace

#if LUMADEX_POSIX_FILES

namespace {

constexpr int kMaxLinks = 40;  // as the system's own limit for following links

// Keeps a write into a pipe whose reader has gone from ending the program: the
// write fails with EPIPE instead, and the signal it raised is taken back.
class PipeSignalGuard {
public:
    PipeSignalGuard() {
        sigset_t pipeOnly;
        sigemptyset(&pipeOnly);
        sigaddset(&pipeOnly, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        alreadyPending_ = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &pipeOnly, &old_);
    }
    ~PipeSignalGuard() {
        if (!alreadyPending_) {
            sigset_t pipeOnly;
            sigemptyset(&pipeOnly);
            sigaddset(&pipeOnly, SIGPIPE);
            const timespec none{0, 0};
            while (sigtimedwait(&pipeOnly, nullptr, &none) > 0) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &old_, nullptr);
    }
    PipeSignalGuard(const PipeSignalGuard&) = delete;
    PipeSignalGuard& operator=(const PipeSignalGuard&) = delete;

private:
    sigset_t old_{};
    bool alreadyPending_ = false;
};

// Writes everything or returns the error number of the write that failed.
int writeAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return EIO;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

// Writes everything from the offset on, or returns the error number.
int pwriteAll(int fd, std::span<const std::uint8_t> bytes, off_t offset) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done,
                                   offset + static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return EIO;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

int closeChecked(int& fd) {
    if (fd < 0) return 0;
    const int r = ::close(fd);
    fd = -1;
    return r == 0 || errno == EINTR ? 0 : errno;
}

// Follows symbolic links from path to the name of the file they lead to,
// which may not exist yet. Returns 0 or an error number (ELOOP for a loop).
// throughProc tells whether a link led into /proc, whose links name the open
// files of a process (/dev/stdout) rather than places in a folder.
int followLinks(const fs::path& path, fs::path& target, bool& throughProc) {
    throughProc = false;
    fs::path p = path;
    for (int hops = 0; hops <= kMaxLinks; ++hops) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0) {
            if (errno == ENOENT) {
                target = p;
                return 0;
            }
            return errno;
        }
        if (!S_ISLNK(st.st_mode)) {
            target = p;
            return 0;
        }
        std::string to(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(p.c_str(), to.data(), to.size());
        if (n < 0) return errno;
        to.resize(static_cast<std::size_t>(n));
        const fs::path next(to);
        p = next.is_absolute() ? next : p.parent_path() / next;
        if (p.string().rfind("/proc/", 0) == 0) throughProc = true;
    }
    return ELOOP;
}

fs::path folderOf(const fs::path& target) {
    return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

// Removes temporary files of this target that runs which no longer exist left.
void removeStaleTemps(const fs::path& target) {
    const std::string prefix = tempPrefix(target);
    DIR* dir = ::opendir(folderOf(target).c_str());
    if (!dir) return;
    const pid_t self = ::getpid();
    while (const dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string rest = name.substr(prefix.size());
        const auto dash = rest.find('-');
        if (dash == std::string::npos || dash == 0) continue;
        long pid = 0;
        try {
            pid = std::stol(rest.substr(0, dash));
        } catch (...) {
            continue;
        }
        if (pid <= 0 || pid == self) continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        ::unlinkat(::dirfd(dir), name.c_str(), 0);
    }
    ::closedir(dir);
}

// Flushes a folder's entries, so a rename in it survives a power loss.
int syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return 0;  // an unreadable folder cannot be flushed; the rename stands
    int err = 0;
    if (::fsync(fd) != 0 && errno == EIO) err = EIO;
    ::close(fd);
    return err;
}

}  // namespace

struct PreparedFile::State {
    enum class Way { Replace, InPlace };
    fs::path shown;   // the path as given, for messages
    fs::path target;  // the file the links lead to
    Way way = Way::Replace;
    bool regular = true;              // in place: a regular file (truncated and flushed)
    int fd = -1;                      // in place: the target, open for writing
    fs::path temp;                    // replace: the written temporary file
    std::vector<std::uint8_t> bytes;  // in place: what commit writes
    bool finished = false;
    // In place: the old length, and the space reserved past it for the new
    // content, given back when the write is given up.
    off_t oldSize = 0;
    off_t reservedTo = 0;
    // In place, where the file system reserves nothing: the new end was
    // written ahead after the old content, and is cut off when given up.
    bool grewAhead = false;
    // Sets: the previous version of a replaced file, or that there was none.
    fs::path previous;
    bool createdNew = false;

    ~State() {
        if (!finished && fd >= 0) giveBackSpace();
        if (fd >= 0) ::close(fd);
        if (!finished && !temp.empty()) ::unlink(temp.c_str());
        if (!previous.empty()) ::unlink(previous.c_str());
    }

    // Creates and fills the temporary file. Returns 0 or the error number;
    // on failure nothing is left behind.
    int writeTemp(std::span<const std::uint8_t> data, const struct stat* old) {
        const fs::path folder = folderOf(target);
        const std::string prefix = tempPrefix(target) + std::to_string(::getpid()) + "-";
        const mode_t createMode = old ? (old->st_mode & 0666) : 0666;
        int tfd = -1;
        for (int attempt = 0; attempt < 100 && tfd < 0; ++attempt) {
            temp = folder / (prefix + randomSuffix());
            tfd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                         createMode);
            if (tfd < 0 && errno != EEXIST) break;
        }
        if (tfd < 0) {
            const int err = errno;
            temp.clear();
            return err;
        }
        int err = 0;
        if (old) {
            // The replacement keeps the group and the exact permissions
            // (the creation mask may have narrowed them).
            if (old->st_gid != ::getegid() && ::fchown(tfd, static_cast<uid_t>(-1), old->st_gid)) {
            }
            if (::fchmod(tfd, old->st_mode & 07777) != 0) err = errno;
        }
        if (!err) err = writeAll(tfd, data);
        if (!err && ::fsync(tfd) != 0) err = errno;
        const int closeErr = closeChecked(tfd);
        if (!err) err = closeErr;
        if (err) {
            ::unlink(temp.c_str());
            temp.clear();
        }
        return err;
    }

    // Makes sure that the new content of a regular file written in place
    // fits, before any of its bytes changes: a full disk (or the process's
    // file size limit) refuses the write here, and the file stays whole.
    // Returns 0 or the error number.
    int reserveSpace(off_t size) {
        oldSize = size;
        const auto newSize = static_cast<off_t>(bytes.size());
        struct rlimit limit {};
        if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
            static_cast<rlim_t>(newSize) > limit.rlim_cur)
            return EFBIG;
        if (newSize == 0) return 0;
#ifdef __linux__
        // The blocks of the whole new content, the length left as it is: a
        // run that ends before the write leaves the file exactly as it was.
        int r = 0;
        do {
            r = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, newSize);
        } while (r != 0 && errno == EINTR);
        if (r == 0) {
            reservedTo = newSize;
            return 0;
        }
        if (errno != EOPNOTSUPP && errno != ENOSYS) return errno;
#endif
        // No reservation on this file system. Content that does not grow
        // the file goes into the blocks it has; a longer one has its new
        // end written first, after the old content.
        if (newSize <= oldSize) return 0;
        const std::span<const std::uint8_t> end =
            std::span(bytes).subspan(static_cast<std::size_t>(oldSize));
        const int err = pwriteAll(fd, end, oldSize);
        grewAhead = true;
        if (err) giveBackSpace();
        return err;
    }

    // A write in place that is given up: the file as it was before
    // reserveSpace, with no blocks held past its end.
    void giveBackSpace() {
        if (grewAhead && ::ftruncate(fd, oldSize) != 0) {
        }
#ifdef __linux__
        if (reservedTo > oldSize && ::fallocate(fd, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE,
                                                oldSize, reservedTo - oldSize) != 0) {
        }
#endif
        grewAhead = false;
        reservedTo = 0;
    }

    // Puts the bytes in place: the rename, or the write into the target.
    // Returns 0 or the error number.
    int put() {
        finished = true;
        if (way == Way::Replace) {
            const int err = ::rename(temp.c_str(), target.c_str()) == 0 ? 0 : errno;
            if (err) ::unlink(temp.c_str());
            temp.clear();
            return err;
        }
        if (!regular) {
            PipeSignalGuard guard;
            return writeAll(fd, bytes);
        }
        // Over the old bytes and shortened after, into the space reserved.
        if (const int err = pwriteAll(fd, bytes, 0)) return err;
        return ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 ? 0 : errno;
    }

    // A file written in place, flushed to disk and closed (a replaced file's
    // folder is flushed by the caller). Returns 0 or the error number.
    int settle() {
        int err = 0;
        if (way == Way::InPlace && regular && ::fsync(fd) != 0) err = errno;
        const int closeErr = closeChecked(fd);
        return err ? err : closeErr;
    }

    // For sets: before a replaced file's rename, its previous version gets a
    // second name (a hard link under a temporary name), so that it can be
    // put back; a file that did not exist is noted, to be removed again.
    void keepPrevious() {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0) {
            createdNew = errno == ENOENT;
            return;
        }
        const fs::path keep = folderOf(target) / (tempPrefix(target) + std::to_string(::getpid()) +
                                                  "-old" + randomSuffix());
        if (::link(target.c_str(), keep.c_str()) == 0) previous = keep;
    }

    void restorePrevious() {
        if (way != Way::Replace) return;  // a file written in place cannot be put back
        if (!previous.empty()) {
            if (::rename(previous.c_str(), target.c_str()) == 0) previous.clear();
        } else if (createdNew) {
            ::unlink(target.c_str());
        }
        createdNew = false;
    }
};

PreparedFile prepareFileWrite(const fs::path& path, std::span<const std::uint8_t> bytes) {
    PreparedFile result;
    auto state = std::make_unique<PreparedFile::State>();
    state->shown = path;
    if (path.empty()) {
        result.status_ = failure(path, "no file name");
        return result;
    }
    // What the path leads to, as the system follows its links.
    struct stat st {};
    const bool exists = ::stat(path.c_str(), &st) == 0;
    if (!exists && errno != ENOENT) {
        result.status_ = failure(path, reasonOfError(errno));
        return result;
    }

    if (exists && !S_ISREG(st.st_mode)) {
        if (S_ISDIR(st.st_mode)) {
            result.status_ = failure(path, "it is a folder");
            return result;
        }
        if (S_ISSOCK(st.st_mode)) {
            result.status_ = failure(path, "it is a socket");
            return result;
        }
        if (!S_ISCHR(st.st_mode) && !S_ISFIFO(st.st_mode)) {
            result.status_ =
                failure(path, S_ISBLK(st.st_mode) ? "it is a block device"
                                                  : "it is no file that can be written");
            return result;
        }
        // A device or a pipe takes the bytes as they come. Opening without
        // waiting: a pipe that nobody reads is a failure, not a hang.
        const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) {
            result.status_ = failure(path, errno == ENXIO && S_ISFIFO(st.st_mode)
                                               ? "no program reads from the pipe"
                                               : reasonOfError(errno));
            return result;
        }
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        state->fd = fd;
        state->way = PreparedFile::State::Way::InPlace;
        state->regular = false;
        state->bytes.assign(bytes.begin(), bytes.end());
        result.status_ = Status::success();
        result.state_ = std::move(state);
        return result;
    }

    // The name a replacement takes: where the links end.
    bool throughProc = false;
    if (const int err = followLinks(path, state->target, throughProc)) {
        result.status_ = failure(path, reasonOfError(err));
        return result;
    }
    const fs::path& target = state->target;
    removeStaleTemps(target);
    if (exists) {
        // Refused exactly when opening the file for writing is refused.
        const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) {
            result.status_ = failure(path, reasonOfError(errno));
            return result;
        }
        state->fd = fd;
        // A file that another program holds open through /proc, or that the
        // name cannot be found for, is written into, never replaced.
        struct stat named {};
        const bool found = !throughProc && ::stat(target.c_str(), &named) == 0 &&
                           named.st_dev == st.st_dev && named.st_ino == st.st_ino;
        const bool keepInode = !found || st.st_nlink > 1 || st.st_uid != ::geteuid();
        if (!keepInode) {
            const int err = state->writeTemp(bytes, &st);
            if (err == 0) {
                closeChecked(state->fd);
            } else if (err != EACCES && err != EPERM && err != EROFS) {
                result.status_ = failure(path, reasonOfError(err));
                return result;
            }
            // else: no new file can be made in the folder; write in place.
        }
        if (state->temp.empty()) {
            state->way = PreparedFile::State::Way::InPlace;
            state->bytes.assign(bytes.begin(), bytes.end());
            if (const int err = state->reserveSpace(st.st_size)) {
                result.status_ = failure(path, reasonOfError(err));
                return result;
            }
        }
    } else {
        const int err = state->writeTemp(bytes, nullptr);
        if (err) {
            result.status_ = failure(path, reasonOfError(err));
            return result;
        }
    }
    result.status_ = Status::success();
    result.state_ = std::move(state);
    return result;
}

Status PreparedFile::commit() {
    if (!status_ || !state_ || state_->finished) return status_;
    return commitTogether(std::span<PreparedFile>(this, 1));
}

Status PreparedFile::commitTogether(std::span<PreparedFile> files) {
    // Renames first, since they can be taken back when a later file fails;
    // a write in place cannot.
    std::vector<PreparedFile*> order;
    for (const State::Way way : {State::Way::Replace, State::Way::InPlace})
        for (PreparedFile& f : files)
            if (f.state_->way == way) order.push_back(&f);
    if (files.size() > 1)
        for (PreparedFile* f : order)
            if (f->state_->way == State::Way::Replace) f->state_->keepPrevious();

    // The files go in place one right after the other, with no flush and
    // nothing else between them: a run that is killed here leaves, all but
    // always, either none of them or all of them new.
    std::size_t done = 0;
    int err = 0;
    for (; done < order.size() && !err; ++done) err = order[done]->state_->put();
    if (err) {
        PreparedFile& failed = *order[done - 1];
        failed.status_ = failure(failed.state_->shown, reasonOfError(err));
        for (std::size_t i = 0; i + 1 < done; ++i) order[i]->state_->restorePrevious();
    }

    // Then made durable: each file written in place flushed, and each folder
    // in which a name was replaced (or put back) flushed once.
    std::vector<fs::path> folders;
    for (std::size_t i = 0; i < done; ++i) {
        State& s = *order[i]->state_;
        int settled = s.settle();
        if (s.way == State::Way::Replace) {
            const fs::path folder = folderOf(s.target);
            if (std::find(folders.begin(), folders.end(), folder) == folders.end()) {
                folders.push_back(folder);
                if (const int flushed = syncFolder(folder); !settled) settled = flushed;
            }
        }
        if (settled && !err) {
            err = settled;
            order[i]->status_ = failure(s.shown, reasonOfError(settled));
        }
    }
    Status outcome = Status::success();
    for (PreparedFile* f : order) {
        if (outcome && !f->status_) outcome = f->status_;
        if (!f->state_->previous.empty()) ::unlink(f->state_->previous.c_str());
        f->state_->previous.clear();
    }
    return outcome;
}

Status writeStandardOutput(std::span<const std::uint8_t> bytes) {
    std::fflush(stdout);
    PipeSignalGuard guard;
    if (const int err = writeAll(STDOUT_FILENO, bytes))
        return Status::failure("Cannot write standard output: " + reasonOfError(err));
    return Status::success();
}

#else  // a plain fallback: a temporary file beside the target, renamed over it

struct PreparedFile::State {
    fs::path shown, target, temp;
    bool finished = false;
    ~State() {
        std::error_code ec;
        if (!finished && !temp.empty()) fs::remove(temp, ec);
    }
};

PreparedFile prepareFileWrite(const fs::path& path, std::span<const std::uint8_t> bytes) {
    PreparedFile result;
    auto state = std::make_unique<PreparedFile::State>();
    state->shown = path;
    std::error_code ec;
    state->target =
        fs::is_symlink(fs::symlink_status(path, ec)) ? fs::weakly_canonical(path, ec) : path;
    if (ec) state->target = path;
    if (fs::is_directory(state->target, ec)) {
        result.status_ = failure(path, "it is a folder");
        return result;
    }
    state->temp = state->target;
    state->temp += ".lumadex-tmp-" + randomSuffix();
    std::ofstream out(state->temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        result.status_ = failure(path, reasonOfError(errno));
        return result;
    }
    result.status_ = Status::success();
    result.state_ = std::move(state);
    return result;
}

Status PreparedFile::commit() {
    if (!status_ || !state_ || state_->finished) return status_;
    state_->finished = true;
    std::error_code ec;
    fs::rename(state_->temp, state_->target, ec);
    if (ec) {
        fs::remove(state_->temp, ec);
        status_ = failure(state_->shown, ec.message());
    }
    return status_;
}

Status PreparedFile::commitTogether(std::span<PreparedFile> files) {
    for (PreparedFile& f : files)
        if (Status s = f.commit(); !s) return s;
    return Status::success();
}

Status writeStandardOutput(std::span<const std::uint8_t> bytes) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
        std::fflush(stdout) != 0)
        return Status::failure("Cannot write standard output: " + reasonOfError(errno));
    return Status::success();
}

#endif

PreparedFile::PreparedFile() : status_(Status::failure("nothing to write")) {}
PreparedFile::PreparedFile(PreparedFile&&) noexcept = default;
PreparedFile& PreparedFile::operator=(PreparedFile&&) noexcept = default;
PreparedFile::~PreparedFile() = default;

void PreparedFile::abandon() {
    state_.reset();
    status_ = Status::failure("the write was given up");
}

Status writeFileSafely(const fs::path& path, std::span<const std::uint8_t> bytes) {
    PreparedFile file = prepareFileWrite(path, bytes);
    return file.commit();
}

Status writeFileSet(std::span<const FileContents> files) {
    std::vector<PreparedFile> prepared;
    prepared.reserve(files.size());
    for (const FileContents& f : files) {
        prepared.push_back(prepareFileWrite(f.path, f.bytes));
        if (!prepared.back().status()) return prepared.back().status();
    }
    return PreparedFile::commitTogether(prepared);
}

}  // namespace lumadex
