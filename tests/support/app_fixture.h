// The whole program in a test: the four windows on one AppContext, with
// scripted dialogs and a board that records bytes instead of sending them.
#pragma once

#include <QTest>
#include <functional>
#include <memory>

#include "app/context/app_context.h"
#include "app/main/app_windows.h"
#include "support/recording_board.h"
#include "support/scripted_dialogs.h"

class SerialLink;

struct AppFixture {
    // With a link, the windows are wired to it as in the program; board
    // commands still go to the recorder unless `commands` says where.
    explicit AppFixture(bool ntPlatform = false, SerialLink* link = nullptr,
                        lumadex::Board* commands = nullptr) {
        context.dialogs = &dialogs;
        context.board = commands ? commands : &board;
        context.link = link;
        context.ntPlatform = ntPlatform;
        windows = std::make_unique<AppWindows>(context);
    }

    // Changes the design as a test sets it up: through the write path, as a
    // step of its own, so that every window hears of it.
    void arrange(const std::function<void(lumadex::Project&)>& edit) {
        context.document.apply({"Test arrangement", lumadex::DesignTable::Settings, -1},
                               [&](lumadex::Project& p) {
                                   edit(p);
                                   return lumadex::EditOutcome::done();
                               });
    }

    // Waits, as the user does, until the Show run that plays has ended; true
    // when it has (at once when none plays).
    bool showRunEnded() {
        return QTest::qWaitFor([this] { return !windows->showRunner->playing(); });
    }

    ScriptedDialogs dialogs;
    lumadex::test::RecordingBoard board;
    AppContext context;
    std::unique_ptr<AppWindows> windows;
};
