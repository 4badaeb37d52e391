// Where the board's bytes go once they reach the window thread: every byte
// becomes a "Receive Data" line and goes through the receive frame, and each
// report the frame recognises lands in its key window's field and box. Runs
// in arrival order, one chunk at a time, so a reset of the frame from a
// handler never falls inside the handling of a byte.
#pragma once

#include <QByteArray>
#include <QObject>

#include "core/board/receive_frame.h"

class ReceiveDataModel;
class TIRKeyForm;
class TVFDKeyForm;

class ReceiveDispatcher : public QObject {
    Q_OBJECT
public:
    ReceiveDispatcher(lumadex::ReceiveFrame& frame, ReceiveDataModel& receiveData,
                      TVFDKeyForm& vfdKeys, TIRKeyForm& irKeys, QObject* parent = nullptr);

    void deliver(const QByteArray& bytes);

private:
    lumadex::ReceiveFrame& frame_;
    ReceiveDataModel& receiveData_;
    TVFDKeyForm& vfdKeys_;
    TIRKeyForm& irKeys_;
};
