// What the settings record of a design may hold: the values the windows can
// show and the board may be sent, which are also all the values the program
// itself ever writes. A design whose settings hold anything else is not
// loaded, so no window shows a setting it has no item for and the board never
// gets a display mode or key scan size it does not have.
//
//   driverIc     0 to 4: 16311, 16312, 16315, HT1621, HT1622
//   modeSet      a mode value of that driver's list; 0 for the LCD drivers
//   keyScanSize  0 to 48, the entries of the front-panel key table
//   digitCount   0 to 20, the digit positions the Font page offers
//   segmentSize  8 or 14
//   fontCount    0 to 20, the records DigitTable holds (0 loads as 11)
//
// The flags, the IR system code and the reserved bytes may hold any value.
#pragma once

#include <optional>
#include <string>

#include "core/model/project.h"

namespace lumadex {

// A setting outside what is allowed.
struct HeaderFault {
    // The field as the text form spells it: "driverIc".
    std::string field;
    // Its value as the text form writes it: "9", "0x20".
    std::string value;
    // What is allowed: "0 to 4, the drivers 16311, 16312, 16315, HT1621 and HT1622".
    std::string allowed;

    // "driverIc 9 is not allowed (allowed: 0 to 4, the drivers ...)".
    std::string text() const;
};

// The first setting outside what is allowed, in the order of the fields
// above; nullopt when every setting is allowed.
std::optional<HeaderFault> headerFault(const ProjectHeader& header);

}  // namespace lumadex
