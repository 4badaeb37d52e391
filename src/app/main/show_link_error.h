// The serial link's failures as the user sees them: the code's text in the
// box titled "Error".
#pragma once

class Dialogs;

void ShowLinkError(Dialogs& dialogs, int code);
