// The yardstick of the start-up benchmark: an empty Qt main window, started
// and ended the way the program is when LUMADEX_EXIT_WHEN_SHOWN is set.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.show();
    if (qEnvironmentVariableIsSet("LUMADEX_EXIT_WHEN_SHOWN"))
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
