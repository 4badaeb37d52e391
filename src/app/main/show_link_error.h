// The serial link's failures as the user sees them, in the box titled
// "Error": the code's text, then the device, the system's reason and what
// to do about it.
#pragma once

class Dialogs;
namespace lumadex {
struct PortFailure;
}

void ShowLinkError(Dialogs& dialogs, const lumadex::PortFailure& failure);
