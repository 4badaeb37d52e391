// The character codes of the firmware: the index of a character in the
// generated _pbSegUnit table, by which text messages and the index constants
// name characters.
//
// The codes are defined on the character table of the panel (Char8Table for
// 8 segments, Char14Table for 14). When the table holds a digit block (ten
// records from the first one named "SEG_DIGIT_0..."), the digits take the codes
// 0 to 9, the records before the block follow from 10, and the records after
// it keep their position as code. Without a digit block every record's code is
// its position + 10.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/model/project.h"

namespace lumadex {

// One entry of the firmware's character list (_pbSegUnit and the character
// constants), in code order.
struct CharacterEntry {
    // The position that decides the line breaks of _pbSegUnit: a new line
    // starts where it is a multiple of 5.
    int lineIndex;
    // The table position the entry reads; may lie past the table's end.
    int position;
    int code;
    // Part of the digit block (read whether in use or not), or of the walk
    // over the records in use (where a record not in use reads as empty).
    bool inDigitBlock;
    // The constant's name: the record's name; empty for a walk entry whose
    // record is not in use or lies past the table.
    std::string name;
};

class CharacterCodes {
public:
    explicit CharacterCodes(const Project& project);

    // Whether the panel has a character table at all (segment size 8 or 14).
    bool hasTable() const { return table_ != nullptr; }
    // The panel's character table; only valid when hasTable().
    const CharTable& table() const { return *table_; }
    // Position of the digit block in the table, if there is one.
    std::optional<int> digitBlock() const { return digitBlock_; }

    // The code of the record at a table position.
    int ofPosition(int position) const;
    // The code of a text cell value. On a 14-segment panel values from 100 on
    // refer to Char14Table; without a character table the value stands as it is.
    int ofCell(std::uint8_t cell) const;

    // The entries of the character list: the digit block's ten, then the
    // walk over the records in use from position 0, which skips over the
    // digit block where it meets its first record. Empty without a table.
    std::vector<CharacterEntry> entries() const;

private:
    const CharTable* table_ = nullptr;
    std::optional<int> digitBlock_;
    bool fourteen_ = false;
};

}  // namespace lumadex
