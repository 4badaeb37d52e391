// Lumadex: design and test the front panel of a disc player.
#include "app_context.h"
#include "app_windows.h"
#include "dialogs.h"
#include "lumadex_application.h"
#include "platform.h"
#include "serial_link.h"

int main(int argc, char** argv) {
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
    return app.exec();
}
