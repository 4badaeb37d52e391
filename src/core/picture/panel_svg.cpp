/*
 * Writes a PanelPicture and a display image as a standalone SVG document. panelSvg emits a fixed
 * style sheet and a background rectangle, then one node per element in element order: segments and
 * wheel sectors as paths, icons as a group of a rounded rectangle and its name. Each bound element
 * carries data attributes, a lit or unlit class taken from isLit, an optional data-flag and a
 * title built from the same caption and finding lines the panel view uses. Coordinates pass
 * through number(), and names and text pass through xmlEscaped, which turns the Latin-1 bytes of
 * the design into UTF-8.
 */
#include "core/picture/panel_svg.h"

#include <charconv>
#include <cmath>
#include <numbers>

namespace lumadex {

namespace {

// The glow of a lit VFD element, the dim phosphor of an unlit one, and the
// mark of an element the design check flags.
std::string style() {
    // The classes select the look: path.lit and path.unlit fill segments and sectors, g.lit and
    // g.unlit colour an icon's frame and text, and path.unbound draws only a dashed outline.
    // data-flag adds the flag colour stroke, which is dashed on icon frames.
    const PictureColours& c = kPictureColours;
    const std::string lit(c.lit), dim(c.dim);
    return ".panel{fill:" + std::string(c.panel) + "}path.lit{fill:" + lit +
           "}path.unlit{fill:" + std::string(c.unlit) + "}path.unbound{fill:none;stroke:" + dim +
           ";stroke-width:0.8;stroke-dasharray:2 2}g.lit rect{fill:none;stroke:" + lit +
           ";stroke-width:2}g.unlit rect{fill:none;stroke:" + dim +
           ";stroke-width:2}g.lit text{fill:" + lit + "}g.unlit text{fill:" + dim +
           "}text{font-family:sans-serif;text-anchor:middle}path[data-flag]{stroke:" +
           std::string(c.flag) +
           ";stroke-width:1.5}g[data-flag] rect{stroke:" + std::string(c.flag) +
           ";stroke-dasharray:5 3}";
}

// A coordinate with at most two decimals, without trailing zeros.
std::string number(double v) {
    // Values that would print as -0.00 are forced to zero first.
    if (std::abs(v) < 0.005) v = 0;  // no "-0"
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
    // On a conversion error the string is empty, and the trimming below finds no point and is
    // skipped. Example: 12.5 prints "12.50", trimmed to "12.5"; 96 prints "96".
    std::string s(buf, ec == std::errc() ? end : buf);
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    return s;
}

std::string point(PicturePoint p) {
    return number(p.x) + " " + number(p.y);
}

std::string attribute(std::string_view name, std::string_view latin1) {
    return " " + std::string(name) + "=\"" + xmlEscaped(latin1) + "\"";
}

std::string_view kindWord(PictureKind kind) {
    switch (kind) {
        case PictureKind::Segment: return "segment";
        case PictureKind::Icon: return "icon";
        case PictureKind::Wheel: return "wheel";
    }
    return "";
}

// The point of a sector's edge at an angle (clockwise from up) and radius.
PicturePoint onRing(const RingSector& s, double angle, double radius) {
    const double a = angle * std::numbers::pi / 180;
    // Uses sine for x and minus cosine for y because angles run clockwise from up with y
    // downwards: angle 90 at radius 96 lands 96 right of the centre.
    return {s.centre.x + radius * std::sin(a), s.centre.y - radius * std::cos(a)};
}

std::string sectorPath(const RingSector& s) {
    const double end = s.startAngle + s.sweepAngle;
    // The large-arc flag is set for sweeps over 180 degrees. The outer arc uses sweep flag 1 to go
    // clockwise, and the inner arc uses 0 to come back.
    const std::string large = s.sweepAngle > 180 ? "1" : "0";
    const std::string outer = number(s.outerRadius);
    const std::string inner = number(s.innerRadius);
    // Round the outer edge clockwise, back along the inner edge.
    return "M" + point(onRing(s, s.startAngle, s.outerRadius)) + "A" + outer + " " + outer + " 0 " +
           large + " 1 " + point(onRing(s, end, s.outerRadius)) + "L" +
           point(onRing(s, end, s.innerRadius)) + "A" + inner + " " + inner + " 0 " + large +
           " 0 " + point(onRing(s, s.startAngle, s.innerRadius)) + "Z";
}

std::string piecesPath(const std::vector<FigureOutline>& pieces) {
    std::string d;
    for (const FigureOutline& o : pieces) {
        d += "M" + point(o[0]);
        for (std::size_t i = 1; i < o.size(); ++i) d += "L" + point(o[i]);
        d += "Z";
    }
    return d;
}

// The data attributes, the class and the flag of a bound element.
std::string dataAttributes(const PictureElement& e, bool lit) {
    // Every attribute value is escaped, so names with quotes or ampersands keep the markup well
    // formed.
    std::string a = attribute("data-kind", kindWord(e.kind)) + attribute("data-name", e.name);
    if (e.kind == PictureKind::Segment) a += attribute("data-segment", std::string(1, e.letter));
    a += attribute("data-ram", ramBitsText(e.bits));
    a += attribute("class", lit ? "lit" : "unlit");
    if (e.flagged()) {
        bool error = false;
        // One Error among the findings makes the flag "error"; otherwise it is "warning".
        for (const Finding& f : e.findings) error = error || f.level == FindingLevel::Error;
        a += attribute("data-flag", error ? "error" : "warning");
    }
    return a;
}

std::string title(const PictureElement& e) {
    std::string t = elementCaption(e);
    for (const Finding& f : e.findings) t += "\n" + findingLine(f);
    return "<title>" + xmlEscaped(t) + "</title>";
}

void appendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        // Encodes code points below 0x10000 in one to three bytes: 0xE9 becomes C3 A9.
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

std::string xmlEscaped(std::string_view latin1) {
    std::string out;
    out.reserve(latin1.size());
    for (const char c : latin1) {
        // Each byte is taken as a Latin-1 code point, so bytes 0x80 to 0xFF come out as two-byte
        // UTF-8.
        const auto b = static_cast<unsigned char>(c);
        switch (b) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            // Kept as references, which an attribute value keeps too.
            case '\t': out += "&#9;"; break;
            case '\n': out += "&#10;"; break;
            case '\r': out += "&#13;"; break;
            default:
                // Other control bytes become the matching symbol from U+2400 onwards, and DEL
                // becomes U+2421.
                if (b < 0x20)
                    appendUtf8(out, 0x2400 + b);  // control pictures: XML has no place for these
                else if (b == 0x7F)
                    appendUtf8(out, 0x2421);
                else
                    appendUtf8(out, b);
        }
    }
    return out;
}

std::string panelSvg(const PanelPicture& picture, const DisplayImage& image) {
    const std::string w = number(picture.width());
    const std::string h = number(picture.height());
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h +
           "\" viewBox=\"0 0 " + w + " " + h + "\">\n";
    out += "<style>" + style() + "</style>\n";
    out += "<rect class=\"panel\" width=\"" + w + "\" height=\"" + h + "\"/>\n";
    const std::vector<PictureElement>& elements = picture.elements();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const PictureElement& e = elements[i];
        // Only segments can be unbound, because the wheel and icons add elements only for a
        // nonzero mask; such a segment gets a dashed outline with no data attributes or title.
        if (!e.bound()) {
            out += "<path class=\"unbound\" d=\"" + piecesPath(e.pieces) + "\"/>\n";
            continue;
        }
        const std::string data = dataAttributes(e, picture.isLit(static_cast<int>(i), image));
        switch (e.kind) {
            case PictureKind::Segment:
                out += "<path" + data + " d=\"" + piecesPath(e.pieces) + "\">" + title(e) +
                       "</path>\n";
                break;
            case PictureKind::Wheel:
                out += "<path" + data + " d=\"" + sectorPath(e.sector) + "\">" + title(e) +
                       "</path>\n";
                break;
            case PictureKind::Icon: {
                const IconFrame& f = e.frame;
                // The text baseline sits 0.35 of the letter height below the frame's middle: a
                // 30-high frame with 16-high text puts it 20.6 below the top.
                out += "<g" + data + ">" + title(e) + "<rect x=\"" + number(f.x) + "\" y=\"" +
                       number(f.y) + "\" width=\"" + number(f.width) + "\" height=\"" +
                       number(f.height) + "\" rx=\"" + number(f.cornerRadius) + "\"/><text x=\"" +
                       number(f.x + f.width / 2) + "\" y=\"" +
                       number(f.y + f.height / 2 + f.textSize * 0.35) + "\" font-size=\"" +
                       number(f.textSize) + "\">" + xmlEscaped(e.name) + "</text></g>\n";
                break;
            }
        }
    }
    out += "</svg>\n";
    return out;
}

}  // namespace lumadex
