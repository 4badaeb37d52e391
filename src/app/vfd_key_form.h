// The front-panel key window: assigns the key codes the board reports to key
// names, switches the panel LEDs and writes the key table file.
#pragma once

#include <QWidget>

struct AppContext;

class TVFDKeyForm : public QWidget {
    Q_OBJECT
public:
    explicit TVFDKeyForm(AppContext& context, QWidget* parent = nullptr);

    // After a project load: follow the loaded driver and refill the lists.
    void projectLoaded();

private:
    AppContext& context_;
};
