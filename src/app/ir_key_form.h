// The IR key window: shows the remote's custom codes, assigns the key values
// the board reports to key names and writes the IR key table file.
#pragma once

#include <QWidget>

struct AppContext;

class TIRKeyForm : public QWidget {
    Q_OBJECT
public:
    explicit TIRKeyForm(AppContext& context, QWidget* parent = nullptr);

    // After a project load: refill the lists.
    void projectLoaded();

private:
    AppContext& context_;
};
