#include "core/model/platform.h"

namespace lumadex {

bool queryNtPlatform() {
#if defined(_WIN32)
    return true;  // every Windows this program builds for is of the NT family
#else
    return false;
#endif
}

}  // namespace lumadex
