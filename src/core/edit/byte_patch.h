// The difference between two byte images of the same size, kept compactly:
// only the runs of bytes that differ, each holding the bytes of the other
// image. Swapping them into an image turns it into the other one and keeps
// what was there, so one patch takes a step back and, swapped again, makes
// it anew.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace lumadex {

class BytePatch {
public:
    BytePatch() = default;

    // The patch that turns `now` back into `other`: the runs where they
    // differ, holding the bytes of `other`. Runs closer together than a run's
    // own bookkeeping are joined. Both images have the same size.
    static BytePatch between(std::span<const std::byte> now, std::span<const std::byte> other);

    // Exchanges the held bytes with those of the image at the same places.
    void swapWith(std::span<std::byte> image);

    bool empty() const { return runs_.empty(); }
    // The bytes held, with the bookkeeping of the runs.
    std::size_t memoryUse() const;

private:
    struct Run {
        std::uint32_t offset;
        std::uint32_t size;
    };
    std::vector<Run> runs_;
    std::vector<std::byte> bytes_;  // the runs' bytes, one after the other
};

}  // namespace lumadex
