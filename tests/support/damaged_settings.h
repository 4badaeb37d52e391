// Settings a design file may not hold, one of each kind the load refuses:
// how to make them from the start-up settings, and the field, value and
// allowed values the refusal names.
#pragma once

#include <string>
#include <vector>

#include "core/model/project.h"

namespace lumadex::test {

struct DamagedSettings {
    void (*damage)(ProjectHeader&);
    const char* field;  // as the text form spells it
    const char* value;  // as the text form writes it
    const char* allowed;

    // The reason a .vfd load gives (after "Cannot load "PATH": ").
    std::string vfdReason() const {
        return std::string(field) + " " + value + " is not allowed (allowed: " + allowed + ")";
    }
    // The reason the text form's import gives, which names the field's path.
    std::string jsonReason() const {
        return std::string("settings.") + field + ": " + value +
               " is not allowed (allowed: " + allowed + ")";
    }
};

inline std::vector<DamagedSettings> damagedSettings() {
    return {
        {[](ProjectHeader& h) { h.driverIc = 5; }, "driverIc", "5",
         "0 to 4, the drivers 16311, 16312, 16315, HT1621 and HT1622"},
        // The first mode past the 16312's list, and one before the 16311's.
        {[](ProjectHeader& h) { h.modeSet = 8; }, "modeSet", "0x08",
         "0x00 to 0x07, the modes of the 16312"},
        {[](ProjectHeader& h) {
             h.driverIc = 0;
             h.modeSet = 6;
         },
         "modeSet", "0x06", "0x07 to 0x0F, the modes of the 16311"},
        // The start-up mode left behind on an LCD driver.
        {[](ProjectHeader& h) { h.driverIc = 3; }, "modeSet", "0x03",
         "0x00, the one mode of the HT1621"},
        {[](ProjectHeader& h) { h.keyScanSize = 49; }, "keyScanSize", "49",
         "0 to 48, the entries of the front-panel key table"},
        {[](ProjectHeader& h) { h.digitCount = 21; }, "digitCount", "21",
         "0 to 20 digit positions"},
        {[](ProjectHeader& h) { h.segmentSize = 10; }, "segmentSize", "10", "8 or 14"},
        {[](ProjectHeader& h) { h.segmentSize = 0; }, "segmentSize", "0", "8 or 14"},
        {[](ProjectHeader& h) { h.fontCount = 21; }, "fontCount", "21",
         "0 to 20, the records of the digit table"},
    };
}

}  // namespace lumadex::test
