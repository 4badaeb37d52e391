// What the four windows share: the one design in memory, the board the
// editors write to, the serial link, the dialogs, and the program-wide flags.
#pragma once

#include "core/board/board.h"
#include "core/board/receive_frame.h"
#include "core/model/project.h"
#include "core/model/project_document.h"

class Dialogs;
class SerialLink;

struct AppContext {
    lumadex::Project project;
    // The design as a document: unsaved changes and the folder of its file.
    lumadex::ProjectDocument document{project};
    Dialogs* dialogs = nullptr;
    // Where board commands go: the serial link, or a recorder in tests.
    lumadex::Board* board = nullptr;
    // The port; null in tests that need none.
    SerialLink* link = nullptr;
    // The board's replies collected byte by byte; reset by "Reset RS232",
    // "Turn All On", "Turn All Off" and "Connect Key".
    lumadex::ReceiveFrame receiveFrame;
    // Set once at start-up: the link is closed around the project file dialogs.
    bool ntPlatform = false;
};
