/*
 * Filters every event of the application to catch the show and hide of named top-level windows.
 * The first show of a name puts back the geometry kept under that name, and each hide stores the
 * current geometry there. keepAll stores the geometry of the named windows still visible when the
 * run ends.
 */
#include "app/main/window_places.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QWidget>

#include "app/context/app_settings.h"

WindowPlaces::WindowPlaces(AppSettings& settings, QObject* parent)
    : QObject(parent), settings_(settings) {
    qApp->installEventFilter(this);
}

WindowPlaces::~WindowPlaces() {
    if (qApp) qApp->removeEventFilter(this);
}

// The object name is the key in the settings, so unnamed windows are skipped, and dialogs, popups
// and tool tips are never placed.
bool WindowPlaces::placed(QWidget* window) {
    return window && window->isWindow() && !window->objectName().isEmpty() &&
           !qobject_cast<QDialog*>(window) && window->windowType() != Qt::Popup &&
           window->windowType() != Qt::ToolTip;
}

void WindowPlaces::keep(QWidget* window) {
    settings_.setWindowGeometry(window->objectName(), window->saveGeometry());
}

void WindowPlaces::keepAll() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (placed(window) && window->isVisible()) keep(window);
}

bool WindowPlaces::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::Hide) && watched->isWidgetType()) {
        auto* window = static_cast<QWidget*>(watched);
        // Spontaneous show and hide events come from the window system, such as minimising and
        // restoring, and are ignored; only those the program causes are acted on.
        if (placed(window) && !event->spontaneous()) {
            if (type == QEvent::Show && !restored_.contains(window->objectName())) {
                restored_.insert(window->objectName());
                // A place that does not fit the screens now attached is
                // moved onto one by restoreGeometry; nothing kept, nothing
                // changes.
                const QByteArray geometry = settings_.windowGeometry(window->objectName());
                if (!geometry.isEmpty()) window->restoreGeometry(geometry);
            } else if (type == QEvent::Hide) {
                keep(window);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
