/*
 * Paints a panel picture in a widget and lets the user point at and click its elements. setPicture
 * builds, per element and in element order, an outline path and padded bounds in picture units,
 * and caches the icon names and each element's lit state. toWidget scales and centres picture
 * units into widget pixels. paintEvent maps the exposed rectangle back through it and paints only
 * the elements whose bounds meet it. imageChanged rechecks the elements of one address and
 * repaints only those whose state flipped, while tooltip, cursor and click handling all find the
 * element under the mouse with elementAt; before the first setPicture every query answers empty,
 * false or -1.
 */
#include "app/widgets/panel_picture_view.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/widgets/latin1_text.h"

using lumadex::PictureElement;
using lumadex::PictureKind;

namespace {

// The view is passed with its size, so the text need not be null-terminated; parsing follows
// QColor's rules for a colour given as a string.
QColor colour(std::string_view hex) {
    return QColor(QString::fromLatin1(hex.data(), qsizetype(hex.size())));
}

struct Palette {
    QColor panel, lit, unlit, dim, flag;
};

// Built on first use and then shared by every paint, so the colours are parsed once rather than on
// each paint.
const Palette& pictureColours() {
    static const Palette p{
        colour(lumadex::kPictureColours.panel), colour(lumadex::kPictureColours.lit),
        colour(lumadex::kPictureColours.unlit), colour(lumadex::kPictureColours.dim),
        colour(lumadex::kPictureColours.flag)};
    return p;
}

// The type of an icon's name, its letters as tall as the picture says.
QFont nameFont(QFont font, double textSize) {
    // Rounded to whole pixels and kept at least 1, because Qt does not accept a pixel size below
    // 1; e.g. a textSize of 0.4 gives 1 and 7.5 gives 8.
    font.setPixelSize(std::max(1, int(std::lround(textSize))));
    return font;
}

// The strokes of the picture, in picture units as lumadex-cli render writes
// them; Qt counts a dash in pen widths.
constexpr double kUnboundStroke = 0.8;
constexpr double kUnboundDash = 2;
constexpr double kFlagStroke = 1.5;
constexpr double kFrameStroke = 2;
constexpr double kFlagDash = 5;
constexpr double kFlagGap = 3;

// Angle in degrees clockwise from 12 o'clock: sin gives x, and y subtracts cos because widget y
// grows downward; e.g. angle 90 at radius 10 lands at centre.x + 10, centre.y.
QPointF onRing(const lumadex::RingSector& s, double angle, double radius) {
    const double a = angle * std::numbers::pi / 180;
    return {s.centre.x + radius * std::sin(a), s.centre.y - radius * std::cos(a)};
}

// The square that bounds the circle of this radius around the sector's centre, which is what arcTo
// takes.
QRectF ringBox(const lumadex::RingSector& s, double radius) {
    return {s.centre.x - radius, s.centre.y - radius, 2 * radius, 2 * radius};
}

// An element's outline in picture units, by kind: one closed polygon per piece for a segment, an
// annular sector for a wheel point, a rounded rectangle for an icon.
QPainterPath outlineOf(const PictureElement& e) {
    QPainterPath path;
    switch (e.kind) {
        case PictureKind::Segment:
            for (const lumadex::FigureOutline& piece : e.pieces) {
                // piece[0] is read unchecked, so every piece needs at least one point; each piece
                // is its own closed subpath within the one path.
                path.moveTo(piece[0].x, piece[0].y);
                for (std::size_t k = 1; k < piece.size(); ++k) path.lineTo(piece[k].x, piece[k].y);
                path.closeSubpath();
            }
            break;
        case PictureKind::Wheel: {
            // The picture's angles run clockwise from 12 o'clock, Qt's
            // counter-clockwise from 3 o'clock.
            const lumadex::RingSector& s = e.sector;
            // Outer arc along the sweep, a line inward to the inner radius at the end angle, then
            // the inner arc back. E.g. start 30, sweep 60: the outer arc starts at Qt 60 with
            // sweep -60 and ends at Qt 0 (picture 90); the inner arc starts at Qt 0 with sweep
            // +60.
            path.moveTo(onRing(s, s.startAngle, s.outerRadius));
            path.arcTo(ringBox(s, s.outerRadius), 90 - s.startAngle, -s.sweepAngle);
            path.lineTo(onRing(s, s.startAngle + s.sweepAngle, s.innerRadius));
            path.arcTo(ringBox(s, s.innerRadius), 90 - s.startAngle - s.sweepAngle, s.sweepAngle);
            path.closeSubpath();
            break;
        }
        case PictureKind::Icon: {
            const lumadex::IconFrame& f = e.frame;
            path.addRoundedRect(QRectF(f.x, f.y, f.width, f.height), f.cornerRadius,
                                f.cornerRadius);
            break;
        }
    }
    return path;
}

// The icon's frame as a rectangle; the name is centred in it.
QRectF frameRect(const lumadex::IconFrame& f) {
    return {f.x, f.y, f.width, f.height};
}

}  // namespace

// Mouse tracking lets mouseMoveEvent change the cursor with no button held. WA_OpaquePaintEvent
// fits because paintEvent fills each exposed rectangle with the panel colour before anything else.
PanelPictureView::PanelPictureView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PanelPicture"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(160, 80);
}

PanelPictureView::~PanelPictureView() = default;

void PanelPictureView::setPicture(lumadex::PanelPicture picture,
                                  const lumadex::DisplayImage& image) {
    // Everything cached from the previous picture is rebuilt; outlines_, bounds_ and names_ get
    // exactly one entry per element, so an element index means the same in each.
    picture_.emplace(std::move(picture));
    const std::vector<PictureElement>& elements = picture_->elements();
    outlines_.clear();
    bounds_.clear();
    names_.clear();
    for (const PictureElement& e : elements) {
        outlines_.push_back(outlineOf(e));
        QRectF bounds = outlines_.back().boundingRect();
        if (e.kind == PictureKind::Icon) {
            names_.push_back(latin1Text(e.name));
            // A wide name may reach past its frame.
            const QFontMetricsF metrics(nameFont(font(), e.frame.textSize));
            // Half the excess goes on each side because the name is drawn centred; e.g. a name 50
            // wide in a frame 30 wide widens the bounds by 10 each way.
            const double overhang = (metrics.horizontalAdvance(names_.back()) - e.frame.width) / 2;
            if (overhang > 0) bounds.adjust(-overhang, 0, overhang, 0);
        } else {
            names_.emplace_back();
        }
        // Padded by the frame stroke, the widest stroke used here, so half a stroke and the
        // antialiasing outside the outline stay within the bounds that exposure and repaints test.
        const double stroke = kFrameStroke;
        bounds_.push_back(bounds.adjusted(-stroke, -stroke, stroke, stroke));
    }
    // tooltip and elementLit take the size of lit_ as the element count.
    lit_ = picture_->litStates(image);
    update();
}

// A change the picture's elements at this address do not see costs no repaint. The repaint
// rectangle gets one pixel of margin past the aligned bounds for antialiasing.
void PanelPictureView::imageChanged(int address, const lumadex::DisplayImage& image) {
    if (!picture_) return;
    for (const int i : picture_->elementsAt(address)) {
        const bool lit = picture_->isLit(i, image);
        const auto at = static_cast<std::size_t>(i);
        if (lit_[at] == lit) continue;
        lit_[at] = lit;
        update(elementRect(i).toAlignedRect().adjusted(-1, -1, 1, 1));
    }
}

// The bounds check runs against lit_, so an out-of-range element gives an empty tooltip.
QString PanelPictureView::tooltip(int element) const {
    if (!picture_ || element < 0 || element >= static_cast<int>(lit_.size())) return {};
    const PictureElement& e = picture_->elements()[static_cast<std::size_t>(element)];
    // As rich text, so that a long finding wraps instead of running off the
    // screen.
    const QStringList lines = latin1Text(lumadex::elementTooltip(e)).split(u'\n');
    // Each line is HTML-escaped so that characters such as < in a finding show as text, not
    // markup, once the whole is rich text.
    QStringList escaped;
    for (const QString& line : lines) escaped << line.toHtmlEscaped();
    return QStringLiteral("<p>") + escaped.join(QStringLiteral("<br>")) + QStringLiteral("</p>");
}

bool PanelPictureView::elementLit(int element) const {
    return element >= 0 && element < static_cast<int>(lit_.size()) &&
           lit_[static_cast<std::size_t>(element)];
}

// One scale for both axes, the smaller ratio, so the whole picture fits; the space left over is
// split to centre it. E.g. a 200 by 100 picture in a 400 by 400 widget gets scale 2 and offset (0,
// 100). With no picture or no area, the identity transform.
QTransform PanelPictureView::toWidget() const {
    if (!picture_ || picture_->width() <= 0 || picture_->height() <= 0) return {};
    const double scale = std::min(width() / picture_->width(), height() / picture_->height());
    return QTransform(scale, 0, 0, scale, (width() - picture_->width() * scale) / 2,
                      (height() - picture_->height() * scale) / 2);
}

// The widget point is mapped back into picture units and the picture does the hit test; a
// transform that cannot be inverted (scale 0 in an empty widget) gives -1.
int PanelPictureView::elementAt(const QPointF& pos) const {
    if (!picture_) return -1;
    bool invertible = false;
    const QPointF p = toWidget().inverted(&invertible).map(pos);
    return invertible ? picture_->elementAt({p.x(), p.y()}) : -1;
}

// The padded bounds mapped into widget coordinates, so the rectangle covers the stroke and any
// overhanging name.
QRectF PanelPictureView::elementRect(int element) const {
    if (element < 0 || element >= static_cast<int>(bounds_.size())) return {};
    return toWidget().mapRect(bounds_[static_cast<std::size_t>(element)]);
}

// Three looks: an element without a bit is only a dashed dim outline. An icon is a frame plus its
// centred name. Any other element is filled lit or unlit, with an outline only when flagged.
void PanelPictureView::paintElement(QPainter& painter, int element) const {
    const auto at = static_cast<std::size_t>(element);
    const PictureElement& e = picture_->elements()[at];
    const QPainterPath& outline = outlines_[at];
    const Palette& c = pictureColours();
    const bool on = lit_[at];
    if (!e.bound()) {
        // The figure stays whole: a segment without a bit as a faint outline.
        QPen pen(c.dim, kUnboundStroke);
        // Qt dash lengths are in pen widths, so dividing by the stroke gives dash and gap of 2
        // picture units each: 2 / 0.8 = 2.5 widths.
        pen.setDashPattern({kUnboundDash / kUnboundStroke, kUnboundDash / kUnboundStroke});
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(outline);
        return;
    }
    if (e.kind == PictureKind::Icon) {
        // A flagged icon's frame takes the flag colour whatever its lit state; its dashes are 5 /
        // 2 = 2.5 and gaps 3 / 2 = 1.5 pen widths.
        QPen frame(e.flagged() ? c.flag : on ? c.lit : c.dim, kFrameStroke);
        if (e.flagged()) frame.setDashPattern({kFlagDash / kFrameStroke, kFlagGap / kFrameStroke});
        painter.setPen(frame);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(outline);
        // The font is replaced only when the pixel size differs, so a run of icons with the same
        // text size keeps one font.
        if (painter.font().pixelSize() != int(std::lround(e.frame.textSize)))
            painter.setFont(nameFont(font(), e.frame.textSize));
        painter.setPen(on ? c.lit : c.dim);
        // TextDontClip lets a wide name run past the frame, which setPicture allowed for in the
        // bounds.
        painter.drawText(frameRect(e.frame), Qt::AlignCenter | Qt::TextDontClip, names_[at]);
        return;
    }
    painter.setBrush(on ? c.lit : c.unlit);
    painter.setPen(e.flagged() ? QPen(c.flag, kFlagStroke) : QPen(Qt::NoPen));
    painter.drawPath(outline);
}

void PanelPictureView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The fill comes first, covering each exposed rectangle, as WA_OpaquePaintEvent requires.
    painter.fillRect(event->rect(), pictureColours().panel);
    if (!picture_) return;
    if (picture_->elements().empty()) {
        painter.setPen(pictureColours().lit);
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
                         QStringLiteral("No digit position, wheel point or icon to show"));
        return;
    }
    const QTransform transform = toWidget();
    bool invertible = false;
    // The exposed rectangle is moved into picture units so it can be tested against bounds_
    // directly; with no inverse nothing past the fill is painted.
    const QRectF exposed = transform.inverted(&invertible).mapRect(QRectF(event->rect()));
    if (!invertible) return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(transform);
    for (int i = 0; i < static_cast<int>(bounds_.size()); ++i)
        if (bounds_[static_cast<std::size_t>(i)].intersects(exposed)) paintElement(painter, i);
}

// Over no element any tip showing is hidden and the event is ignored. Over an element the tip gets
// the element's widget rectangle, so Qt hides it once the mouse leaves.
bool PanelPictureView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && picture_) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int element = elementAt(help->pos());
        if (element < 0) {
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        QToolTip::showText(help->globalPos(), tooltip(element), this,
                           elementRect(element).toAlignedRect());
        return true;
    }
    return QWidget::event(event);
}

void PanelPictureView::mouseMoveEvent(QMouseEvent* event) {
    // A pointing hand over any element, the arrow elsewhere.
    setCursor(elementAt(event->position()) >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QWidget::mouseMoveEvent(event);
}

void PanelPictureView::mousePressEvent(QMouseEvent* event) {
    // Only a left press on an element arms a click; any other press clears pressed_.
    pressed_ = event->button() == Qt::LeftButton ? elementAt(event->position()) : -1;
    QWidget::mousePressEvent(event);
}

void PanelPictureView::mouseReleaseEvent(QMouseEvent* event) {
    // Cleared before the check so one press yields at most one click; it counts only when released
    // over the element it was pressed on.
    const int pressed = pressed_;
    pressed_ = -1;
    if (event->button() == Qt::LeftButton && pressed >= 0 &&
        elementAt(event->position()) == pressed)
        emit elementClicked(pressed);
    QWidget::mouseReleaseEvent(event);
}
