// Finds out why the system refused a serial port, for a message the user can
// act on: whether the device is there, whether this user may open it and
// which group owns it, and which program holds it according to its lock
// file. Only looks: it opens neither the device nor the lock file for
// writing.
#pragma once

#include <QSerialPort>
#include <QString>

#include "core/board/port_failure.h"

// `error` and `errorString` are what the serial port reported for the open.
lumadex::PortFailure probePortFailure(const QString& portName, QSerialPort::SerialPortError error,
                                      const QString& errorString);

// The lock file a program that follows the usual convention keeps while it
// holds the port ("/var/lock/LCK..ttyUSB0"), found in any of the places such
// files go; empty when there is none.
QString portLockFile(const QString& portName);
