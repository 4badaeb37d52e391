/*
 * Builds the panel picture from a project in one pass: the constructor lays out digit segments,
 * then wheel sectors, then icon frames, each step reading and advancing the shared width_ and
 * rowBottom_ so the wheel sits right of the digits and the icons wrap in rows beneath both. Every
 * element keeps its source record, its RAM pairs and an outline. The constructor then indexes
 * element numbers by RAM address in byAddress_ for elementsAt. Hit testing walks elements with a
 * geometry test per kind, isLit compares masks against a display image, and markFindings attaches
 * design-check findings by table and record position.
 */
#include "core/picture/panel_picture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/panel/grid_cell.h"

namespace lumadex {

namespace {

constexpr double kMargin = 12;
// The wheel: a ring beside the digits, as tall as a digit.
constexpr double kWheelGap = 24;
// The ring's centre is placed one outer radius past its left edge, so the wheel spans 192 units
// across.
constexpr double kWheelOuter = 96;
constexpr double kWheelInner = 58;
// The free angle between two sectors, at most this share of a sector.
constexpr double kSectorGap = 2;
// At 50 points a step is 7.2 degrees, so the gap shrinks from 2 to 1.44 degrees instead of eating
// the sectors.
constexpr double kSectorGapShare = 0.2;
// The icons: one row of frames after another, below the digits and the wheel.
constexpr double kIconGap = 10;
constexpr double kIconHeight = 30;
constexpr double kIconText = 16;
constexpr double kIconCorner = 7;
constexpr double kIconPadding = 10;
constexpr double kIconMinWidth = 44;
// Room for a letter of the name; generous, so that a painter's own font fits.
constexpr double kIconLetter = 10.5;
// Icon rows wrap at the wider of this and the top row's width, so a narrow or empty top row still
// leaves 640 units per icon row.
constexpr double kIconRowMin = 640;

template <class Table>
const auto& at(const Table& table, int i) {
    return table[static_cast<std::size_t>(i)];
}

// Which side of the edge a to b the point lies on (the sign of the cross product).
double side(PicturePoint a, PicturePoint b, PicturePoint p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

bool insideOutline(const FigureOutline& o, PicturePoint p) {
    bool anyNegative = false;
    bool anyPositive = false;
    for (std::size_t i = 0; i < o.size(); ++i) {
        const double s = side(o[i], o[(i + 1) % o.size()], p);
        anyNegative = anyNegative || s < 0;
        anyPositive = anyPositive || s > 0;
    }
    // Treats the outline as convex: the point is inside when no two edges put it on opposite
    // sides, and a point on an edge counts as inside.
    return !(anyNegative && anyPositive);
}

bool insideFrame(const IconFrame& f, PicturePoint p) {
    return p.x >= f.x && p.x <= f.x + f.width && p.y >= f.y && p.y <= f.y + f.height;
}

bool insideSector(const RingSector& s, PicturePoint p) {
    const double dx = p.x - s.centre.x;
    const double dy = p.y - s.centre.y;
    const double r = std::hypot(dx, dy);
    if (r < s.innerRadius || r > s.outerRadius) return false;
    // Clockwise from straight up, 0 to 360.
    double angle = std::atan2(dx, -dy) * 180 / std::numbers::pi;
    // Straight up (dx 0, dy negative) gives 0 and a point to the right gives 90; atan2 returns
    // -180 to 180, so negatives are shifted into 0 to 360.
    if (angle < 0) angle += 360;
    double from = std::fmod(s.startAngle, 360);
    if (from < 0) from += 360;
    // Measuring from the start with wrap-around handles sectors that cross 12 o'clock: start 350,
    // sweep 20 and a point at 5 degrees give offset 15, inside.
    double offset = angle - from;
    if (offset < 0) offset += 360;
    return offset <= s.sweepAngle;
}

FigureOutline moved(const FigureOutline& o, double dx, double dy) {
    FigureOutline out = o;
    for (PicturePoint& p : out) {
        p.x += dx;
        p.y += dy;
    }
    return out;
}

}  // namespace

PanelPicture::PanelPicture(const Project& project) {
    // The three add steps must run in this order, since each places itself from the width_ and
    // rowBottom_ the previous one left.
    width_ = kMargin;
    rowBottom_ = kMargin;
    addDigits(project);
    addWheel(project);
    addIcons(project);
    width_ += kMargin;
    height_ += kMargin;
    // Pairs at addresses past the RAM image are not indexed.
    for (int i = 0; i < static_cast<int>(elements_.size()); ++i)
        for (const RamPair& pair : elements_[static_cast<std::size_t>(i)].bits)
            if (pair.ramAddress < kRamBytes) {
                std::vector<int>& list = byAddress_[pair.ramAddress];
                // Elements are visited in order, so comparing with the last entry skips a second
                // pair of the same element at the same address.
                if (list.empty() || list.back() != i) list.push_back(i);
            }
}

void PanelPicture::addDigits(const Project& project) {
    // The digit positions the Font page lists: the records before the first
    // free one, at most digitCount and never past the table.
    const int limit = std::min<int>(project.header.digitCount, project.digitTable.size());
    // Example: digitCount 8 with numbers 1 to 5, then 0, draws five positions.
    int count = 0;
    while (count < limit && at(project.digitTable, count).number != 0) ++count;
    if (count == 0) return;
    // Only a segment size equal to the full slot count selects the 14-segment shapes; a smaller
    // size uses the 8-segment ones over that many slots.
    const bool fourteen = project.header.segmentSize == kSegmentSlots;
    const int slots = std::clamp<int>(project.header.segmentSize, 0, kSegmentSlots);
    const auto& shapes = figureShapes();
    for (int d = 0; d < count; ++d) {
        const DigitRecord& digit = at(project.digitTable, d);
        const double x = kMargin + d * kFigureWidth;
        for (int s = 0; s < slots; ++s) {
            const auto lit = slotShapes(s, fourteen);
            if (lit.none()) continue;  // a slot the figure has no shape for
            PictureElement e;
            e.kind = PictureKind::Segment;
            e.record = d;
            e.name = digit.nameText();
            e.slot = s;
            e.letter = kSlotLetters[static_cast<std::size_t>(s)];
            // A zero-mask segment still becomes an element with no bits, drawn as an unbound
            // outline and never lit.
            if (digit.segments[s].bitMask != 0) e.bits.push_back(digit.segments[s]);
            for (int k = 0; k < kFigureShapes; ++k)
                if (lit[static_cast<std::size_t>(k)])
                    e.pieces.push_back(
                        moved(shapes[static_cast<std::size_t>(k)].outline, x, kMargin));
            elements_.push_back(std::move(e));
        }
    }
    // Width is set, not extended, so the wheel's left edge follows directly from the digit row.
    width_ = kMargin + count * kFigureWidth;
    rowBottom_ = kMargin + kFigureHeight;
}

void PanelPicture::addWheel(const Project& project) {
    const int count = tableCount(project.wheelTable);
    bool any = false;
    for (int i = 0; i < count; ++i) any = any || at(project.wheelTable, i).bitMask != 0;
    if (!any) return;
    // With no digits width_ is still the margin, and the wheel starts there without the gap.
    const double left = width_ > kMargin ? width_ + kWheelGap : kMargin;
    const PicturePoint centre{left + kWheelOuter, kMargin + kFigureHeight / 2};
    // Every point keeps its place in the turn, so a point without a bit
    // leaves a gap where it would light.
    const double step = 360.0 / count;
    // count is at least 1 here because a set mask was found. With 10 points a step is 36 degrees,
    // the gap 2, and point i spans 34 degrees from i*36+1.
    const double gap = std::min(kSectorGap, step * kSectorGapShare);
    for (int i = 0; i < count; ++i) {
        const WheelRecord& point = at(project.wheelTable, i);
        if (point.bitMask == 0) continue;
        PictureElement e;
        e.kind = PictureKind::Wheel;
        e.record = i;
        e.name = "#" + std::to_string(i + 1);
        e.bits.push_back({point.ramAddress, point.bitMask});
        e.sector = {centre, kWheelInner, kWheelOuter, i * step + gap / 2, step - gap};
        elements_.push_back(std::move(e));
    }
    width_ = centre.x + kWheelOuter;
    rowBottom_ = kMargin + kFigureHeight;
}

void PanelPicture::addIcons(const Project& project) {
    const int count = tableCount(project.iconTable);
    const double rowWidth = std::max(width_ - kMargin, kIconRowMin);
    double x = kMargin;
    // Icons start two gaps under the digit and wheel row, or at the margin when neither was drawn.
    double y = rowBottom_ > kMargin ? rowBottom_ + 2 * kIconGap : kMargin;
    double right = width_;
    bool any = false;
    for (int i = 0; i < count; ++i) {
        const IconRecord& icon = at(project.iconTable, i);
        if (icon.bitMask == 0) continue;
        PictureElement e;
        e.kind = PictureKind::Icon;
        e.record = i;
        e.name = icon.nameText();
        e.bits.push_back({icon.ramAddress, icon.bitMask});
        // "TITLE" gives 20 + 5 * 10.5 = 72.5 units; short names get at least 44.
        const double w = std::max(
            kIconMinWidth, 2 * kIconPadding + kIconLetter * static_cast<double>(e.name.size()));
        // The first icon of a row is placed even when wider than the row, so a long name never
        // causes an endless run of empty rows.
        if (x > kMargin && x + w > kMargin + rowWidth) {
            x = kMargin;
            y += kIconHeight + kIconGap;
        }
        e.frame = {x, y, w, kIconHeight, kIconCorner, kIconText};
        x += w + kIconGap;
        right = std::max(right, e.frame.x + w);
        any = true;
        elements_.push_back(std::move(e));
    }
    width_ = right;
    // Without icons the height stays at the top row's bottom, which is the margin when nothing was
    // drawn.
    height_ = any ? y + kIconHeight : rowBottom_;
}

bool PanelPicture::isLit(int element, const DisplayImage& image) const {
    if (element < 0 || element >= static_cast<int>(elements_.size())) return false;
    const std::vector<RamPair>& bits = elements_[static_cast<std::size_t>(element)].bits;
    if (bits.empty()) return false;
    for (const RamPair& pair : bits) {
        if (pair.ramAddress >= kRamBytes) return false;
        // Every bit of the mask must be set: a mask 0xC0 is lit only when both 0x80 and 0x40 are
        // on.
        if ((image[pair.ramAddress] & pair.bitMask) != pair.bitMask) return false;
    }
    return true;
}

std::vector<bool> PanelPicture::litStates(const DisplayImage& image) const {
    std::vector<bool> lit(elements_.size());
    for (std::size_t i = 0; i < elements_.size(); ++i) lit[i] = isLit(static_cast<int>(i), image);
    return lit;
}

const std::vector<int>& PanelPicture::elementsAt(int address) const {
    static const std::vector<int> none;
    if (address < 0 || address >= kRamBytes) return none;
    return byAddress_[static_cast<std::size_t>(address)];
}

int PanelPicture::elementAt(PicturePoint point) const {
    // Walking backwards returns the element added last where outlines overlap.
    for (int i = static_cast<int>(elements_.size()) - 1; i >= 0; --i) {
        const PictureElement& e = elements_[static_cast<std::size_t>(i)];
        switch (e.kind) {
            case PictureKind::Segment:
                for (const FigureOutline& piece : e.pieces)
                    if (insideOutline(piece, point)) return i;
                break;
            case PictureKind::Icon:
                if (insideFrame(e.frame, point)) return i;
                break;
            case PictureKind::Wheel:
                if (insideSector(e.sector, point)) return i;
                break;
        }
    }
    return -1;
}

void PanelPicture::markFindings(const std::vector<Finding>& findings) {
    for (const Finding& f : findings) {
        PictureKind kind;
        switch (f.place) {
            case DesignPlace::DigitTable: kind = PictureKind::Segment; break;
            case DesignPlace::IconTable: kind = PictureKind::Icon; break;
            case DesignPlace::WheelTable: kind = PictureKind::Wheel; break;
            default: continue;
        }
        // A digit finding marks every segment element built from that digit record.
        for (PictureElement& e : elements_)
            if (e.kind == kind && e.record == f.position) e.findings.push_back(f);
    }
}

PanelPicture checkedPanelPicture(const Project& project) {
    PanelPicture picture(project);
    picture.markFindings(checkDesign(project));
    return picture;
}

std::string ramBitsText(const std::vector<RamPair>& bits) {
    std::string out;
    for (const RamPair& pair : bits) {
        if (!out.empty()) out += ' ';
        out += GridCell::ramBitText(pair);
    }
    return out;
}

std::string elementCaption(const PictureElement& e) {
    const std::string bits = e.bound() ? ramBitsText(e.bits) : "no RAM bit";
    switch (e.kind) {
        case PictureKind::Segment:
            return e.name + " segment " + std::string(1, e.letter) + " " + bits;
        case PictureKind::Icon: return e.name + " " + bits;
        case PictureKind::Wheel: return "wheel " + e.name + " " + bits;
    }
    return bits;
}

std::string elementRecordText(const PictureElement& e) {
    // Positions print from 1, as the pages number records.
    const std::string position = std::to_string(e.record + 1);
    switch (e.kind) {
        case PictureKind::Segment: return "Font record " + position;
        case PictureKind::Icon: return "Icon record " + position;
        case PictureKind::Wheel: return "Wheel record " + position;
    }
    return position;
}

std::string elementTooltip(const PictureElement& e) {
    std::string text = elementCaption(e) + " (" + elementRecordText(e) + ")";
    for (const Finding& f : e.findings) text += "\n" + findingLine(f);
    return text;
}

}  // namespace lumadex
