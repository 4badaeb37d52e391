// The whole program as main() starts it: the serial link and the watcher
// that reopens it, the shared context with the user's settings, the four
// windows, and their places on the desktop. Tests start it the same way,
// with scripted dialogs and a settings file of their own.
#pragma once

#include <QString>
#include <memory>

#include "app/context/app_context.h"
#include "app/main/app_windows.h"
#include "app/main/window_places.h"
#include "link/link_watcher.h"
#include "link/serial_link.h"

class AppSettings;
class Dialogs;

class Program {
public:
    Program(Dialogs& dialogs, AppSettings& settings, bool ntPlatform);
    ~Program();

    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Shows the main window, opens the port that was open last, and loads
    // the design given on the command line (none when empty). A design
    // that cannot be loaded is told and the start-up design stays.
    void start(const QString& design);

    SerialLink link;
    LinkWatcher watcher{link};
    AppContext context;
    std::unique_ptr<AppWindows> windows;
    std::unique_ptr<WindowPlaces> places;
};
