// One page of the panel editor: its controls, wired to the page's core
// editor in the panel session. A page draws itself from the design and its
// selection (render), and every handler ends there: read the controls, call
// the editor (which changes the design through the document), draw again
// with the selection the outcome names.
//
// The panel editor keeps a list of pages and talks to each only through this
// class; a page never sees the window that holds it. What a page needs from
// the window it asks for with a signal.
#pragma once

#include <QString>
#include <QWidget>

#include "core/edit/design_change.h"
#include "core/edit/edit_outcome.h"
#include "core/edit/selection.h"

class Dialogs;
class QLineEdit;
namespace lumadex {
class PanelSession;
}

class PanelPage : public QWidget {
    Q_OBJECT
public:
    PanelPage(lumadex::PanelSession& session, Dialogs& dialogs, const char* objectName);

    // The page's share of the page refresh (the user switched to it): its
    // lists refilled from the design and its entry selection. Sends nothing.
    virtual void refresh() { redraw(); }
    // Once, after the panel editor's first page refresh: the page's start
    // selections.
    virtual void created() {}
    // After a project load: the page's boxes follow the loaded settings
    // without running their handlers.
    virtual void projectLoaded() {}
    // The Font page's 8/14 box changed the segment kinds in the setup: the
    // Char and Text pages show the new kind without running their handlers.
    virtual void segmentKindsChanged() {}
    // A grid cell changed state: the page's RAM bit edit shows the new
    // current RAM bit in red.
    virtual void currentRamBitChanged(const QString& text);

    // The design changed: a page that shows one of the tables the change
    // touched draws itself again, keeping its selection.
    void designChanged(const lumadex::DesignChange& change);
    // Draws the page again from the design, keeping its selections.
    void redraw() { render(lumadex::Selection::keep(), lumadex::Selection::keep()); }
    // Draws the page from a design that replaced the one it showed (a
    // load): nothing selected, since a row of the old design names nothing.
    void redrawLoaded() { render(lumadex::Selection::none(), lumadex::Selection::none()); }
    // Whether the page shows a record of the table (the one to bring
    // forward after an undo of a step about it).
    virtual bool shows(lumadex::DesignTable table) const = 0;
    // Shows a record of a table the page shows as the selected one, without
    // the user's click handling (used after an undo or redo, and by the
    // panel view); `line` selects in the page's second list.
    virtual void selectRecord(lumadex::DesignTable table, int record,
                              lumadex::Selection line = lumadex::Selection::keep());

signals:
    // The page asks for the panel editor's whole page refresh (driver and
    // mode lists, then the page's own refresh).
    void pageRefreshRequested();
    // The page changed the segment kinds the Char and Text pages show.
    void segmentKindsChosen();

protected:
    // Fills the page's controls from the design; `select` picks the row of
    // the page's main list, `line` that of its second list where it has one
    // (the Font page's segment line, the point the Wheel page shows, the
    // Text page's character list).
    virtual void render(lumadex::Selection select, lumadex::Selection line) = 0;
    // The end of a handler: when the operation went through, the page drawn
    // again with the outcome's selections; then its refusal or notes shown.
    // True when it went through.
    bool finish(const lumadex::EditOutcome& outcome);
    // The "In RamBit" edit of the Font, Icon and Wheel pages, with its label.
    QLineEdit* addRamBitEdit(const char* name, int left = 8, int top = 8);

    lumadex::PanelSession& session_;
    Dialogs& dialogs_;
    QLineEdit* ramBitEdit_ = nullptr;
};
