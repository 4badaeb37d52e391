// Lumadex: design and test the front panel of a disc player.
#include <QTimer>

#include <csignal>

#include "app/main/app_context.h"
#include "app/main/app_windows.h"
#include "app/main/dialogs.h"
#include "app/main/lumadex_application.h"
#include "core/model/platform.h"
#include "link/serial_link.h"

int main(int argc, char** argv) {
    // A save past a file size limit fails with a message (the writer reports
    // it and keeps the old file) instead of ending the program.
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    LumadexApplication app(argc, argv);
    // The tool windows outlive their closing; the main window ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    QtDialogs dialogs;
    SerialLink link;
    AppContext context;
    context.dialogs = &dialogs;
    context.board = &link;
    context.link = &link;
    context.ntPlatform = lumadex::queryNtPlatform();

    AppWindows windows(context);
    dialogs.setParent(windows.mainForm.get());
    windows.mainForm->show();
    // Start-up measurement only: end as soon as the shown main window has
    // been processed, so that a benchmark can time the way to it.
    if (qEnvironmentVariableIsSet("LUMADEX_EXIT_WHEN_SHOWN"))
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
