/*
 * Holds a fixed mode list for each VFD driver IC and answers lookups by driver and mode value. The
 * LCD drivers and unknown values get an empty list, so position lookups treat the LCD drivers as a
 * special case.
 */
#include "core/model/driver_mode_table.h"

#include <array>

namespace lumadex {

namespace {

// Each row holds modeValue, digits, segments, driverIc and maxRamAddress in that order. For
// example, mode 7 here has 8 digits, 20 segments and a maximum RAM address of 24.
constexpr std::array<DriverMode, 9> k16311 = {{
    {7, 8, 20, 0, 24},
    {8, 9, 19, 0, 27},
    {9, 10, 18, 0, 30},
    {10, 11, 17, 0, 33},
    {11, 12, 16, 0, 36},
    {12, 13, 15, 0, 39},
    {13, 14, 14, 0, 42},
    {14, 15, 13, 0, 45},
    {15, 16, 12, 0, 48},
}};

constexpr std::array<DriverMode, 8> k16312 = {{
    {0, 4, 16, 1, 8},
    {1, 5, 16, 1, 10},
    {2, 6, 16, 1, 12},
    {3, 7, 15, 1, 14},
    {4, 8, 14, 1, 16},
    {5, 9, 13, 1, 18},
    {6, 10, 12, 1, 20},
    {7, 11, 11, 1, 22},
}};

constexpr std::array<DriverMode, 9> k16315 = {{
    {0, 4, 24, 2, 12},
    {1, 5, 23, 2, 15},
    {2, 6, 22, 2, 18},
    {3, 7, 21, 2, 21},
    {4, 8, 20, 2, 24},
    {5, 9, 19, 2, 27},
    {6, 10, 18, 2, 30},
    {7, 11, 17, 2, 33},
    {8, 12, 16, 2, 36},
}};

}  // namespace

std::span<const DriverMode> DriverModeTable::modes(int driverIc) {
    switch (driverIc) {
        case kDriver16311: return k16311;
        case kDriver16312: return k16312;
        case kDriver16315: return k16315;
        // The empty span makes the lookups below find nothing, so they return nullopt.
        default: return {};
    }
}

std::optional<int> DriverModeTable::modePosition(int driverIc, int modeValue) {
    // The LCD drivers are answered before the search and regardless of modeValue, because
    // searching their empty list would give nullopt.
    if (isLcd(driverIc)) return 0;
    const auto list = modes(driverIc);
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].modeValue == modeValue) return static_cast<int>(i);
    return std::nullopt;
}

std::optional<int> DriverModeTable::maxRamAddress(int driverIc, int modeValue) {
    for (const auto& m : modes(driverIc))
        if (m.modeValue == modeValue) return m.maxRamAddress;
    return std::nullopt;
}

std::string_view DriverModeTable::driverName(int driverIc) {
    switch (driverIc) {
        case kDriver16311: return "16311";
        case kDriver16312: return "16312";
        case kDriver16315: return "16315";
        case kDriverHT1621: return "HT1621";
        case kDriverHT1622: return "HT1622";
        default: return {};
    }
}

}  // namespace lumadex
