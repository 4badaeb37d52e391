#include "app/main/app_windows.h"

#include "app/main/app_context.h"
#include "link/serial_link.h"

AppWindows::AppWindows(AppContext& context) {
    mainForm = std::make_unique<TMainForm>(context);
    vfdForm = std::make_unique<TVFDForm>(context);
    vfdKeyForm = std::make_unique<TVFDKeyForm>(context);
    irKeyForm = std::make_unique<TIRKeyForm>(context);
    mainForm->setToolWindows(vfdForm.get(), vfdKeyForm.get(), irKeyForm.get());
    receiveDispatcher = std::make_unique<ReceiveDispatcher>(
        context.receiveFrame, mainForm->receiveData(), *vfdKeyForm, *irKeyForm);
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
}
