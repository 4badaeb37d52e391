// Lumadex: design and test the front panel of a disc player.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <string_view>

#include "app/context/app_settings.h"
#include "app/context/dialogs.h"
#include "app/main/lumadex_application.h"
#include "app/main/program.h"
#include "core/model/platform.h"

namespace {

// lumadex [DESIGN], as a file manager or a desktop entry starts it.
void describeOptions(QCommandLineParser& options) {
    options.setApplicationDescription(
        QStringLiteral("Design and test the front panel of a disc player."));
    options.addHelpOption();
    options.addVersionOption();
    options.addPositionalArgument(QStringLiteral("design"),
                                  QStringLiteral("A design to open: a .vfd file or its text form."),
                                  QStringLiteral("[DESIGN]"));
}

bool asksForHelpOrVersion(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "-h" || a == "--help" || a == "-?" || a == "--help-all" || a == "-v" ||
            a == "--version")
            return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // A save past a file size limit fails with a message (the writer reports
    // it and keeps the old file) instead of ending the program.
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    // --help and --version are answered before any window system is asked
    // for, so that they work in a terminal with no display (over ssh, in a
    // packaging check).
    if (asksForHelpOrVersion(argc, argv)) {
        LumadexApplication::nameProgram();
        QCoreApplication terminal(argc, argv);
        QCommandLineParser options;
        describeOptions(options);
        options.process(terminal);  // prints and ends the process
        return 0;
    }
    LumadexApplication app(argc, argv);
    // The tool windows outlive their closing; the main window ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    QCommandLineParser options;
    describeOptions(options);
    options.process(app);  // --help and --version print and end here
    const QStringList designs = options.positionalArguments();
    if (designs.size() > 1) {
        std::fputs(
            qPrintable(QStringLiteral("lumadex: give one design at most\n\n") + options.helpText()),
            stderr);
        return 2;
    }

    // The windows and everything they use stay for the whole run, past the
    // application object (see below).
    auto* dialogs = new QtDialogs;
    AppSettings* settings = AppSettings::userFile().release();
    // Errors that escape a handler are shown through the same dialogs.
    app.setDialogs(dialogs);
    auto* program = new Program(*dialogs, *settings, lumadex::queryNtPlatform());
    dialogs->setParent(program->windows->mainForm.get());
    program->start(designs.isEmpty() ? QString() : designs.first());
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
    static const QtDialogs* const dialogsKept = dialogs;
    static const AppSettings* const settingsKept = settings;
    static_cast<void>(keptToExit);
    static_cast<void>(dialogsKept);
    static_cast<void>(settingsKept);
    return code;
}
