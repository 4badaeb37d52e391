// The panel editor: driver IC and display mode, the RAM bit grid that lights
// the board, and the pages that edit digits, icons, characters, texts and the
// wheel.
#pragma once

#include <QWidget>

struct AppContext;

class TVFDForm : public QWidget {
    Q_OBJECT
public:
    explicit TVFDForm(AppContext& context, QWidget* parent = nullptr);

    // After a project load: show the "Font" page and follow the loaded
    // settings. Without ntPlatform the board also gets Set display mode.
    void projectLoaded(bool ntPlatform);
    // Refills the driver and mode lists and the active page from the project
    // and applies the grid extent; sends nothing.
    void panelRefresh();

private:
    AppContext& context_;
};
