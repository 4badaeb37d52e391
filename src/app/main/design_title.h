// The main window's title names the design: its file's name ("untitled"
// before it has one) and the desktop's unsaved-changes mark, which follows
// the design document (an undo back to the saved step takes it away).
#pragma once

#include <QString>

#include "core/edit/document_listener.h"

class QWidget;
namespace lumadex {
class ProjectDocument;
}

class DesignTitle : private lumadex::DocumentListener {
public:
    // `programTitle` follows the design's name: "panel.vfd[*] - programTitle".
    DesignTitle(QWidget& window, lumadex::ProjectDocument& document, const QString& programTitle);
    ~DesignTitle() override;

    DesignTitle(const DesignTitle&) = delete;
    DesignTitle& operator=(const DesignTitle&) = delete;

    void update();

private:
    void designChanged(const lumadex::DesignChange& change) override;
    void cleanMarked() override { update(); }
    void unsavedChanged(bool) override { update(); }

    QWidget& window_;
    lumadex::ProjectDocument& document_;
    QString programTitle_;
};
