/*
 * Maps each design table to the bytes of the project member that holds it, and compares two
 * projects table by table through those bytes, which is how apply() fills the set of tables a step
 * touched.
 */
#include "core/edit/design_change.h"

#include <algorithm>

namespace lumadex {

namespace {

template <class Part>
std::span<const std::byte> bytesOf(const Part& part) {
    // A one-element span over the member, viewed as its sizeof(Part) bytes.
    return std::as_bytes(std::span<const Part, 1>(&part, 1));
}

}  // namespace

std::span<const std::byte> tableBytes(const Project& project, DesignTable table) {
    switch (table) {
        case DesignTable::Settings: return bytesOf(project.header);
        case DesignTable::Wheel: return bytesOf(project.wheelTable);
        case DesignTable::Icons: return bytesOf(project.iconTable);
        case DesignTable::Digits: return bytesOf(project.digitTable);
        case DesignTable::Char8: return bytesOf(project.char8Table);
        case DesignTable::Char14: return bytesOf(project.char14Table);
        case DesignTable::Texts: return bytesOf(project.textTable);
        case DesignTable::CrossDirect: return bytesOf(project.crossDirectTable);
        case DesignTable::KeyNames: return bytesOf(project.irKeyNameTable);
        case DesignTable::VfdKeys: return bytesOf(project.vfdKeyTable);
        case DesignTable::IrKeys: return bytesOf(project.irKeyTable);
    }
    // Not reached for the named tables; the empty span makes both sides equal, so between() marks
    // nothing for it.
    return {};
}

std::bitset<kDesignTables> DesignChange::between(const Project& a, const Project& b) {
    std::bitset<kDesignTables> out;
    for (int t = 0; t < kDesignTables; ++t) {
        const auto x = tableBytes(a, DesignTable(t));
        const auto y = tableBytes(b, DesignTable(t));
        if (!std::equal(x.begin(), x.end(), y.begin(), y.end())) out.set(std::size_t(t));
    }
    return out;
}

}  // namespace lumadex
