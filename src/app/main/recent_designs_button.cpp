/*
 * A tool button whose menu is rebuilt from the settings' recent designs each time it opens;
 * picking an entry emits designChosen with that entry's file.
 */
#include "app/main/recent_designs_button.h"

#include <QDir>
#include <QMenu>

#include "app/context/app_settings.h"

RecentDesignsButton::RecentDesignsButton(AppSettings& settings, QWidget* parent)
    : QToolButton(parent), settings_(settings) {
    setObjectName(QStringLiteral("MainRecentBtn"));
    setArrowType(Qt::DownArrow);
    setToolTip(QStringLiteral("Recent designs"));
    // The button has no action of its own, so a click anywhere on it opens the menu.
    setPopupMode(QToolButton::InstantPopup);
    // The arrow says it all; the menu's own mark beside it would say it twice.
    setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("RecentMenu"));
    setMenu(menu);
    connect(menu, &QMenu::aboutToShow, this, &RecentDesignsButton::fill);
}

void RecentDesignsButton::fill() {
    QMenu* m = menu();
    // Clearing first keeps the entries of an earlier opening from piling up.
    m->clear();
    const QStringList designs = settings_.recentDesigns();
    if (designs.isEmpty()) {
        m->addAction(QStringLiteral("No recent designs"))->setEnabled(false);
        return;
    }
    for (int i = 0; i < designs.size(); ++i) {
        // The key is the position plus one, modulo 10: entries 1 to 9 get keys 1 to 9, the tenth
        // gets 0, and an eleventh would get 1 again.
        const QString key = QString::number((i + 1) % 10);
        QAction* a =
            m->addAction(QStringLiteral("&%1  %2").arg(key, QDir::toNativeSeparators(designs[i])));
        const QString file = designs[i];
        connect(a, &QAction::triggered, this, [this, file] { emit designChosen(file); });
    }
}
