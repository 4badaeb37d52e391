// The pages of the panel editor, made in tab order, so that the window that
// holds them knows each only as a PanelPage.
#pragma once

#include <array>

class Dialogs;
class PanelPage;
namespace lumadex {
class PanelSession;
}

struct PageEntry {
    PanelPage* page;
    const char* caption;  // the tab's caption
};

// Font, Icon, Char, Text and Wheel, each without a parent until the window
// takes it.
std::array<PageEntry, 5> makePanelPages(lumadex::PanelSession& session, Dialogs& dialogs);
