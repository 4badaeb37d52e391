// Where in a design something lies: one of its tables, or its settings. With
// a record position it names the record a finding or a firmware constant
// comes from, so that a window can open it.
#pragma once

#include <string_view>

namespace lumadex {

enum class DesignPlace {
    Settings,
    IconTable,
    WheelTable,
    DigitTable,
    Char8Table,
    Char14Table,
    TextTable,
    CrossDirectTable,
    IrKeyNameTable,
};

// "IconTable", "settings", ...
std::string_view placeName(DesignPlace place);

}  // namespace lumadex
