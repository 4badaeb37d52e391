// Which part of the display RAM a driver IC and display mode use: how many
// bytes from address 0 (the active bytes) and which bit columns of each byte.
// The grid enables exactly these cells and address labels; Turn All On/Off
// and the row test of an address label follow the same rules. Pure functions
// of driverIc and modeSet over the static DriverModeTable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lumadex {

inline constexpr int kRamBytes = 64;    // RAM addresses 0x00 .. 0x3F
inline constexpr int kGridColumns = 8;  // column 0 = bit 0x80 .. column 7 = bit 0x01
inline constexpr int kGridCells = kRamBytes * kGridColumns;

class PanelGeometry {
public:
    // The number n of RAM bytes in use, addresses 0 .. n-1. A VFD IC takes
    // the maximum RAM address of the first record of its list whose mode
    // value is modeSet; "HT1621" uses 32 and "HT1622" 64. A modeSet that
    // matches no record of a VFD IC (only a foreign project file can hold
    // one), and an unknown driverIc, give 0: nothing is in use.
    static int activeByteCount(int driverIc, int modeSet);

    // The first bit column in use: 4 (bit 0x08) for the LCD drivers, whose
    // bytes carry only the low four bits, 0 (bit 0x80) otherwise.
    static int firstColumn(int driverIc);

    // The bit that decides whether an address label's row counts as on: the
    // bit of the first column in use (0x80 for VFD ICs, 0x08 for LCD drivers).
    static std::uint8_t rowTestBit(int driverIc);

    // Whether grid cell 0..511 / address 0..63 is in use; false outside.
    static bool cellEnabled(int driverIc, int modeSet, int cell);
    static bool addressEnabled(int driverIc, int modeSet, int address);

    // Position of modeSet in the driver's mode list: the first record with
    // that mode value; 0 for the LCD drivers and when no record matches.
    static int modePosition(int driverIc, int modeSet);

    // The mode value of the list item at a position: the record's mode value
    // for a VFD IC, 0 for the single item of an LCD driver; nullopt when the
    // position is not in the list.
    static std::optional<std::uint8_t> modeValueAt(int driverIc, int position);

    // The items of the driver list, position = driverIc.
    static std::vector<std::string> driverItems();
    // The items of the mode list for a driver IC, e.g. "8 Digits, 20 Segment
    // (16311)" or "4 COM,  32 Segment (HT1621)"; empty for an unknown driverIc.
    static std::vector<std::string> modeItems(int driverIc);

    // A mode value as the mode box shows it: "0x" and two upper-case hex digits.
    static std::string modeText(std::uint8_t modeSet);
};

}  // namespace lumadex
