/*
 * Appends each incoming chunk to the Receive Data list whole, then feeds its bytes one at a time
 * to the receive frame and hands every report the frame returns to the VFD or IR key editor.
 */
#include "app/main/receive_dispatcher.h"

#include "app/main/receive_data_model.h"
#include "core/keys/ir_key_editor.h"
#include "core/keys/vfd_key_editor.h"

ReceiveDispatcher::ReceiveDispatcher(lumadex::ReceiveFrame& frame, ReceiveDataModel& receiveData,
                                     lumadex::VfdKeyEditor& vfdKeys, lumadex::IrKeyEditor& irKeys,
                                     QObject* parent)
    : QObject(parent),
      frame_(frame),
      receiveData_(receiveData),
      vfdKeys_(vfdKeys),
      irKeys_(irKeys) {}

void ReceiveDispatcher::deliver(const QByteArray& bytes) {
    // Every byte is listed, also those of acknowledgements and of frames the
    // receiver does not recognise.
    receiveData_.append(bytes);
    for (const char c : bytes) {
        const lumadex::ReceiveEvents events = frame_.OnByteReceived(static_cast<std::uint8_t>(c));
        // One byte's events may hold several reports; each one present gets its own call, panel
        // keys to the VFD editor and the three IR codes to the IR editor, in this order.
        if (events.panelKey) vfdKeys_.keyReported(*events.panelKey);
        if (events.irCustomCode) irKeys_.customCodeReported(*events.irCustomCode);
        if (events.irSubCustomCode) irKeys_.customSubCodeReported(*events.irSubCustomCode);
        if (events.irKeyValue) irKeys_.keyValueReported(*events.irKeyValue);
    }
}
