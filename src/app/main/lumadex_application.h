// The application object: an error that escapes a handler is shown in the
// application's error box and the program goes on, instead of ending it.
#pragma once

#include <QApplication>

class Dialogs;

class LumadexApplication : public QApplication {
    Q_OBJECT
public:
    LumadexApplication(int& argc, char** argv);
    ~LumadexApplication() override;

    // The program's name, version and maker, as --version and the settings
    // file use them; also before any application object exists.
    static void nameProgram();

    // Where escaped errors are shown; the desktop's own boxes until set.
    void setDialogs(Dialogs* dialogs) { dialogs_ = dialogs; }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void showEscaped(const QString& text);

    Dialogs* dialogs_ = nullptr;
};
