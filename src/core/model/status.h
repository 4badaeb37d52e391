// The outcome of an operation that can fail for reasons outside the program
// (a file, a device): success, or a message that says what went wrong.
#pragma once

#include <string>
#include <utility>

namespace lumadex {

class Status {
public:
    static Status success() { return Status(); }
    static Status failure(std::string message) { return Status(std::move(message)); }

    bool ok() const { return message_.empty(); }
    explicit operator bool() const { return ok(); }
    const std::string& message() const { return message_; }

private:
    Status() = default;
    explicit Status(std::string m) : message_(m.empty() ? std::string("failed") : std::move(m)) {}
    std::string message_;
};

}  // namespace lumadex
