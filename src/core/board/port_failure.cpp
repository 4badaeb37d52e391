/*
 * Turns the facts of a failed serial port open into the error box text: the table text of the code
 * portFailureCode picks, then a detail sentence chosen by the kind of failure. The detail branches
 * in a fixed order: empty device, refused settings, busy port or lock file, permission errors,
 * missing device, anything else. For a lock file, parseLockFile reads the owner's pid and program
 * name, and busyText prefers the name of a running holder.
 */
#include "core/board/port_failure.h"

#include <cctype>

#include "core/board/link_error.h"

namespace lumadex {

namespace {

bool space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool nameChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || c == '_' || c == '-' || c == '.' || c == '+';
}

// The system's words without a closing full stop; the sentences around them
// bring their own.
std::string systemWords(const PortFailure& f) {
    // systemText wins over the standard message of reason; with neither, the words are "unknown
    // error".
    std::string text = f.systemText;
    if (text.empty())
        text = f.reason == std::errc{} ? std::string("unknown error")
                                       : std::make_error_code(f.reason).message();
    while (!text.empty() && (text.back() == '.' || space(text.back()))) text.pop_back();
    return text;
}

bool isOneOf(std::errc reason, std::initializer_list<std::errc> of) {
    for (const std::errc e : of)
        if (reason == e) return true;
    return false;
}

std::string quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// Without a lock file the system's reason is quoted; with one, the file is named and, when it
// parses, the lock is called stale or its holder is named.
std::string busyText(const PortFailure& f, const std::string& device) {
    const std::string remedy = " Close the port there, or pick another one.";
    if (f.lockFile.empty())
        return device + " is in use by another program (" + systemWords(f) + ")." + remedy;
    const std::optional<LockOwner> owner = parseLockFile(f.lockContents);
    const std::string says = ", as the lock file " + f.lockFile + " says.";
    if (!owner) return device + " is in use by another program" + says + remedy;
    const std::string pid = std::to_string(owner->pid);
    if (f.holderGone)
        return device + " cannot be opened: the lock file " + f.lockFile + " names process " + pid +
               ", which no longer runs. Delete that stale lock file and try again.";
    // A holder found among running processes is preferred over the name in the lock file; with
    // neither, only the pid is given, as "process 1234".
    const std::string name = f.holder.empty() ? owner->program : f.holder;
    const std::string who = name.empty() ? "process " + pid : name + " (process " + pid + ")";
    return device + " is in use by another program: " + who + says + remedy;
}

}  // namespace

std::optional<LockOwner> parseLockFile(std::string_view contents) {
    // Lock files are a line or two; anything longer is not one.
    contents = contents.substr(0, 256);
    std::size_t i = 0;
    while (i < contents.size() && space(contents[i])) ++i;
    LockOwner owner;
    std::size_t digits = 0;
    while (i < contents.size() && std::isdigit(static_cast<unsigned char>(contents[i]))) {
        // More than nine digits is rejected, which keeps the pid far inside a long.
        if (++digits > 9) return std::nullopt;
        owner.pid = owner.pid * 10 + (contents[i] - '0');
        ++i;
    }
    // A pid of zero, as from "0" or "000", names no owner.
    if (digits == 0 || owner.pid <= 0) return std::nullopt;
    // Digits followed directly by a non-blank, as in "12ab", make no lock file.
    if (i < contents.size() && !space(contents[i])) return std::nullopt;
    while (i < contents.size() && space(contents[i])) ++i;
    while (i < contents.size() && nameChar(contents[i])) owner.program += contents[i++];
    // A name must end where a word ends; a torn one is left out.
    if (i < contents.size() && !space(contents[i])) owner.program.clear();
    // For "1234 minicom user" the pid is 1234 and the program "minicom"; the rest is ignored.
    return owner;
}

int portFailureCode(const PortFailure& f) {
    // Only refused settings give code 5; every other failure, busy or missing, counts as code 4.
    return f.settingsRefused ? kLinkErrorSettings : kLinkErrorOpen;
}

std::string portFailureText(const PortFailure& f) {
    const std::string device = quoted(f.device);
    std::string detail;
    // Branch order matters: refused settings win over a busy reason, and a lock file makes the
    // port busy whatever the reason says.
    if (f.device.empty()) {
        detail = "No serial port has been chosen yet: pick one in the port list.";
    } else if (f.settingsRefused) {
        detail = device + " took no serial line settings (" + systemWords(f) +
                 "); it may be no serial port.";
    } else if (f.reason == std::errc::device_or_resource_busy || !f.lockFile.empty()) {
        detail = busyText(f, device);
    } else if (isOneOf(f.reason,
                       {std::errc::permission_denied, std::errc::operation_not_permitted})) {
        detail = device + " cannot be opened: " + systemWords(f) + ".";
        // For a root-owned or unknown group the text asks the administrator for access instead of
        // suggesting a group to join.
        if (!f.ownerGroup.empty() && f.ownerGroup != "root")
            detail += " The device belongs to the group " + quoted(f.ownerGroup) +
                      ". To use it, join that group:\n    sudo usermod -aG " + f.ownerGroup +
                      " $USER\nthen log out and in again: a new group counts from the next "
                      "login.";
        else
            detail += " Ask the administrator for read and write access to it.";
    } else if (isOneOf(f.reason, {std::errc::no_such_file_or_directory, std::errc::no_such_device,
                                  std::errc::no_such_device_or_address})) {
        detail = device + " cannot be opened: " + systemWords(f) +
                 ". Check that the board's adapter is plugged in; the port list offers the "
                 "serial ports there are now.";
    } else {
        detail = device + " cannot be opened: " + systemWords(f) + ".";
    }
    return linkErrorText(portFailureCode(f)) + "\n\n" + detail;
}

}  // namespace lumadex
