#include "core/firmware/character_codes.h"

namespace lumadex {

CharacterCodes::CharacterCodes(const Project& project) {
    const int size = project.header.segmentSize;
    if (size != 8 && size != 14) return;
    fourteen_ = size == 14;
    table_ = &project.charTable(size);
    digitBlock_ = digitBlockPosition(*table_);
}

int CharacterCodes::ofPosition(int position) const {
    if (!digitBlock_) return position + 10;
    const int d = *digitBlock_;
    if (position < d) return position + 10;
    if (position <= d + 9) return position - d;
    return position;
}

int CharacterCodes::ofCell(std::uint8_t cell) const {
    if (!hasTable()) return cell;
    const int position = (fourteen_ && cell >= 100) ? cell - 100 : cell;
    return ofPosition(position);
}

}  // namespace lumadex
