// Facts about the operating system the program runs on.
#pragma once

namespace lumadex {

// True on the Windows NT family, where the serial link is closed around the
// project file dialogs; false elsewhere (nothing needs closing there).
bool queryNtPlatform();

}  // namespace lumadex
