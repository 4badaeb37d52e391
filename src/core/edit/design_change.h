// What a change of the design touched, as its listeners are told: the table
// and record the step is about, every table whose bytes changed, and why it
// changed (an edit, an undo or redo of a step, a load).
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "core/model/project.h"

namespace lumadex {

// The parts of the design, each a byte image of its own. Settings is the
// header record; its "record" is the offset of a field in it
// (settingsField).
enum class DesignTable : std::uint8_t {
    Settings,
    Wheel,
    Icons,
    Digits,
    Char8,
    Char14,
    Texts,
    CrossDirect,
    KeyNames,
    VfdKeys,
    IrKeys,
};
inline constexpr int kDesignTables = 11;

// The record of a settings field, as a step about it names it:
// settingsField(&ProjectHeader::irSysCode1).
template <class Field>
int settingsField(Field ProjectHeader::*field) {
    const ProjectHeader header;
    return static_cast<int>(reinterpret_cast<const std::byte*>(&(header.*field)) -
                            reinterpret_cast<const std::byte*>(&header));
}

// The character table of a segment kind: Char8 for 8, Char14 otherwise.
inline DesignTable charTableOf(int kind) {
    return kind == 8 ? DesignTable::Char8 : DesignTable::Char14;
}

// The bytes of one part of a project.
std::span<const std::byte> tableBytes(const Project& project, DesignTable table);

enum class ChangeCause {
    Edit,  // an operation through the write path
    Undo,  // a step taken back
    Redo,  // a step made again
    Load,  // the whole design replaced (a file loaded); the history starts anew
};

// What an edit is about, named by the editor that makes it: the label of the
// step ("Add Icon PLAY") and its table and record (-1: the whole table).
struct EditStep {
    std::string label;
    DesignTable table = DesignTable::Settings;
    int record = -1;
};

struct DesignChange {
    ChangeCause cause = ChangeCause::Edit;
    // The table and record the step is about; after an undo or redo the
    // window that shows them comes forward with the record selected.
    DesignTable table = DesignTable::Settings;
    int record = -1;
    // Every part whose bytes changed (all of them for a load).
    std::bitset<kDesignTables> tables;

    bool touches(DesignTable t) const { return tables.test(static_cast<std::size_t>(t)); }

    // The parts in which two projects differ.
    static std::bitset<kDesignTables> between(const Project& a, const Project& b);
};

}  // namespace lumadex
