/*
 * Builds the five panel pages in tab order, each paired with its tab caption; every page shares
 * the one session and dialog set, and none has a parent yet.
 */
#include "app/panel/pages/page_list.h"

#include "app/panel/pages/char_page.h"
#include "app/panel/pages/font_page.h"
#include "app/panel/pages/icon_page.h"
#include "app/panel/pages/text_page.h"
#include "app/panel/pages/wheel_page.h"

std::array<PageEntry, 5> makePanelPages(lumadex::PanelSession& session, Dialogs& dialogs) {
    return {{
        {new FontPage(session, dialogs), "Font"},
        {new IconPage(session, dialogs), "Icon"},
        {new CharPage(session, dialogs), "Char"},
        {new TextPage(session, dialogs), "Text"},
        {new WheelPage(session, dialogs), "Wheel"},
    }};
}
