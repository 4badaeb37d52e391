/*
 * Keeps a window's title in step with the design document. The title is set once at construction
 * and set again on a load, on a clean mark and on any change of the unsaved state. The file name
 * is followed by Qt's "[*]" placeholder, and windowModified decides whether the mark shows there.
 */
#include "app/main/design_title.h"

#include <QWidget>

#include "core/edit/project_document.h"

DesignTitle::DesignTitle(QWidget& window, lumadex::ProjectDocument& document,
                         const QString& programTitle)
    : window_(window), document_(document), programTitle_(programTitle) {
    document_.addListener(this);
    update();
}

DesignTitle::~DesignTitle() {
    document_.removeListener(this);
}

void DesignTitle::designChanged(const lumadex::DesignChange& change) {
    // A load brings another file's name.
    if (change.cause == lumadex::ChangeCause::Load) update();
}

void DesignTitle::update() {
    // An empty path means the design has no file yet.
    const std::filesystem::path& file = document_.file();
    const QString name = file.empty() ? QStringLiteral("untitled")
                                      : QString::fromStdString(file.filename().string());
    // A "[*]" in a file's own name would be taken for the mark.
    QString shown = name;
    shown.replace(QStringLiteral("[*]"), QStringLiteral("[**]"));
    // Qt shows the unsaved mark in place of "[*]" only while windowModified is true.
    window_.setWindowTitle(shown + QStringLiteral("[*] - ") + programTitle_);
    window_.setWindowModified(document_.changed());
}
