/*
 * Owns the program's core sessions and windows, and builds them in dependency order: the panel
 * session and show runner, then the key name editor before the two key editors that use it, then
 * the windows that hold those by reference, and last the receive dispatcher. The constructor wires
 * the runner's playingChanged to the undo stack and the windows, and wires the link's signals when
 * there is a link. designChanged sends an undo or redo to the first window that shows the changed
 * record. The destructor tears everything down in the reverse order.
 */
#include "app/main/app_windows.h"

#include "app/context/app_context.h"
#include "link/serial_link.h"

AppWindows::AppWindows(AppContext& context) : context_(context) {
    // context.board is dereferenced here and below, so it must be set before AppWindows is built.
    panel = std::make_unique<lumadex::PanelSession>(context.document, *context.board,
                                                    context.receiveFrame);
    showRunner = std::make_unique<ShowRunner>(panel->grid(), *context.board);
    // The panel keeps only a pointer to the runner, which the destructor clears before the runner
    // goes.
    panel->setPlayback(showRunner.get());
    // Before anyone tells the user: a run ends as soon as its port is gone.
    if (context.link)
        QObject::connect(context.link, &SerialLink::linkLost, showRunner.get(), &ShowRunner::stop);
    keyNames = std::make_unique<lumadex::KeyNameEditor>(context.document);
    vfdKeys = std::make_unique<lumadex::VfdKeyEditor>(context.document, *keyNames, *context.board,
                                                      context.receiveFrame);
    irKeys = std::make_unique<lumadex::IrKeyEditor>(context.document, *keyNames, *context.board,
                                                    context.receiveFrame);
    // The windows come after the editors and sessions, which they take by reference.
    mainForm = std::make_unique<TMainForm>(context);
    vfdForm = std::make_unique<TVFDForm>(context, *panel, *showRunner);
    vfdKeyForm = std::make_unique<TVFDKeyForm>(context, *keyNames, *vfdKeys);
    irKeyForm = std::make_unique<TIRKeyForm>(context, *keyNames, *irKeys);
    mainForm->setToolWindows(vfdForm.get(), vfdKeyForm.get(), irKeyForm.get());
    ShowRunner* runner = showRunner.get();
    // Edits are locked on the undo stack while a run plays, and both key windows disable their
    // controls through the same signal.
    QObject::connect(runner, &ShowRunner::playingChanged, &context.undoStack,
                     &DesignUndoStack::setLocked);
    QObject::connect(runner, &ShowRunner::playingChanged, mainForm.get(),
                     &TMainForm::showRunPlaying);
    QObject::connect(runner, &ShowRunner::playingChanged, vfdKeyForm.get(),
                     &KeyForm::showRunPlaying);
    QObject::connect(runner, &ShowRunner::playingChanged, irKeyForm.get(),
                     &KeyForm::showRunPlaying);
    // This needs mainForm for its receive data and both key editors, so it comes after them.
    receiveDispatcher = std::make_unique<ReceiveDispatcher>(
        context.receiveFrame, mainForm->receiveData(), *vfdKeys, *irKeys);
    // Without a link, no bytes reach the dispatcher.
    if (context.link)
        QObject::connect(context.link, &SerialLink::bytesReceived, receiveDispatcher.get(),
                         &ReceiveDispatcher::deliver);
    // The listener is added only once every window exists, because designChanged calls them.
    context_.document.addListener(this);
}

AppWindows::~AppWindows() {
    // Unregistering first means no change notice reaches a window that is being torn down.
    context_.document.removeListener(this);
    // The tool windows go first: the main window may still refer to them.
    receiveDispatcher.reset();
    irKeyForm.reset();
    vfdKeyForm.reset();
    vfdForm.reset();
    mainForm.reset();
    // The panel's pointer to the runner is cleared before the runner is destroyed.
    panel->setPlayback(nullptr);
    showRunner.reset();
    irKeys.reset();
    vfdKeys.reset();
    // The key name editor outlives both key editors that refer to it; the panel goes last.
    keyNames.reset();
    panel.reset();
}

void AppWindows::designChanged(const lumadex::DesignChange& change) {
    // Loads and ordinary edits bring no window forward.
    if (change.cause != lumadex::ChangeCause::Undo && change.cause != lumadex::ChangeCause::Redo)
        return;
    // The key names show in both key windows: the one in view, the
    // front-panel one when neither is.
    if (change.table == lumadex::DesignTable::KeyNames && irKeyForm->isVisible() &&
        !vfdKeyForm->isVisible()) {
        irKeyForm->showRecord(change.table, change.record);
        return;
    }
    // Each showRecord returns true when it took the record, which ends the search; the IR key
    // window is asked last.
    if (vfdForm->showRecord(change.table, change.record)) return;
    if (vfdKeyForm->showRecord(change.table, change.record)) return;
    irKeyForm->showRecord(change.table, change.record);
}
