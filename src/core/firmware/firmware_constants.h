// The index constants of "vfd_func.h": the names by which firmware code
// knows the design's text messages, icons, characters and digit positions,
// and the index each stands for. The header generator prints them and the
// design check looks for names the compiler would refuse, so both see the
// same list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/model/design_place.h"
#include "core/model/project.h"

namespace lumadex {

// The sections of "vfd_func.h", in the order the file holds them.
enum class ConstantSection { Texts, Icons, Characters, Digits };

struct FirmwareConstant {
    ConstantSection section;
    // The macro, such as "SEG_MSG_STOP" or "VFD_MODE_PLAY".
    std::string name;
    long value;
    // The record that makes it: VFD_SEG_MAX comes from the settings
    // (position -1, recordName "digitCount").
    DesignPlace place;
    int position;
    // The record's name as stored (a text's before upper-casing).
    std::string recordName;
    // What is put before the record's name to make the macro: "SEG_MSG_",
    // "VFD_MODE_" or "VFD_"; empty for a character, whose macro is its own
    // name, and for the fixed names (VFD_SEG_TITLE, VFD_SEG_MAX, ...).
    std::string_view prefix;
    // The fixed names have two blanks before the value, the others four.
    bool fixedName = false;
    // A digit position's own constant is followed by an empty line.
    bool emptyLineAfter = false;
};

// Every constant of "vfd_func.h", section by section in file order. Text
// names are taken upper-cased, as firmwareTextName gives them.
std::vector<FirmwareConstant> firmwareConstants(const Project& project);

// The name under which the firmware knows a text message: letters a to z
// upper-cased, everything else as it is.
std::string firmwareTextName(std::string_view name);

// Gives every text message in use its firmware name in the design itself
// (the bytes after a name's end stay as they are), as making the headers does.
void upperCaseTextNames(Project& project);

}  // namespace lumadex
