// A board on a pseudo-terminal that takes every byte it is sent, on a thread
// of its own, so that draining the line costs the measured thread nothing.
// Its path is opened as a serial port would be.
#pragma once

#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>

class DrainingPty {
public:
    DrainingPty() {
        termios raw{};
        cfmakeraw(&raw);
        cfsetspeed(&raw, B115200);
        char name[256] = {};
        if (openpty(&master_, &slave_, name, &raw, nullptr) != 0) std::abort();
        path_ = name;
        reader_ = std::thread([this] {
            char buffer[4096];
            while (!stop_) {
                const ssize_t n = ::read(master_, buffer, sizeof buffer);
                if (n > 0) received_ += n;
            }
        });
    }
    ~DrainingPty() {
        stop_ = true;
        ::close(slave_);  // ends the reader's read
        ::close(master_);
        reader_.join();
    }
    DrainingPty(const DrainingPty&) = delete;
    DrainingPty& operator=(const DrainingPty&) = delete;

    const std::string& path() const { return path_; }
    long received() const { return received_; }

private:
    int master_ = -1;
    int slave_ = -1;
    std::string path_;
    std::atomic<bool> stop_{false};
    std::atomic<long> received_{0};
    std::thread reader_;
};
