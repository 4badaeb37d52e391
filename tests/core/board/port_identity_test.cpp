/*
 * Checks returnedPort, which picks the name to reopen after an adapter went away and came back. It
 * is given the name the user chose, the node that name reaches now, the identity of the lost
 * adapter and the current port listing. It returns an empty string while the adapter is not back.
 * Without a serial number, the chosen name reaching any node is taken as its return. With one,
 * serial number, vendor and product must all match a listed node.
 */
#include "core/board/port_identity.h"

#include <gtest/gtest.h>

namespace lumadex {
namespace {

TEST(ReturnedPort, TheAdapterIsFoundWhereverItComesBack) {
    // Vendor and product ids of -1 mark a listed node whose adapter ids are unknown, such as a
    // built-in serial port.
    const PortIdentity plain{"/dev/ttyUSB0", "", 0x067B, 0x2303};
    const PortIdentity withSerial{"/dev/ttyUSB0", "A50285BI", 0x0403, 0x6001};
    const std::string byId = "/dev/serial/by-id/usb-FTDI_FT232R_A50285BI-if00-port0";
    struct Case {
        const char* what;
        // givenDevice is empty while the chosen name reaches no node; when it reaches the matching
        // node, the user's spelling, such as a by-id link, is returned rather than the node.
        std::string given, givenDevice;
        PortIdentity lost;
        std::vector<PortIdentity> available;
        std::string expected;
    };
    const Case cases[] = {
        {"no serial number: the given port names a device again",
         "/dev/ttyUSB0",
         "/dev/ttyUSB0",
         plain,
         {},
         "/dev/ttyUSB0"},
        {"no serial number: not back yet", "/dev/ttyUSB0", "", plain, {}, ""},
        {"a link the user gave, now to another node",
         "/dev/board",
         "/dev/ttyUSB3",
         plain,
         {{"/dev/ttyUSB3", "", 0x067B, 0x2303}},
         "/dev/board"},
        {"the serial number on another node",
         "/dev/ttyUSB0",
         "",
         withSerial,
         {{"/dev/ttyS0", "", -1, -1}, {"/dev/ttyUSB1", "A50285BI", 0x0403, 0x6001}},
         "/dev/ttyUSB1"},
        {"the by-id link to it keeps the user's spelling",
         byId,
         "/dev/ttyUSB1",
         withSerial,
         {{"/dev/ttyUSB1", "A50285BI", 0x0403, 0x6001}},
         byId},
        {"another adapter took the old node",
         "/dev/ttyUSB0",
         "/dev/ttyUSB0",
         withSerial,
         {{"/dev/ttyUSB0", "FT99XYZ", 0x0403, 0x6001}},
         ""},
        {"another adapter took the old node, ours is on the next",
         "/dev/ttyUSB0",
         "/dev/ttyUSB0",
         withSerial,
         {{"/dev/ttyUSB0", "FT99XYZ", 0x0403, 0x6001},
          {"/dev/ttyUSB1", "A50285BI", 0x0403, 0x6001}},
         "/dev/ttyUSB1"},
        {"the same serial number from another maker is not ours",
         "/dev/ttyUSB0",
         "",
         withSerial,
         {{"/dev/ttyUSB1", "A50285BI", 0x10C4, 0xEA60}},
         ""},
        {"a node listed without a serial number cannot be told apart",
         "/dev/ttyUSB0",
         "/dev/ttyUSB0",
         withSerial,
         {{"/dev/ttyUSB0", "", -1, -1}},
         "/dev/ttyUSB0"},
        {"a node the listing leaves out is no adapter back",
         "/dev/ttyUSB0",
         "/dev/ttyUSB0",
         withSerial,
         {},
         ""},
        {"not back at all", "/dev/ttyUSB0", "", withSerial, {{"/dev/ttyS0", "", -1, -1}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A listed node without a serial number cannot be told apart, so it is accepted, but a
        // node missing from the listing is not.
        EXPECT_EQ(returnedPort(c.given, c.givenDevice, c.lost, c.available), c.expected);
    }
}

}  // namespace
}  // namespace lumadex
