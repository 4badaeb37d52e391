// The key name table both key windows share: the used names in table order,
// adding and renaming a name, and the key types by which the windows jump
// through the list. A name added or renamed is a step of the design
// document, whose change notice lists it at once in both key windows.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/edit/edit_outcome.h"
#include "core/edit/project_document.h"
#include "core/model/key_types.h"
#include "core/model/project.h"

namespace lumadex {

// "Other type Key", the type a name added by the user gets.
inline constexpr std::uint8_t kOtherKeyType = 14;

// The longest name the table holds; the name edits accept no more.
inline constexpr int kMaxKeyNameLength = 29;

// One line of a key window's slot list: "(n)  NAME", ticked when assigned.
struct SlotLine {
    std::string text;
    bool assigned = false;
    bool operator==(const SlotLine&) const = default;
};
// The line of one slot: its number, two blanks after the parenthesis and the
// name of its key code (unassigned slots show the name of the code 0xFF).
SlotLine slotLine(const IrKeyNameTable& names, int number, std::uint8_t code);

class KeyNameEditor {
public:
    explicit KeyNameEditor(ProjectDocument& document) : document_(document) {}

    // The names of the used entries (those before the first free one).
    std::vector<std::string> names() const;
    // The keyCode of a used entry; nothing for a row outside the used ones.
    std::optional<std::uint8_t> keyCodeAt(int row) const;

    // "Add New Key": the first free entry gets the text (cut to 29
    // characters), keyType 14 and its own index as keyCode, and the names
    // count as edited; selects it.
    EditOutcome addName(std::string_view text);
    // "Change Name": only the name of the selected entry changes, and the
    // names count as edited; selects it again.
    EditOutcome changeName(int row, std::string_view text);

    // The position in the key type list of the row's keyType; -1 when the row
    // is not a used entry or its type is not on the list.
    int keyTypePosition(int row) const;
    // Picking a key type selects the first used entry of that type; with no
    // such entry (or no type picked) nothing changes.
    EditOutcome jumpToKeyType(int position) const;

private:
    const Project& project() const { return document_.project(); }

    ProjectDocument& document_;
};

}  // namespace lumadex
