/*
 * Works out firmware character codes from the panel's character table, whose digit block, if any,
 * is located once in the constructor and drives both the code mapping and the entries() walk.
 */
#include "core/firmware/character_codes.h"

#include <string_view>

namespace lumadex {

namespace {

bool startsWithDigitZero(const CharRecord& record) {
    constexpr std::string_view kDigitZero = "SEG_DIGIT_0";
    // Any name beginning with SEG_DIGIT_0 matches.
    return std::string_view(record.name, kDigitZero.size()) == kDigitZero;
}

}  // namespace

CharacterCodes::CharacterCodes(const Project& project) {
    const int size = project.header.segmentSize;
    // Other sizes leave table_ null; ofCell then returns cell values unchanged and entries() is
    // empty.
    if (size != 8 && size != 14) return;
    fourteen_ = size == 14;
    table_ = &project.charTable(size);
    digitBlock_ = digitBlockPosition(*table_);
}

int CharacterCodes::ofPosition(int position) const {
    if (!digitBlock_) return position + 10;
    const int d = *digitBlock_;
    // Block at 3: positions 0 to 2 give codes 10 to 12, 3 to 12 give 0 to 9, and 13 on keep their
    // position.
    if (position < d) return position + 10;
    if (position <= d + 9) return position - d;
    return position;
}

int CharacterCodes::ofCell(std::uint8_t cell) const {
    if (!hasTable()) return cell;
    // Cell 105 on a 14-segment panel reads position 5.
    const int position = (fourteen_ && cell >= 100) ? cell - 100 : cell;
    return ofPosition(position);
}

std::vector<CharacterEntry> CharacterCodes::entries() const {
    std::vector<CharacterEntry> list;
    if (!hasTable()) return list;
    const CharTable& table = *table_;
    const int size = static_cast<int>(table.size());
    auto at = [&](int i) -> const CharRecord* {
        return i >= 0 && i < size ? &table[static_cast<std::size_t>(i)] : nullptr;
    };
    if (digitBlock_) {
        const int d = *digitBlock_;
        for (int j = d; j <= d + 9; ++j)
            list.push_back({j, j, j - d, true, at(j) ? at(j)->nameText() : std::string()});
    }
    bool pastDigits = false;
    for (int i = 0; i < size && table[static_cast<std::size_t>(i)].number != 0; ++i) {
        const int lineIndex = i;
        if (startsWithDigitZero(table[static_cast<std::size_t>(i)])) {
            // With the block at 3, the walk jumps from 3 to 13, so 13 gets code 13 while lineIndex
            // stays 3.
            i += 10;
            pastDigits = true;
        }
        const CharRecord* r = at(i);
        list.push_back({lineIndex, i, pastDigits ? i : i + 10, false,
                        r && r->number != 0 ? r->nameText() : std::string()});
    }
    return list;
}

}  // namespace lumadex
