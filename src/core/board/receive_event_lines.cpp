/*
 * Turns the events one received byte completed into monitor lines, in a fixed order.
 */
#include "core/board/receive_event_lines.h"

#include "core/board/hex_byte.h"

namespace lumadex {

std::vector<std::string> receiveEventLines(const ReceiveEvents& events) {
    std::vector<std::string> lines;
    // Each report present adds its own line, so one byte can give several, and no events give an
    // empty list.
    if (events.acknowledged) lines.emplace_back("ack");
    if (events.panelKey) lines.push_back("key " + hexByte(*events.panelKey));
    if (events.irCustomCode) lines.push_back("ircustom " + hexByte(*events.irCustomCode));
    if (events.irSubCustomCode) lines.push_back("irsub " + hexByte(*events.irSubCustomCode));
    if (events.irKeyValue) lines.push_back("irkey " + hexByte(*events.irKeyValue));
    return lines;
}

}  // namespace lumadex
