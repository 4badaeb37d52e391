// What the four windows share: the one design with its history, the board
// the editors write to, the serial link, the dialogs, and the program-wide
// flags.
#pragma once

#include "app/context/app_settings.h"
#include "app/context/design_undo_stack.h"
#include "core/board/board.h"
#include "core/board/receive_frame.h"
#include "core/edit/project_document.h"
#include "core/model/project.h"

class Dialogs;
class LinkWatcher;
class SerialLink;

struct AppContext {
private:
    // The design in memory, reached only through the document, so that
    // every change of it goes through the document's write path.
    lumadex::Project design_;
    // What is remembered when the program has no settings file to give:
    // kept for the run only.
    AppSettings runSettings_;

public:
    // The design as a document: its write path, its history, unsaved
    // changes and the folder of its file.
    lumadex::ProjectDocument document{design_};
    // The history as every window's Undo and Redo, and the History window.
    DesignUndoStack undoStack{document};
    Dialogs* dialogs = nullptr;
    // Where board commands go: the serial link, or a recorder in tests.
    lumadex::Board* board = nullptr;
    // The port; null in tests that need none.
    SerialLink* link = nullptr;
    // Reopens the port by itself when it was lost and comes back; null when
    // the program runs without one.
    LinkWatcher* linkWatcher = nullptr;
    // What the program remembers from one run to the next.
    AppSettings* settings = &runSettings_;
    // The board's replies collected byte by byte; reset by "Reset RS232",
    // "Turn All On", "Turn All Off" and "Connect Key".
    lumadex::ReceiveFrame receiveFrame;
    // Set once at start-up: the link is closed around the project file dialogs.
    bool ntPlatform = false;

    // The design, to read.
    const lumadex::Project& project() const { return document.project(); }
};
