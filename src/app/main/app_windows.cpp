#include "app/main/app_windows.h"

#include "app/main/app_context.h"
#include "link/serial_link.h"

AppWindows::AppWindows(AppContext& context) {
    keyNames = std::make_unique<lumadex::KeyNameEditor>(context.project);
    vfdKeys = std::make_unique<lumadex::VfdKeyEditor>(context.project, *keyNames, *context.board,
                                                      context.receiveFrame);
    irKeys = std::make_unique<lumadex::IrKeyEditor>(context.project, *keyNames, *context.board,
                                                    context.receiveFrame);
    mainForm = std::make_unique<TMainForm>(context);
    vfdForm = std::make_unique<TVFDForm>(context);
    vfdKeyForm = std::make_unique<TVFDKeyForm>(context, *keyNames, *vfdKeys);
    irKeyForm = std::make_unique<TIRKeyForm>(context, *keyNames, *irKeys);
    mainForm->setToolWindows(vfdForm.get(), vfdKeyForm.get(), irKeyForm.get());
    receiveDispatcher = std::make_unique<ReceiveDispatcher>(
        context.receiveFrame, mainForm->receiveData(), *vfdKeys, *irKeys);
    if (context.link)
        QObject::connect(context.link, &SerialLink::bytesReceived, receiveDispatcher.get(),
                         &ReceiveDispatcher::deliver);
}

AppWindows::~AppWindows() {
    // The tool windows go first: the main window may still refer to them.
    receiveDispatcher.reset();
    irKeyForm.reset();
    vfdKeyForm.reset();
    vfdForm.reset();
    mainForm.reset();
    irKeys.reset();
    vfdKeys.reset();
    keyNames.reset();
}
