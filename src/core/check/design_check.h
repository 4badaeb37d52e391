// The design check: what in a design would stop the firmware build or lose a
// value on the way into the headers (errors), and what compiles but is
// probably not what the user meant (warnings), each tied to the record where
// it can be mended.
//
// It agrees with the header generator: when it reports no error, both
// headers and both key table files compile for the 8051 with SDCC (with and
// without TEST_VFD, with the key names defined by the firmware) without a
// single diagnostic; and an error always names something that makes the
// compiler complain or a value that the firmware gets cut.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/model/design_place.h"
#include "core/model/project.h"

namespace lumadex {

enum class FindingLevel { Error, Warning };

struct Finding {
    FindingLevel level;
    DesignPlace place;
    // The record's position in its table; -1 for the settings.
    int position;
    // The record's name (for the settings, the field's name); may be empty.
    std::string name;
    // One sentence: what goes wrong and how to mend it.
    std::string text;
    // For a finding about segments of a digit record, their slots (0 = A to
    // 13 = R) in slot order; empty otherwise.
    std::vector<int> segmentSlots = {};

    bool operator==(const Finding&) const = default;
};

// Every finding of the design: the errors, then the warnings, each in table
// order.
std::vector<Finding> checkDesign(const Project& project);

// Whether the findings hold an error; with warningsCount, any finding counts.
bool hasErrors(const std::vector<Finding>& findings, bool warningsCount = false);

// "error" or "warning", as a finding's line begins.
std::string_view findingLevelName(FindingLevel level);

// The record a finding points to, without its table: the record's number
// (position + 1) and name, "4 \"PLAY\"", or the field's name for the
// settings, "keyScanSize".
std::string findingRecord(const Finding& finding);

// Where a finding points, for a person: "IconTable record 4 \"PLAY\"" (the
// record's number, position + 1), "IrKeyNameTable entry 3 \"IR_PLAY\"" or
// "settings keyScanSize".
std::string findingPlace(const Finding& finding);

// One line: "error: " or "warning: ", the place, ": " and the text.
std::string findingLine(const Finding& finding);

}  // namespace lumadex
