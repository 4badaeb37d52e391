#include "app/main/lumadex_application.h"

#include <QMessageBox>
#include <exception>

LumadexApplication::LumadexApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Lumadex"));
}

bool LumadexApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        QMessageBox::critical(activeWindow(), QStringLiteral("Lumadex"), QString::fromLocal8Bit(e.what()));
    } catch (...) {
        QMessageBox::critical(activeWindow(), QStringLiteral("Lumadex"),
                              QStringLiteral("An unexpected error stopped this operation."));
    }
    return false;
}
