// The display modes of the VFD driver ICs: for each mode value, the digits
// (grids), the segments and the highest RAM address the mode uses. The LCD
// drivers have no mode list; their modeSet is 0.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace lumadex {

enum DriverIc : std::uint8_t {
    kDriver16311 = 0,
    kDriver16312 = 1,
    kDriver16315 = 2,
    kDriverHT1621 = 3,
    kDriverHT1622 = 4,
};

struct DriverMode {
    std::uint8_t modeValue;
    std::uint8_t digits;
    std::uint8_t segments;
    std::uint8_t driverIc;
    std::uint8_t maxRamAddress;
};

class DriverModeTable {
public:
    // The mode list of a driver IC in table order; empty for the LCD drivers
    // and for any value above 4.
    static std::span<const DriverMode> modes(int driverIc);

    // Position in the IC's list of the first record whose mode value is
    // modeValue. The LCD drivers give 0; nullopt when a VFD IC has no such mode
    // (or driverIc is unknown).
    static std::optional<int> modePosition(int driverIc, int modeValue);

    // The maximum RAM address of that record; nullopt when there is none.
    static std::optional<int> maxRamAddress(int driverIc, int modeValue);

    // "16311", "16312", "16315", "HT1621", "HT1622"; empty for other values.
    static std::string_view driverName(int driverIc);

    static bool isVfd(int driverIc) { return driverIc >= 0 && driverIc <= 2; }
    static bool isLcd(int driverIc) { return driverIc == 3 || driverIc == 4; }
};

}  // namespace lumadex
