// The text form of a design: the whole Project as JSON that people can read,
// review and merge, one record per line in table order, so that a change to
// one record is a change to a few lines of a diff.
//
// It shows the design the way the windows do: the driver by name and the mode
// in hexadecimal; RAM bits as "0x0B,0x80"; segment masks and patterns as
// segment letters; text cells by pattern name within the table they come from
// ("8" or "14"); direct-cross entries by message; key slots by key name; key
// types by their text. Whatever the readable part does not show (bytes after
// the end of a name, records past the end of a table, bits no letter stands
// for) goes into a compact "extra" part, present only when there is any, so
// that reading the text back gives exactly the design that was written.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/model/project.h"
#include "core/model/status.h"

namespace lumadex {

// The value of the "format" field of this version of the text form.
inline constexpr std::string_view kDesignFormat = "lumadex-design/1";

// The text form of a project, UTF-8 with a final line end.
std::string designJsonText(const Project& project);

// Replaces the project by the one the text describes. All or nothing: any
// fault (syntax, a missing or unknown field, an unknown name, a value out of
// range, a setting a .vfd file may not hold either (core/model/header_limits.h),
// a name too long for its field) is refused with one line that names the line
// and column or the field's path, and the project stays as it was. Bytes of
// the text that the line quotes and that are not printable show as \xNN.
// When the key names differ from the start-up ones while the settings say
// they were never edited, keyNamesEdited is set, as editing them in the
// windows does.
Status parseDesignJson(std::string_view text, Project& project);

// parseDesignJson, telling also whether the text is the text form at all:
// JSON whose top-level object has "format": "lumadex-design/1". When it is
// not, isDesignText is false and the message says why not (where the JSON is
// broken, or what stands in place of the format); when it is, the outcome is
// the design's own.
Status readDesignJson(std::string_view text, Project& project, bool& isDesignText);

}  // namespace lumadex
