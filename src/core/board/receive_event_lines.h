// What one received byte completed, as the lines a monitor prints after the
// byte's own line: "ack" for an acknowledgement pair, then "key 0xHH",
// "ircustom 0xHH", "irsub 0xHH" and "irkey 0xHH" for the reports, in that order.
#pragma once

#include <string>
#include <vector>

#include "core/board/receive_frame.h"

namespace lumadex {

std::vector<std::string> receiveEventLines(const ReceiveEvents& events);

}  // namespace lumadex
