// The arrow beside "Load from File": a menu of the designs opened or saved
// lately, most recent first, each with a key of its own (1 to 9, then 0).
#pragma once

#include <QToolButton>

class AppSettings;

class RecentDesignsButton : public QToolButton {
    Q_OBJECT
public:
    RecentDesignsButton(AppSettings& settings, QWidget* parent = nullptr);

signals:
    // The user picked a design from the menu.
    void designChosen(const QString& file);

private:
    // The menu is filled as it opens, from what the settings hold then.
    void fill();

    AppSettings& settings_;
};
