#include "app/main/lumadex_application.h"

#include <QIcon>
#include <exception>

#include "app/context/dialogs.h"

LumadexApplication::LumadexApplication(int& argc, char** argv) : QApplication(argc, argv) {
    nameProgram();
    // The desktop matches the windows to the installed menu entry and takes
    // its icon from the installed theme; an uninstalled build shows none.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.lumadex.Lumadex"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.lumadex.Lumadex")));
}

void LumadexApplication::nameProgram() {
    // The user's settings file is found by these names
    // (~/.config/Lumadex/Lumadex.conf).
    QCoreApplication::setOrganizationName(QStringLiteral("Lumadex"));
    QCoreApplication::setApplicationName(QStringLiteral("Lumadex"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LUMADEX_VERSION));
}

LumadexApplication::~LumadexApplication() = default;

bool LumadexApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        showEscaped(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        showEscaped(QStringLiteral("An unexpected error stopped this operation."));
    }
    return false;
}

void LumadexApplication::showEscaped(const QString& text) {
    if (dialogs_) {
        dialogs_->unexpectedError(text);
        return;
    }
    QtDialogs fallback;
    fallback.unexpectedError(text);
}
