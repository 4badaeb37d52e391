// Writing files the user asked for into a folder that may turn out not to
// take them (read-only, gone, full): the failure is shown with the path and
// the system's reason, and the user may pick another folder and try again,
// instead of being left without the files.
#pragma once

#include <QString>
#include <filesystem>
#include <functional>
#include <optional>

#include "core/model/status.h"

class Dialogs;

struct WriteElsewhere {
    // The first line of the failure box, before the path and the reason
    // (the operation's own message); may be empty.
    QString failure;
    // The Yes/No question that ends the failure box.
    QString offer;
    // The folder dialog's caption.
    QString caption;
};

// Writes with `write` into `folder`. When that fails, one box says so
// (texts.failure, the write's message naming the path and the reason, and
// texts.offer); on Yes a folder dialog opens at the failed folder and the
// write is tried in the chosen folder, as often as it takes. Returns the
// folder the write succeeded in, or nothing when the user gave up.
std::optional<std::filesystem::path> writeOfferingAnotherFolder(
    Dialogs& dialogs, std::filesystem::path folder, const WriteElsewhere& texts,
    const std::function<lumadex::Status(const std::filesystem::path& folder)>& write);
