// The "Panel View" window: the design drawn as the panel looks, lit as the
// display image is, with or without a board on the line. It is one more
// view of the grid and of the design: every cell that changes (a click,
// "Turn All On" or "Turn All Off", each step of a Show run) lights or darkens
// its elements at once, and every change of the design draws the picture
// anew, with the design check's marks. Hovering an element names its record
// and RAM bits; a click on it opens the record in the panel editor.
//
// The panel editor makes the window the first time it is asked for, so that
// the program starts without it.
#pragma once

#include <QWidget>
#include <functional>

#include "core/edit/design_change.h"
#include "core/edit/document_listener.h"
#include "core/panel/panel_grid_listener.h"

struct AppContext;
class PanelPictureView;
namespace lumadex {
class PanelSession;
}

class TPanelViewForm : public QWidget,
                       private lumadex::PanelGridListener,
                       private lumadex::DocumentListener {
    Q_OBJECT
public:
    TPanelViewForm(AppContext& context, lumadex::PanelSession& session, QWidget* parent = nullptr);
    ~TPanelViewForm() override;

    // Opens a record of a table in the panel editor: a digit position (with
    // its segment's line), an icon or a wheel point.
    std::function<void(lumadex::DesignTable table, int record, int line)> openRecord;

    PanelPictureView* picture() const { return picture_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The picture made anew from the design, lit from the display image.
    void redraw();
    void elementClicked(int element);

    // PanelGridListener: the elements on the changed byte follow it.
    void cellChanged(int cell, bool on, lumadex::RamPair currentRamBit) override;
    // DocumentListener: any change may add, move or mark an element.
    void designChanged(const lumadex::DesignChange& change) override;

    lumadex::PanelSession& session_;
    PanelPictureView* picture_ = nullptr;
    // The window was hidden when the design or the image changed: it draws
    // everything anew when it is shown again.
    bool stale_ = true;
};
