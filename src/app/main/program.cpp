#include "app/main/program.h"

#include <QCoreApplication>

#include "app/context/app_settings.h"
#include "app/context/dialogs.h"
#include "core/panel/panel_session.h"

Program::Program(Dialogs& dialogs, AppSettings& settings, bool ntPlatform) {
    context.dialogs = &dialogs;
    context.settings = &settings;
    context.board = &link;
    context.link = &link;
    context.linkWatcher = &watcher;
    context.ntPlatform = ntPlatform;
    watcher.setEnabled(settings.reconnect());
    places = std::make_unique<WindowPlaces>(settings);
    windows = std::make_unique<AppWindows>(context);
    // A board that comes back gets the display mode and the display image,
    // so that the panel shows what the grid shows.
    lumadex::PanelSession& panel = *windows->panel;
    watcher.setRestore([&panel](lumadex::Board& board) {
        for (const lumadex::BoardCommand& command : panel.restoreCommands())
            lumadex::SendBoardCommand(board, command);
    });
    // The windows still shown when the program ends keep their places too.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, places.get(),
                     [this] { places->keepAll(); });
}

Program::~Program() {
    windows.reset();
}

void Program::start(const QString& design) {
    TMainForm& main = *windows->mainForm;
    main.show();
    main.openLastPort();
    if (!design.isEmpty()) main.loadDesign(design);
}
