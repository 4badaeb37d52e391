/*
 * Checks a project header against the allowed values field by field, in a fixed order, and returns
 * the first field that fails as a HeaderFault holding three strings, which text() joins into one
 * message. The upper limits for the key scan size and the font count come from the sizes of
 * VfdKeyTable and DigitTable, so they follow those tables. Mode values are checked against
 * DriverModeTable's mode list for the header's driver.
 */
#include "core/model/header_limits.h"

#include <cstdio>

#include "core/model/driver_mode_table.h"

namespace lumadex {

namespace {

constexpr int kMostDigitPositions = 20;
// Taken from the table sizes, so if a table grows, the allowed count grows with it.
constexpr int kMostDigitRecords = static_cast<int>(std::tuple_size_v<DigitTable>);
constexpr int kMostKeyScanEntries = static_cast<int>(std::tuple_size_v<VfdKeyTable>);

// A mode value as the text form and the mode box write it: "0x03".
std::string modeValueText(int value) {
    char text[8];
    // Two upper-case hex digits for a byte, e.g. 3 gives "0x03"; snprintf cuts any longer output
    // to fit the buffer.
    std::snprintf(text, sizeof text, "0x%02X", static_cast<unsigned>(value));
    return text;
}

std::string upTo(int most) {
    return "0 to " + std::to_string(most);
}

std::string allowedModes(int driverIc) {
    const std::string driver(DriverModeTable::driverName(driverIc));
    const auto modes = DriverModeTable::modes(driverIc);
    // An empty mode list is described as mode 0 alone, which matches the modeSet == 0 rule that
    // modeAllowed applies to the LCD drivers.
    if (modes.empty()) return modeValueText(0) + ", the one mode of the " + driver;
    // Each driver's mode values run without a gap.
    return modeValueText(modes.front().modeValue) + " to " + modeValueText(modes.back().modeValue) +
           ", the modes of the " + driver;
}

bool modeAllowed(const ProjectHeader& h) {
    // LCD drivers have no mode list, so only 0 passes; any other driver passes only when its list
    // holds the value.
    if (DriverModeTable::isLcd(h.driverIc)) return h.modeSet == 0;
    return DriverModeTable::modePosition(h.driverIc, h.modeSet).has_value();
}

}  // namespace

std::string HeaderFault::text() const {
    return field + " " + value + " is not allowed (allowed: " + allowed + ")";
}

std::optional<HeaderFault> headerFault(const ProjectHeader& h) {
    // The driver is checked first because the mode check and the text of the allowed modes both
    // depend on it.
    if (!DriverModeTable::isVfd(h.driverIc) && !DriverModeTable::isLcd(h.driverIc))
        return HeaderFault{"driverIc", std::to_string(h.driverIc),
                           "0 to 4, the drivers 16311, 16312, 16315, HT1621 and HT1622"};
    if (!modeAllowed(h))
        return HeaderFault{"modeSet", modeValueText(h.modeSet), allowedModes(h.driverIc)};
    if (h.keyScanSize > kMostKeyScanEntries)
        return HeaderFault{
            "keyScanSize", std::to_string(h.keyScanSize),
            upTo(kMostKeyScanEntries) + ", the entries of the front-panel key table"};
    if (h.digitCount > kMostDigitPositions)
        return HeaderFault{"digitCount", std::to_string(h.digitCount),
                           upTo(kMostDigitPositions) + " digit positions"};
    if (h.segmentSize != 8 && h.segmentSize != 14)
        return HeaderFault{"segmentSize", std::to_string(h.segmentSize), "8 or 14"};
    if (h.fontCount > kMostDigitRecords)
        return HeaderFault{"fontCount", std::to_string(h.fontCount),
                           upTo(kMostDigitRecords) + ", the records of the digit table"};
    return std::nullopt;
}

}  // namespace lumadex
