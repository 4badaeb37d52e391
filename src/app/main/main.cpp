// Lumadex: design and test the front panel of a disc player.
#include <QTimer>
#include <csignal>
#include <memory>

#include "app/context/app_context.h"
#include "app/context/dialogs.h"
#include "app/main/app_windows.h"
#include "app/main/lumadex_application.h"
#include "core/model/platform.h"
#include "link/serial_link.h"

namespace {

// The four windows and everything they use.
struct Program {
    QtDialogs dialogs;
    SerialLink link;
    AppContext context;
    std::unique_ptr<AppWindows> windows;
};

}  // namespace

int main(int argc, char** argv) {
    // A save past a file size limit fails with a message (the writer reports
    // it and keeps the old file) instead of ending the program.
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    LumadexApplication app(argc, argv);
    // The tool windows outlive their closing; the main window ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    auto* program = new Program;
    AppContext& context = program->context;
    context.dialogs = &program->dialogs;
    // Errors that escape a handler are shown through the same dialogs; they
    // stay for the whole run, past the application object.
    app.setDialogs(&program->dialogs);
    context.board = &program->link;
    context.link = &program->link;
    context.ntPlatform = lumadex::queryNtPlatform();

    program->windows = std::make_unique<AppWindows>(context);
    program->dialogs.setParent(program->windows->mainForm.get());
    program->windows->mainForm->show();
    // Start-up measurement only: end as soon as the shown main window has
    // been processed, so that a benchmark can time the way to it.
    if (qEnvironmentVariableIsSet("LUMADEX_EXIT_WHEN_SHOWN"))
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    const int code = app.exec();

    // The program ends. The main window's close has already saved or dropped
    // the design as the user chose; the port closes here, once the bytes
    // still queued have left. The windows are not taken apart widget by
    // widget: that is thousands of objects whose memory the system takes
    // back at once when the process ends, and nothing in them is still to be
    // written anywhere. They and everything they use stay whole and reachable
    // (no leak to a memory checker) while the application object below
    // closes their native windows; the application itself is destroyed as
    // usual, so the clipboard's contents are still handed over.
    program->link.CloseLink();
    static const Program* const keptToExit = program;
    static_cast<void>(keptToExit);
    return code;
}
