/*
 * Works out from the driver IC and mode alone which RAM bytes and bit columns the grid uses, and
 * which texts the driver and mode lists show. HT1621 and HT1622 are fixed cases here, and the
 * other ICs are looked up in DriverModeTable.
 */
#include "core/panel/panel_geometry.h"

#include "core/board/hex_byte.h"
#include "core/model/driver_mode_table.h"

namespace lumadex {

int PanelGeometry::activeByteCount(int driverIc, int modeSet) {
    switch (driverIc) {
        case kDriverHT1621: return 32;
        case kDriverHT1622: return 64;
        default: return DriverModeTable::maxRamAddress(driverIc, modeSet).value_or(0);
    }
}

int PanelGeometry::firstColumn(int driverIc) {
    return DriverModeTable::isLcd(driverIc) ? 4 : 0;
}

std::uint8_t PanelGeometry::rowTestBit(int driverIc) {
    return static_cast<std::uint8_t>(0x80 >> firstColumn(driverIc));
}

bool PanelGeometry::cellEnabled(int driverIc, int modeSet, int cell) {
    if (cell < 0 || cell >= kGridCells) return false;
    // Cell k is in use when its address k / 8 is below the active count and its column k % 8 is
    // not left of the first column. On an LCD driver with 32 active bytes, cell 13 (address 1,
    // column 5) is in use, cell 10 (column 2) is not, and cell 256 (address 32) is not.
    return cell / kGridColumns < activeByteCount(driverIc, modeSet) &&
           cell % kGridColumns >= firstColumn(driverIc);
}

bool PanelGeometry::addressEnabled(int driverIc, int modeSet, int address) {
    // Both bounds apply, so an active count above 64 still enables no label beyond address 63.
    return address >= 0 && address < kRamBytes && address < activeByteCount(driverIc, modeSet);
}

int PanelGeometry::modePosition(int driverIc, int modeSet) {
    return DriverModeTable::modePosition(driverIc, modeSet).value_or(0);
}

std::optional<std::uint8_t> PanelGeometry::modeValueAt(int driverIc, int position) {
    if (DriverModeTable::isLcd(driverIc)) {
        // An LCD driver's list has a single item whose value is 0, so only position 0 is valid.
        if (position == 0) return std::uint8_t{0};
        return std::nullopt;
    }
    // modes() is walked in the same order by modeItems, so a position in the mode box indexes
    // these records directly.
    const auto list = DriverModeTable::modes(driverIc);
    if (position < 0 || position >= static_cast<int>(list.size())) return std::nullopt;
    return list[static_cast<std::size_t>(position)].modeValue;
}

std::vector<std::string> PanelGeometry::driverItems() {
    std::vector<std::string> items;
    // The loop covers every value from kDriver16311 to kDriverHT1622, so item i names IC
    // kDriver16311 + i.
    for (int ic = kDriver16311; ic <= kDriverHT1622; ++ic)
        items.emplace_back(DriverModeTable::driverName(ic));
    return items;
}

std::vector<std::string> PanelGeometry::modeItems(int driverIc) {
    switch (driverIc) {
        // The two fixed drivers have one item each, built without the mode table.
        case kDriverHT1621: return {"4 COM,  32 Segment (HT1621)"};
        case kDriverHT1622: return {"8 COM,  32 Segment (HT1622)"};
        default: break;
    }
    std::vector<std::string> items;
    const std::string name(DriverModeTable::driverName(driverIc));
    // A VFD item joins digits, segments and the IC name, one item per record in list order.
    for (const auto& m : DriverModeTable::modes(driverIc))
        items.push_back(std::to_string(m.digits) + " Digits, " + std::to_string(m.segments) +
                        " Segment (" + name + ")");
    return items;
}

std::string PanelGeometry::modeText(std::uint8_t modeSet) {
    return hexByte(modeSet);
}

}  // namespace lumadex
