#include "app/main/show_link_error.h"

#include <QString>

#include "app/context/dialogs.h"
#include "core/board/link_error.h"

void ShowLinkError(Dialogs& dialogs, int code) {
    dialogs.error(QString::fromStdString(lumadex::linkErrorText(code)));
}
