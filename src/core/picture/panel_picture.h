// The panel picture: the design drawn as the panel looks, computed from the
// project alone, as a list of elements, each with the record it comes from,
// the RAM bits it is bound to and its outline. The panel view paints it and
// lumadex-cli render writes it as SVG, so the two always agree.
//
// Layout, in picture units (x to the right, y downwards, from 0,0): every
// digit position in use as its 8- or 14-segment figure (kFigureWidth x
// kFigureHeight each), in position order in a row; the wheel beside them as a
// ring of sectors, one per point, clockwise from the top in table order;
// every icon with a RAM bit as its name in a rounded frame, in rows below.
//
// An element is lit when every RAM bit it is bound to is set in the display
// image; one without a bit (a digit segment with no pair yet) never is.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/check/design_check.h"
#include "core/model/project.h"
#include "core/panel/panel_geometry.h"
#include "core/panel/segment_figure.h"

namespace lumadex {

using DisplayImage = std::array<std::uint8_t, kRamBytes>;

enum class PictureKind { Segment, Icon, Wheel };

using PicturePoint = FigurePoint;

// An icon's frame: a rectangle with rounded corners, its name written inside.
struct IconFrame {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double cornerRadius = 0;
    double textSize = 0;  // the height of the name's letters
};

// A wheel point: the part of a ring between two angles. Angles are in degrees,
// clockwise from straight up (12 o'clock).
struct RingSector {
    PicturePoint centre;
    double innerRadius = 0;
    double outerRadius = 0;
    double startAngle = 0;
    double sweepAngle = 0;
};

struct PictureElement {
    PictureKind kind = PictureKind::Segment;
    // The record's position in DigitTable, IconTable or WheelTable.
    int record = 0;
    // The record's name as stored (Latin-1 bytes); "#N" for wheel point N
    // (position + 1).
    std::string name;
    // Segments: the slot 0..13 and its letter (A B C D E F G H J K M N P R).
    int slot = -1;
    char letter = 0;
    // The RAM bits it is bound to: one stored pair, whose mask may hold
    // several bits; empty for a segment without a bit.
    std::vector<RamPair> bits;

    // Outline: the pieces of a segment, the frame of an icon, the sector of a
    // wheel point.
    std::vector<FigureOutline> pieces;
    IconFrame frame;
    RingSector sector;

    // What the design check says about the element's record.
    std::vector<Finding> findings;

    bool bound() const { return !bits.empty(); }
    bool flagged() const { return !findings.empty(); }
};

class PanelPicture {
public:
    // The picture of a design, with no finding marked.
    explicit PanelPicture(const Project& project);

    double width() const { return width_; }
    double height() const { return height_; }
    const std::vector<PictureElement>& elements() const { return elements_; }

    // Whether element i is lit in the image; false for an element without a
    // bit or one whose address lies past the image.
    bool isLit(int element, const DisplayImage& image) const;
    // The lit state of every element, in element order.
    std::vector<bool> litStates(const DisplayImage& image) const;
    // The elements bound to a bit of RAM address 0..63 (none outside): the
    // only ones whose state a change of that byte can change.
    const std::vector<int>& elementsAt(int address) const;

    // The element whose outline holds the point; -1 for none. Where outlines
    // overlap, the one drawn last (the later element) wins.
    int elementAt(PicturePoint point) const;

    // Attaches each finding to the elements of the record it points at (all
    // segments of a digit, an icon, a wheel point); findings of other tables
    // and of the settings mark nothing.
    void markFindings(const std::vector<Finding>& findings);

private:
    void addDigits(const Project& project);
    void addWheel(const Project& project);
    void addIcons(const Project& project);

    std::vector<PictureElement> elements_;
    std::array<std::vector<int>, kRamBytes> byAddress_{};
    double width_ = 0;
    double height_ = 0;
    double rowBottom_ = 0;  // below the digits and the wheel
};

// The picture with the design check's findings marked: what the panel view
// and lumadex-cli render show.
PanelPicture checkedPanelPicture(const Project& project);

// "SEG_TITLE_HIGH segment A 0x08,0x01", "TITLE 0x0B,0x80", "wheel #3
// 0x07,0x40"; "no RAM bit" in place of the bits of an unbound segment.
std::string elementCaption(const PictureElement& element);

// Where the element's record is edited: the page and the record's position
// from 1, "Font record 1", "Icon record 3", "Wheel record 3".
std::string elementRecordText(const PictureElement& element);

// What the panel view says of an element under the mouse: its caption and
// record ("TITLE 0x0B,0x80 (Icon record 1)"), then what the design check
// says about it, one finding a line.
std::string elementTooltip(const PictureElement& element);

// The colours of the picture, as "#rrggbb", for every painter of it: the
// dark panel; a lit element (fill, and an icon's frame and name); an unlit
// segment or wheel point; an unlit icon's frame and name, and the outline of
// a segment without a bit; the outline of an element the check flags.
struct PictureColours {
    std::string_view panel;
    std::string_view lit;
    std::string_view unlit;
    std::string_view dim;
    std::string_view flag;
};
inline constexpr PictureColours kPictureColours{"#050908", "#62f5d2", "#132a25", "#1d3b35",
                                                "#ff5a36"};

// The bits as the pages print them, "0x0B,0x80", several separated by blanks.
std::string ramBitsText(const std::vector<RamPair>& bits);

}  // namespace lumadex
