/*
 * Edits the key name table shared by both key windows and builds the slot lines they show. Reads
 * go through document_.project(), and every change goes through document_.apply as a labelled step
 * on the KeyNames table, which also marks the header's keyNamesEdited flag. Rows are valid only
 * inside the used entries counted by tableCount. keyCodeAt is the common guard that changeName and
 * keyTypePosition rely on.
 */
#include "core/keys/key_name_editor.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/firmware/key_names.h"

namespace lumadex {

namespace {

const char* const kNoName = "Please select Key Name !";
const char* const kNoNewName = "Please input new Key Name!";
const char* const kTableFull = "Too many Key Name,not more than 150";

}  // namespace

SlotLine slotLine(const IrKeyNameTable& names, int number, std::uint8_t code) {
    std::string line = "(";
    line += std::to_string(number);
    line += ")  ";
    line += keyNameOf(names, code);
    // A slot counts as assigned for any code other than kUnassignedKey. Its text still shows the
    // name of whatever code it holds.
    return {std::move(line), code != kUnassignedKey};
}

std::vector<std::string> KeyNameEditor::names() const {
    const int count = tableCount(project().irKeyNameTable);
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        out.push_back(project().irKeyNameTable[static_cast<std::size_t>(i)].nameText());
    return out;
}

std::optional<std::uint8_t> KeyNameEditor::keyCodeAt(int row) const {
    // Rows past the used entries give nothing even when the array has entries there.
    if (row < 0 || row >= tableCount(project().irKeyNameTable)) return std::nullopt;
    return project().irKeyNameTable[static_cast<std::size_t>(row)].keyCode;
}

EditOutcome KeyNameEditor::addName(std::string_view text) {
    if (text.empty()) return EditOutcome::refuse(kNoNewName);
    const int row = firstFree(project().irKeyNameTable);
    // When firstFree returns the array's size, the table is full and the add is refused.
    if (row >= static_cast<int>(project().irKeyNameTable.size()))
        return EditOutcome::refuse(kTableFull);
    return document_.apply(
        {"Add New Key " + std::string(text), DesignTable::KeyNames, row}, [&](Project& p) {
            KeyNameRecord& entry = p.irKeyNameTable[static_cast<std::size_t>(row)];
            entry.setName(text);
            // A new entry's keyCode is its own index, so the entry added at row 40 gets code 40.
            entry.keyCode = static_cast<std::uint8_t>(row);
            entry.keyType = kOtherKeyType;
            p.header.keyNamesEdited = 1;
            return EditOutcome::done(Selection::row(row));
        });
}

EditOutcome KeyNameEditor::changeName(int row, std::string_view text) {
    // keyCodeAt is used only as a check that the row is a used entry.
    if (!keyCodeAt(row)) return EditOutcome::refuse(kNoName);
    if (text.empty()) return EditOutcome::refuse(kNoNewName);
    // The old name is copied before the apply so that the label reads "Change Name OLD to NEW".
    const std::string old = project().irKeyNameTable[static_cast<std::size_t>(row)].nameText();
    return document_.apply(
        {"Change Name " + old + " to " + std::string(text), DesignTable::KeyNames, row},
        [&](Project& p) {
            p.irKeyNameTable[static_cast<std::size_t>(row)].setName(text);
            p.header.keyNamesEdited = 1;
            return EditOutcome::done(Selection::row(row));
        });
}

int KeyNameEditor::keyTypePosition(int row) const {
    if (!keyCodeAt(row)) return -1;
    const int type = project().irKeyNameTable[static_cast<std::size_t>(row)].keyType;
    // keyType 1 maps to position 0 and keyType 14 to position 13. Types of 0 or above
    // kKeyTypeCount give -1.
    return type >= 1 && type <= kKeyTypeCount ? type - 1 : -1;
}

EditOutcome KeyNameEditor::jumpToKeyType(int position) const {
    // An out-of-range position, such as -1 for none picked, leaves the selection unchanged.
    if (position < 0 || position >= kKeyTypeCount) return EditOutcome::nothing();
    const int count = tableCount(project().irKeyNameTable);
    // The first used row carrying keyType position + 1 wins.
    for (int row = 0; row < count; ++row)
        if (project().irKeyNameTable[static_cast<std::size_t>(row)].keyType == position + 1)
            return EditOutcome::done(Selection::row(row));
    return EditOutcome::nothing();
}

}  // namespace lumadex
