/*
 * Maps each design place to the name shown for it, using the table names and the lowercase word
 * "settings".
 */
#include "core/model/design_place.h"

namespace lumadex {

std::string_view placeName(DesignPlace place) {
    switch (place) {
        case DesignPlace::Settings: return "settings";
        case DesignPlace::IconTable: return "IconTable";
        case DesignPlace::WheelTable: return "WheelTable";
        case DesignPlace::DigitTable: return "DigitTable";
        case DesignPlace::Char8Table: return "Char8Table";
        case DesignPlace::Char14Table: return "Char14Table";
        case DesignPlace::TextTable: return "TextTable";
        case DesignPlace::CrossDirectTable: return "CrossDirectTable";
        case DesignPlace::IrKeyNameTable: return "IrKeyNameTable";
    }
    // A value outside the enumerators gives an empty name.
    return {};
}

}  // namespace lumadex
