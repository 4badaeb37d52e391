/*
 * Checks that linkStateText gives one line for every mix of link kind, device, waiting flag and
 * unsent byte count: the device is named whenever known, a waiting clause appears only when the
 * flag is set, and the unsent count is shown with "byte" or "bytes" to match, but never once the
 * port is Open.
 */
#include "core/board/link_state.h"

#include <gtest/gtest.h>

namespace lumadex {
namespace {

TEST(LinkState, OneLineForEveryState) {
    using Kind = LinkState::Kind;
    struct Case {
        LinkState state;
        const char* text;
    };
    const Case cases[] = {
        {{Kind::NoPort, "", false, 0}, "No port open"},
        {{Kind::NoPort, "", false, 6}, "No port open; nothing sent (6 bytes)"},
        {{Kind::NoPort, "", false, 1}, "No port open; nothing sent (1 byte)"},
        {{Kind::NoPort, "/dev/ttyUSB0", true, 0}, "No port open; waiting for /dev/ttyUSB0"},
        {{Kind::Open, "/dev/ttyUSB0", false, 0}, "Open on /dev/ttyUSB0"},
        // An open port sends: what went nowhere before it opened is history.
        {{Kind::Open, "/dev/ttyUSB0", false, 12}, "Open on /dev/ttyUSB0"},
        {{Kind::Lost, "/dev/ttyUSB0", false, 0}, "Lost /dev/ttyUSB0"},
        {{Kind::Lost, "/dev/ttyUSB0", true, 0}, "Lost /dev/ttyUSB0; waiting for it to come back"},
        {{Kind::Lost, "/dev/ttyUSB0", true, 384},
         "Lost /dev/ttyUSB0; waiting for it to come back; nothing sent (384 bytes)"},
    };
    for (const Case& c : cases) EXPECT_EQ(linkStateText(c.state), c.text);
}

}  // namespace
}  // namespace lumadex
