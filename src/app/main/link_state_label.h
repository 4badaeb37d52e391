// The serial link's state, always in view in the main window: no port, open
// on a device, or lost (and waiting for it to come back), and that commands
// given while no port is open went nowhere. Green while a port is open, red
// while the port is lost, grey otherwise. Its menu holds the setting that
// turns the reopening of a lost port off.
#pragma once

#include "app/widgets/status_line.h"
#include "core/board/link_state.h"

class AppSettings;
class LinkWatcher;
class SerialLink;

class LinkStateLabel : public StatusLine {
    Q_OBJECT
public:
    explicit LinkStateLabel(QWidget* parent = nullptr);

    // The link to follow; the watcher (may be null) says whether a lost port
    // is waited for, and the settings keep whether it is.
    void follow(SerialLink* link, LinkWatcher* watcher, AppSettings* settings);
    lumadex::LinkState state() const;

private:
    void redraw();

    SerialLink* link_ = nullptr;
    LinkWatcher* watcher_ = nullptr;
};
