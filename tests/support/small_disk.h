// A small file system that the test can fill up: a tmpfs mounted over a
// folder, in a mount namespace of the test process's own, so that nobody
// else sees it. It needs the right to mount (root in a container that
// allows it); without it, mounted() is false and the test skips.
#pragma once

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace lumadex::test {

class SmallDisk {
public:
    // Mounts a file system of the size (in KiB) over the folder.
    SmallDisk(const std::filesystem::path& folder, int kib) : folder_(folder) {
        // Mounts made from here on are the test process's own.
        if (::unshare(CLONE_NEWNS) != 0) return;
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return;
        const std::string options = "size=" + std::to_string(kib) + "k";
        mounted_ = ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }

    // Takes every free block with a file of its own.
    void fill() {
        const int fd = ::open((folder_ / ".filler").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        const std::vector<char> block(1024, 'f');
        while (fd >= 0 && ::write(fd, block.data(), block.size()) > 0) {
        }
        if (fd >= 0) ::close(fd);
    }
    // Gives the blocks that fill() took back.
    void free() { std::filesystem::remove(folder_ / ".filler"); }

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
};

}  // namespace lumadex::test
