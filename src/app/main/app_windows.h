// The program's four windows, created once in the order main window, panel
// editor, front-panel keys, IR keys, and alive until the program ends. The
// three tool windows start hidden and are only ever hidden again, so their
// state persists between showings.
//
// Beside the windows live the core sessions they show: the panel session
// (grid, setup, page editors) and the key editors, and the show runner that
// plays the panel editor's Show runs. After an undo or a redo the window
// that shows the changed record comes forward with it selected. While a
// Show run plays, no window takes an edit or a send; losing the port ends
// the run.
#pragma once

#include <memory>

#include "app/keys/ir_key_form.h"
#include "app/keys/vfd_key_form.h"
#include "app/main/main_form.h"
#include "app/main/receive_dispatcher.h"
#include "app/panel/show_runner.h"
#include "app/panel/vfd_form.h"
#include "core/edit/document_listener.h"
#include "core/keys/ir_key_editor.h"
#include "core/keys/key_name_editor.h"
#include "core/keys/vfd_key_editor.h"
#include "core/panel/panel_session.h"

struct AppContext;

class AppWindows : private lumadex::DocumentListener {
public:
    explicit AppWindows(AppContext& context);
    ~AppWindows() override;

    // The panel editor's core: the grid, the setup and the page editors.
    std::unique_ptr<lumadex::PanelSession> panel;
    // Plays the pages' Show runs on a timer, on the panel session's grid.
    std::unique_ptr<ShowRunner> showRunner;
    // The key windows' state: the shared key names, the received key values
    // and the LEDs, which the key windows observe and the receive path feeds.
    std::unique_ptr<lumadex::KeyNameEditor> keyNames;
    std::unique_ptr<lumadex::VfdKeyEditor> vfdKeys;
    std::unique_ptr<lumadex::IrKeyEditor> irKeys;

    std::unique_ptr<TMainForm> mainForm;
    std::unique_ptr<TVFDForm> vfdForm;
    std::unique_ptr<TVFDKeyForm> vfdKeyForm;
    std::unique_ptr<TIRKeyForm> irKeyForm;
    // Carries the link's bytes to "Receive Data" and the key windows.
    std::unique_ptr<ReceiveDispatcher> receiveDispatcher;

private:
    // An undo or redo: the window of the changed record comes forward. The
    // windows drew the change already, having listened longer.
    void designChanged(const lumadex::DesignChange& change) override;

    AppContext& context_;
};
