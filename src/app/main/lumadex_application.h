// The application object: an error that escapes a handler is shown in an
// error box and the program goes on, instead of ending it.
#pragma once

#include <QApplication>

class LumadexApplication : public QApplication {
    Q_OBJECT
public:
    LumadexApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
