// The whole program in a test: the four windows on one AppContext, with
// scripted dialogs and a board that records bytes instead of sending them.
#pragma once

#include <memory>

#include "app_context.h"
#include "app_windows.h"
#include "recording_board.h"
#include "scripted_dialogs.h"

struct AppFixture {
    explicit AppFixture(bool ntPlatform = false) {
        context.dialogs = &dialogs;
        context.board = &board;
        context.ntPlatform = ntPlatform;
        windows = std::make_unique<AppWindows>(context);
    }

    ScriptedDialogs dialogs;
    lumadex::test::RecordingBoard board;
    AppContext context;
    std::unique_ptr<AppWindows> windows;
};
