#include "core/board/port_identity.h"

namespace lumadex {

namespace {

bool sameAdapter(const PortIdentity& a, const PortIdentity& b) {
    if (a.serialNumber.empty() || a.serialNumber != b.serialNumber) return false;
    // Ids compare only where both sides know them.
    const auto sameId = [](int x, int y) { return x < 0 || y < 0 || x == y; };
    return sameId(a.vendorId, b.vendorId) && sameId(a.productId, b.productId);
}

}  // namespace

std::string returnedPort(const std::string& given, const std::string& givenDevice,
                         const PortIdentity& lost, const std::vector<PortIdentity>& available) {
    if (lost.serialNumber.empty()) return givenDevice.empty() ? std::string() : given;
    // What the system says is on the node the user's port names now.
    const PortIdentity* onGiven = nullptr;
    for (const PortIdentity& port : available)
        if (!givenDevice.empty() && port.location == givenDevice) onGiven = &port;
    if (onGiven && sameAdapter(lost, *onGiven)) return given;
    for (const PortIdentity& port : available)
        if (sameAdapter(lost, port)) return port.location;
    // A node the system lists without a serial number cannot be told apart;
    // another adapter's serial number says it is not ours, and a node the
    // system does not list is no adapter that is back.
    if (onGiven && onGiven->serialNumber.empty()) return given;
    return {};
}

}  // namespace lumadex
