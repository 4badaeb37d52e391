// The panel picture as an SVG document, lit from a display image: a dark
// panel with lit elements bright and unlit ones dim, as a VFD looks.
//
// Every element bound to RAM bits is one SVG element (a path for a segment or
// a wheel point, a group of frame and name for an icon) that carries
//   data-kind     "segment", "icon" or "wheel"
//   data-name     the record's name; "#N" for wheel point N
//   data-segment  the segment's letter (segments only)
//   data-ram      its bits as the pages print them, "0x0B,0x80", several
//                 separated by blanks
//   class         "lit" or "unlit"
// and a <title> with its caption. An element the design check flags also
// carries data-flag ("error" or "warning", the worse of its findings), and
// its findings in the title. Segments without a bit are drawn as faint
// outlines of class "unbound" with no data attributes, so that the digit's
// figure stays whole.
//
// Names are Latin-1 bytes and are written as UTF-8; the control characters
// XML cannot hold appear as their Unicode control pictures (U+2400 ...).
#pragma once

#include <string>
#include <string_view>

#include "core/picture/panel_picture.h"

namespace lumadex {

std::string panelSvg(const PanelPicture& picture, const DisplayImage& image);

// Latin-1 bytes as UTF-8 XML text, safe in element content and in an
// attribute value between double quotes.
std::string xmlEscaped(std::string_view latin1);

}  // namespace lumadex
