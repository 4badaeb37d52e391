#pragma once
// A file size limit on the test's own process (RLIMIT_FSIZE) stands in for a
// full disk where no small file system can be mounted: a write past it fails
// with EFBIG ("File too large"), and SIGXFSZ is ignored meanwhile so that the
// process is not ended (a child started meanwhile inherits both). lift(), or
// the end of the scope, brings the old limit and handler back.
#include <sys/resource.h>

#include <csignal>

namespace test {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : oldHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        if (::getrlimit(RLIMIT_FSIZE, &saved_) != 0) return;
        struct rlimit small = saved_;
        small.rlim_cur = bytes;
        set_ = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FileSizeLimit() { lift(); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // Whether the limit is in force.
    bool set() const { return set_; }

    void lift() {
        if (lifted_) return;
        if (set_) ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
        lifted_ = true;
    }

private:
    struct rlimit saved_ {};
    void (*oldHandler_)(int);
    bool set_ = false;
    bool lifted_ = false;
};

}  // namespace test
