/*
 * A retry loop that writes into a folder and, after each failure, offers the user another folder.
 */
#include "app/context/write_elsewhere.h"

#include <QDir>

#include "app/context/dialogs.h"

std::optional<std::filesystem::path> writeOfferingAnotherFolder(
    Dialogs& dialogs, std::filesystem::path folder, const WriteElsewhere& texts,
    const std::function<lumadex::Status(const std::filesystem::path& folder)>& write) {
    // Loops until a write succeeds, the user answers No, or the folder dialog is cancelled; there
    // is no limit on attempts. Each failure box reads: the optional failure line, the write's
    // message, a blank line, then the offer.
    for (;;) {
        const lumadex::Status written = write(folder);
        if (written) return folder;
        // The write's message names the file as the system spells it (UTF-8).
        QString text = QString::fromStdString(written.message());
        if (!texts.failure.isEmpty()) text = texts.failure + QLatin1Char('\n') + text;
        if (!dialogs.question(text + QStringLiteral("\n\n") + texts.offer)) return std::nullopt;
        const QString chosen = dialogs.folderName(
            texts.caption, QDir::toNativeSeparators(QString::fromStdString(folder.string())));
        if (chosen.isEmpty()) return std::nullopt;
        folder = std::filesystem::path(chosen.toStdString());
    }
}
