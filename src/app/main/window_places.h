// The program's windows open where the user left them: each top-level
// window with a name (the main window, the panel editor, the key windows,
// the Check Design and History windows) takes its place and size from the
// settings the first time it is shown, and leaves them there each time it is
// hidden or closed. Dialogs and message boxes are left alone.
#pragma once

#include <QObject>
#include <QSet>

class AppSettings;
class QWidget;

class WindowPlaces : public QObject {
    Q_OBJECT
public:
    // Watches every window of the application from now on.
    explicit WindowPlaces(AppSettings& settings, QObject* parent = nullptr);
    ~WindowPlaces() override;

    // Keeps the place of every named window now shown (at the end of the run).
    void keepAll();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static bool placed(QWidget* window);
    void keep(QWidget* window);

    AppSettings& settings_;
    // The windows whose place was put back already.
    QSet<QString> restored_;
};
