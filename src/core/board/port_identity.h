// Which device is the board's adapter. A USB serial adapter that is pulled
// and plugged in again, or loses power with the board, may come back as
// another device node (ttyUSB0 becomes ttyUSB1); a /dev/serial/by-id/ link
// then points at the new node, and the adapter's USB serial number, where it
// has one, stays the same.
#pragma once

#include <string>
#include <vector>

namespace lumadex {

struct PortIdentity {
    // The device node, every link resolved: /dev/ttyUSB0.
    std::string location;
    // The USB serial number; empty when the system reports none.
    std::string serialNumber;
    // USB vendor and product ids; -1 when unknown.
    int vendorId = -1;
    int productId = -1;
};

// Where a lost port is back, or empty while it is not. `given` is the port
// as the user gave it, `givenDevice` the node it names now (empty while it
// names none), `lost` the adapter as it was when it was opened, `available`
// the serial ports the system lists now. An adapter with a serial number is
// recognised by it (with its vendor and product): wherever it shows up, and
// not when another adapter took its old node or the node is not listed. Without a serial number,
// the port the user gave is back when it names a device again. The user's spelling is kept where it
// names the adapter.
std::string returnedPort(const std::string& given, const std::string& givenDevice,
                         const PortIdentity& lost, const std::vector<PortIdentity>& available);

}  // namespace lumadex
