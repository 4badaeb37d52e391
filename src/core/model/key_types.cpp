/*
 * Keeps the key type names in one static array, in the order where position + 1 is an entry's
 * keyType; the array is built once, so the returned reference stays valid.
 */
#include "core/model/key_types.h"

namespace lumadex {

const std::array<std::string_view, kKeyTypeCount>& keyTypeNames() {
    static constexpr std::array<std::string_view, kKeyTypeCount> names = {
        "Number key",
        "Arrow key",
        "Normal playback key",
        "Trick mode control key",
        "PBC related key",
        "Search and non-PBC key",
        "Video related key",
        "Audio related key",
        "Player config related key",
        "panel related key",
        "Emergency key",
        "multi function key",
        "Remote controller mode switch key",
        "Other type Key",
    };
    return names;
}

}  // namespace lumadex
