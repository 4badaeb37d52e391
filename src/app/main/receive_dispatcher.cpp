#include "app/main/receive_dispatcher.h"

#include "app/keys/ir_key_form.h"
#include "app/main/receive_data_model.h"
#include "app/keys/vfd_key_form.h"

ReceiveDispatcher::ReceiveDispatcher(lumadex::ReceiveFrame& frame, ReceiveDataModel& receiveData,
                                     TVFDKeyForm& vfdKeys, TIRKeyForm& irKeys, QObject* parent)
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
        if (events.panelKey) vfdKeys_.keyReportReceived(*events.panelKey);
        if (events.irCustomCode) irKeys_.customCodeReceived(*events.irCustomCode);
        if (events.irSubCustomCode) irKeys_.customSubCodeReceived(*events.irSubCustomCode);
        if (events.irKeyValue) irKeys_.keyValueReceived(*events.irKeyValue);
    }
}
