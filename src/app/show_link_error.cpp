/*
 * Shows the message text for a link error code in an error dialog.
 */
#include "show_link_error.h"

#include <QString>

#include "dialogs.h"
#include "link_error.h"

void ShowLinkError(Dialogs& dialogs, int code) {
    dialogs.error(QString::fromStdString(lumadex::linkErrorText(code)));
}
