// Why a serial port did not open, in words a user can act on. The link
// gathers the facts (what the system said, who owns the device file, the
// lock file another program left); this decides what to tell the user: the
// link's own error text first, then the device, the system's reason and,
// where it helps, what to do about it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace lumadex {

struct PortFailure {
    // The port as the user gave it.
    std::string device;
    // What the system reported, errno-like; errc{} when it gave no number.
    std::errc reason{};
    // The system's own words for it ("Permission denied"); when empty, the
    // standard text of `reason` stands in.
    std::string systemText;
    // The device opened, but took no serial line settings.
    bool settingsRefused = false;
    // The group that owns the device file; empty when unknown.
    std::string ownerGroup;
    // A lock file that says who holds the port, and what it holds.
    std::string lockFile;
    std::string lockContents;
    // The name of the running program whose process id the lock file holds;
    // empty when it could not be found.
    std::string holder;
    // The process the lock file names no longer runs (a stale lock).
    bool holderGone = false;
};

// The process id and, where the file carries one, the program name in a
// serial port lock file: "  1234\n" (the usual ten-column form), "1234\n"
// followed by the program's name on the next line, or "1234 minicom user".
struct LockOwner {
    long pid = 0;
    std::string program;
};
std::optional<LockOwner> parseLockFile(std::string_view contents);

// The error code of the link's error table the failure falls under: the
// settings code for a device that took no line settings, else the open code.
int portFailureCode(const PortFailure& failure);

// The message for the box titled "Error": the code's text, a blank line, then
// the device and the reason with the remedy.
std::string portFailureText(const PortFailure& failure);

}  // namespace lumadex
