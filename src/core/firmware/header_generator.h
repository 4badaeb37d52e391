// Turns a project into the two C headers of the player's 8051 firmware:
// "vfd_cus.h", the settings and every data table of the front panel, and
// "vfd_func.h", the index constants by which firmware code names texts, icons,
// characters and digit positions.
//
// The results are the exact file bytes, CR LF line ends included. Whatever
// the settings record says (digit count, key scan size, segment size), no
// table is read past its end: what lies beyond reads as zero bytes, and the
// front-panel key table beyond its 48 bytes as unassigned keys.
//
// Whatever the tables hold, the output has no construct the 8051 compiler
// refuses for the design's shape: an array left without elements gets one
// 0xff placeholder, no digit position still gives one unassigned segment row,
// a character record without a name gets no constant, and a digit position
// whose constant neither header defines is named by its row number. What
// stays is what the user types: names that are no C identifiers, or clash.
#pragma once

#include <string>

#include "core/model/project.h"

namespace lumadex {

inline constexpr const char* kVfdCusFileName = "vfd_cus.h";
inline constexpr const char* kVfdFuncFileName = "vfd_func.h";

struct GeneratedHeaders {
    std::string vfdCus;
    std::string vfdFunc;
};

class HeaderGenerator {
public:
    // Both headers, "vfd_cus.h" first. The text messages are named by their
    // upper-cased names (see upperCaseTextNames in firmware_constants.h); the project is only read.
    static GeneratedHeaders generate(const Project& project);

    // "vfd_cus.h" alone.
    static std::string vfdCus(const Project& project);
    // "vfd_func.h" alone.
    static std::string vfdFunc(const Project& project);
};

}  // namespace lumadex
