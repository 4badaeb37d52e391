/*
 * Turns a port failure into its text and shows it in the dialogs' error box.
 */
#include "app/main/show_link_error.h"

#include <QString>

#include "app/context/dialogs.h"
#include "core/board/port_failure.h"

void ShowLinkError(Dialogs& dialogs, const lumadex::PortFailure& failure) {
    dialogs.error(QString::fromStdString(lumadex::portFailureText(failure)));
}
