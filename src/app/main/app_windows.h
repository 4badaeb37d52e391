// The program's four windows, created once in the order main window, panel
// editor, front-panel keys, IR keys, and alive until the program ends. The
// three tool windows start hidden and are only ever hidden again, so their
// state persists between showings.
#pragma once

#include <memory>

#include "app/keys/ir_key_form.h"
#include "app/keys/vfd_key_form.h"
#include "app/main/main_form.h"
#include "app/main/receive_dispatcher.h"
#include "app/panel/vfd_form.h"
#include "core/keys/ir_key_editor.h"
#include "core/keys/key_name_editor.h"
#include "core/keys/vfd_key_editor.h"

struct AppContext;

class AppWindows {
public:
    explicit AppWindows(AppContext& context);
    ~AppWindows();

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
};
