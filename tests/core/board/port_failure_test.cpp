/*
 * Checks how a PortFailure record, filled in with what was learned about a port that did not open,
 * becomes an error code and a user message, and how lock file contents become a LockOwner. Facts
 * builds each record one field per chained call, and the tests read the result from its failure
 * member. Each expected message is the link error's text, a blank line, then a detail. The detail
 * comes from the most telling fact present: no device, a stale or named lock, the errno reason, or
 * else the system's own words.
 */
#include "core/board/port_failure.h"

#include <gtest/gtest.h>

#include "core/board/link_error.h"

namespace lumadex {
namespace {

// Computed once so that every case compares against the same prefix that portFailureText puts
// before its detail.
const std::string kOpenText = linkErrorText(kLinkErrorOpen);

// What the link found out about a port that did not open, a fact at a time.
struct Facts {
    // The default reason is a value-initialised errc, which these cases use for "no error number";
    // with nothing else set, the detail ends in "unknown error".
    explicit Facts(std::string device, std::errc reason = {}) {
        failure.device = std::move(device);
        failure.reason = reason;
    }
    // The system's wording; it is the whole detail when the reason selects no remedy, as in the
    // COM7 case.
    Facts& said(std::string text) {
        failure.systemText = std::move(text);
        return *this;
    }
    Facts& group(std::string name) {
        failure.ownerGroup = std::move(name);
        return *this;
    }
    // The raw contents go to the code under test, which reads the process number and, when
    // present, the program name out of them.
    Facts& lock(std::string file, std::string contents) {
        failure.lockFile = std::move(file);
        failure.lockContents = std::move(contents);
        return *this;
    }
    // The program found holding the port; it takes precedence, but the lock-file case without it
    // still names a program, read from the contents.
    Facts& heldBy(std::string program) {
        failure.holder = std::move(program);
        return *this;
    }
    // A lock whose process no longer runs gets the stale-lock advice, whatever the reason says.
    Facts& holderGone() {
        failure.holderGone = true;
        return *this;
    }
    // Only this flag moves the code from kLinkErrorOpen to kLinkErrorSettings.
    Facts& noLineSettings() {
        failure.settingsRefused = true;
        return *this;
    }
    PortFailure failure;
};

TEST(PortFailure, TheMessageNamesTheDeviceTheReasonAndTheRemedy) {
    struct Case {
        const char* what;
        PortFailure failure;
        // A device of "" wins over every other fact, even a reason like is_a_directory, and asks
        // for a port to be chosen.
        std::string detail;  // after the link's own text and a blank line
    };
    using E = std::errc;
    const Case cases[] = {
        {"permission, a group to join",
         Facts("/dev/ttyUSB0", E::permission_denied)
             .said("Permission denied")
             .group("dialout")
             .failure,
         "\"/dev/ttyUSB0\" cannot be opened: Permission denied. The device belongs to the group "
         "\"dialout\". To use it, join that group:\n    sudo usermod -aG dialout $USER\nthen log "
         "out and in again: a new group counts from the next login."},
        {"permission, another distribution's group",
         Facts("/dev/ttyACM0", E::permission_denied).group("uucp").failure,
         "\"/dev/ttyACM0\" cannot be opened: Permission denied. The device belongs to the group "
         "\"uucp\". To use it, join that group:\n    sudo usermod -aG uucp $USER\nthen log out "
         "and in again: a new group counts from the next login."},
        {"permission, a device only root may use",
         Facts("/dev/ttyS0", E::operation_not_permitted).group("root").failure,
         "\"/dev/ttyS0\" cannot be opened: Operation not permitted. Ask the administrator for "
         "read and write access to it."},
        {"busy, the lock file names a running program",
         Facts("/dev/ttyUSB0", E::device_or_resource_busy)
             .lock("/var/lock/LCK..ttyUSB0", "      4711\n")
             .heldBy("minicom")
             .failure,
         "\"/dev/ttyUSB0\" is in use by another program: minicom (process 4711), as the lock "
         "file /var/lock/LCK..ttyUSB0 says. Close the port there, or pick another one."},
        {"busy, the program's name only in the lock file",
         Facts("/dev/ttyUSB0").lock("/run/lock/LCK..ttyUSB0", "4711\npicocom\nbench-pc\n").failure,
         "\"/dev/ttyUSB0\" is in use by another program: picocom (process 4711), as the lock "
         "file /run/lock/LCK..ttyUSB0 says. Close the port there, or pick another one."},
        {"busy, a lock file that names no process",
         Facts("/dev/ttyUSB0")
             .lock("/var/lock/LCK..ttyUSB0", std::string("\x9b\x12\0\0", 4))
             .failure,
         "\"/dev/ttyUSB0\" is in use by another program, as the lock file /var/lock/LCK..ttyUSB0 "
         "says. Close the port there, or pick another one."},
        {"busy, a lock whose process is gone",
         Facts("/dev/ttyUSB0").lock("/var/lock/LCK..ttyUSB0", "  999\n").holderGone().failure,
         "\"/dev/ttyUSB0\" cannot be opened: the lock file /var/lock/LCK..ttyUSB0 names process "
         "999, which no longer runs. Delete that stale lock file and try again."},
        {"busy without a lock file",
         Facts("/dev/ttyUSB0", E::device_or_resource_busy).said("Device or resource busy.").failure,
         "\"/dev/ttyUSB0\" is in use by another program (Device or resource busy). Close the "
         "port there, or pick another one."},
        {"absent", Facts("/dev/ttyNOPE", E::no_such_file_or_directory).failure,
         "\"/dev/ttyNOPE\" cannot be opened: No such file or directory. Check that the board's "
         "adapter is plugged in; the port list offers the serial ports there are now."},
        {"anything else, in the system's words",
         Facts("COM7").said("The semaphore timeout period has expired.").failure,
         "\"COM7\" cannot be opened: The semaphore timeout period has expired."},
        {"no port chosen at all", Facts("", E::is_a_directory).failure,
         "No serial port has been chosen yet: pick one in the port list."},
        {"nothing known", Facts("/dev/ttyUSB0").failure,
         "\"/dev/ttyUSB0\" cannot be opened: unknown error."},
    };
    // Each case, whatever its reason, keeps the open-failure code; only the detail after the blank
    // line changes.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(portFailureCode(c.failure), kLinkErrorOpen);
        EXPECT_EQ(portFailureText(c.failure), kOpenText + "\n\n" + c.detail);
    }
}

// The settings case uses its own code's text as the prefix, with the errno wording in parentheses.
TEST(PortFailure, ADeviceThatTookNoLineSettingsHasTheSettingsCode) {
    const PortFailure f = Facts("/tmp/not-a-line", std::errc::inappropriate_io_control_operation)
                              .noLineSettings()
                              .failure;
    EXPECT_EQ(portFailureCode(f), kLinkErrorSettings);
    EXPECT_EQ(portFailureText(f),
              linkErrorText(kLinkErrorSettings) +
                  "\n\n\"/tmp/not-a-line\" took no serial line settings (Inappropriate ioctl for "
                  "device); it may be no serial port.");
}

// parseLockFile wants a positive decimal process number that fits a long, at the start of the text
// after blanks. A following word counts as the program only if it is a clean name, on the same
// line or the next. For example, "1234\nlumadex\nbench\n" gives 1234 and "lumadex", while "1234
// mini/com\n" keeps 1234 and drops the name.
TEST(PortFailure, LockFileContents) {
    struct Case {
        std::string contents;
        long pid;  // 0: no owner
        const char* program;
    };
    const Case cases[] = {
        {"      1234\n", 1234, ""},                   // the ten-column form
        {"1234\nlumadex\nbench\n", 1234, "lumadex"},  // a program's name on the next line
        {"  77 minicom root\n", 77, "minicom"},
        {"1234", 1234, ""},
        {"1234 mini/com\n", 1234, ""},  // no clean name: the number alone
        {"", 0, ""},
        {"\n\n", 0, ""},
        {"0\n", 0, ""},
        {"-5\n", 0, ""},
        {"12ab\n", 0, ""},
        {"99999999999999999999\n", 0, ""},
        {std::string("\x39\x30\0\0", 4), 0, ""},  // a binary number is no text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contents);
        const std::optional<LockOwner> owner = parseLockFile(c.contents);
        // Zero, negative, partly numeric, overflowing and empty contents all give no owner at all,
        // not an owner with pid 0.
        if (c.pid == 0) {
            EXPECT_FALSE(owner);
            continue;
        }
        ASSERT_TRUE(owner);
        EXPECT_EQ(owner->pid, c.pid);
        EXPECT_EQ(owner->program, c.program);
    }
}

}  // namespace
}  // namespace lumadex
