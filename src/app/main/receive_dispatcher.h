// Where the board's bytes go once they reach the window thread: every byte
// becomes a "Receive Data" line and goes through the receive frame, and each
// report the frame recognises goes to its key editor, whose key window shows
// it. Runs in arrival order, one chunk at a time, so a reset of the frame from
// a handler never falls inside the handling of a byte.
#pragma once

#include <QByteArray>
#include <QObject>

#include "core/board/receive_frame.h"

namespace lumadex {
class IrKeyEditor;
class VfdKeyEditor;
}  // namespace lumadex
class ReceiveDataModel;

class ReceiveDispatcher : public QObject {
    Q_OBJECT
public:
    ReceiveDispatcher(lumadex::ReceiveFrame& frame, ReceiveDataModel& receiveData,
                      lumadex::VfdKeyEditor& vfdKeys, lumadex::IrKeyEditor& irKeys,
                      QObject* parent = nullptr);

    void deliver(const QByteArray& bytes);

private:
    lumadex::ReceiveFrame& frame_;
    ReceiveDataModel& receiveData_;
    lumadex::VfdKeyEditor& vfdKeys_;
    lumadex::IrKeyEditor& irKeys_;
};
