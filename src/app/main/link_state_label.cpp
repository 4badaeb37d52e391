/*
 * Keeps a status line showing the serial link's state, coloured by its kind. follow() connects to
 * the link's and the watcher's signals, so each state or waiting change calls redraw(). redraw()
 * gets a LinkState from state() and paints its text and colour.
 */
#include "app/main/link_state_label.h"

#include <QAction>

#include "app/context/app_settings.h"
#include "link/link_watcher.h"
#include "link/serial_link.h"

LinkStateLabel::LinkStateLabel(QWidget* parent) : StatusLine(parent) {
    setObjectName(QStringLiteral("LinkStateLabel"));
    redraw();
}

void LinkStateLabel::follow(SerialLink* link, LinkWatcher* watcher, AppSettings* settings) {
    link_ = link;
    watcher_ = watcher;
    // A null link or watcher is allowed: only the objects that are given are followed.
    if (link_) connect(link_, &SerialLink::stateChanged, this, &LinkStateLabel::redraw);
    if (watcher_) {
        connect(watcher_, &LinkWatcher::waitingChanged, this, &LinkStateLabel::redraw);
        auto* reconnect = new QAction(QStringLiteral("Reopen a lost port when it is back"), this);
        reconnect->setObjectName(QStringLiteral("ReconnectAction"));
        reconnect->setCheckable(true);
        reconnect->setChecked(watcher_->enabled());
        // The reconnect action is only made when a watcher exists, so watcher_ is set here. The
        // settings are optional and keep the choice only when given.
        connect(reconnect, &QAction::toggled, this, [this, settings](bool on) {
            if (settings) settings->setReconnect(on);
            watcher_->setEnabled(on);
        });
        addAction(reconnect);
        setContextMenuPolicy(Qt::ActionsContextMenu);
    }
    redraw();
}

lumadex::LinkState LinkStateLabel::state() const {
    using Kind = lumadex::LinkState::Kind;
    lumadex::LinkState s;
    if (!link_) return s;
    s.unsentBytes = link_->unsentBytes();
    // The checks run in order: an open port comes first, then a wait by the watcher, then a lost
    // port with no wait. For example, a closed link whose watcher waits at start-up for the last
    // port, with no lost port recorded, gives NoPort, the waited-for device and waiting set.
    if (link_->isOpen()) {
        s.kind = Kind::Open;
        s.device = link_->portName().toStdString();
    } else if (watcher_ && watcher_->waiting()) {
        s.kind = link_->lostPort().isEmpty() ? Kind::NoPort : Kind::Lost;
        s.device = watcher_->waitingFor().toStdString();
        s.waiting = true;
    } else if (!link_->lostPort().isEmpty()) {
        s.kind = Kind::Lost;
        s.device = link_->lostPort().toStdString();
    }
    return s;
}

void LinkStateLabel::redraw() {
    const lumadex::LinkState s = state();
    QColor colour(0x50, 0x50, 0x50);
    if (s.kind == lumadex::LinkState::Kind::Open) colour = QColor(0x00, 0x70, 0x00);
    if (s.kind == lumadex::LinkState::Kind::Lost) colour = QColor(0xB0, 0x00, 0x00);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, colour);
    setPalette(pal);
    showMessage(QString::fromStdString(lumadex::linkStateText(s)));
}
