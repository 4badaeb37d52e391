#include "core/edit/byte_patch.h"

#include <algorithm>

namespace lumadex {

BytePatch BytePatch::between(std::span<const std::byte> now, std::span<const std::byte> other) {
    // Two runs this close cost less as one: the equal bytes between them take
    // no more room than a second run's offset and size.
    constexpr std::size_t kJoinGap = sizeof(Run);
    BytePatch patch;
    const std::size_t size = std::min(now.size(), other.size());
    std::size_t i = 0;
    while (i < size) {
        if (now[i] == other[i]) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        std::size_t end = i + 1;  // one past the last differing byte of the run
        for (std::size_t j = end; j < size && j - end <= kJoinGap; ++j)
            if (now[j] != other[j]) end = j + 1;
        patch.runs_.push_back(
            {static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(end - start)});
        patch.bytes_.insert(patch.bytes_.end(), other.begin() + static_cast<std::ptrdiff_t>(start),
                            other.begin() + static_cast<std::ptrdiff_t>(end));
        i = end;
    }
    patch.runs_.shrink_to_fit();
    patch.bytes_.shrink_to_fit();
    return patch;
}

void BytePatch::swapWith(std::span<std::byte> image) {
    std::size_t held = 0;
    for (const Run& run : runs_) {
        if (run.offset + run.size > image.size()) break;
        std::swap_ranges(bytes_.begin() + static_cast<std::ptrdiff_t>(held),
                         bytes_.begin() + static_cast<std::ptrdiff_t>(held + run.size),
                         image.begin() + run.offset);
        held += run.size;
    }
}

std::size_t BytePatch::memoryUse() const {
    return runs_.capacity() * sizeof(Run) + bytes_.capacity();
}

}  // namespace lumadex
