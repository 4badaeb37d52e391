#include "app/widgets/digit_figure.h"

#include <QPaintEvent>
#include <QPainter>

#include "app/widgets/latin1_text.h"

namespace {

constexpr int kWidth = 112;
constexpr int kHeight = 204;
constexpr int kBar = 6;

// The shapes in the editor's order: A B C D E F G M J P, then H1..H4,
// N1..N4, K1..K4, R1..R4.
std::array<QRect, lumadex::kFigureShapes> shapeRects() {
    std::array<QRect, lumadex::kFigureShapes> r{};
    const int left = 16, right = 90, top = 14, middle = 97, bottom = 180, centre = 53;
    r[0] = {left + kBar, top, right - left - kBar, kBar};                  // A
    r[1] = {right, top + kBar, kBar, middle - top - kBar};                 // B
    r[2] = {right, middle + kBar, kBar, bottom - middle - kBar};           // C
    r[3] = {left + kBar, bottom, right - left - kBar, kBar};               // D
    r[4] = {left, middle + kBar, kBar, bottom - middle - kBar};            // E
    r[5] = {left, top + kBar, kBar, middle - top - kBar};                  // F
    r[6] = {left + kBar, middle, centre - left - kBar, kBar};              // G
    r[7] = {centre + kBar, middle, right - centre - kBar, kBar};           // M
    r[8] = {centre, top + kBar + 2, kBar, middle - top - kBar - 4};        // J
    r[9] = {centre, middle + kBar + 2, kBar, bottom - middle - kBar - 4};  // P
    // Diagonal pieces, from the corner towards the centre.
    auto piece = [](int cx, int cy) { return QRect(cx - 3, cy - 7, 7, 14); };
    for (int i = 0; i < 4; ++i) {
        r[static_cast<std::size_t>(10 + i)] = piece(28 + i * 7, 30 + i * 18);   // H upper left
        r[static_cast<std::size_t>(14 + i)] = piece(84 - i * 7, 166 - i * 18);  // N lower right
        r[static_cast<std::size_t>(18 + i)] = piece(84 - i * 7, 30 + i * 18);   // K upper right
        r[static_cast<std::size_t>(22 + i)] = piece(28 + i * 7, 166 - i * 18);  // R lower left
    }
    return r;
}

// The letters and where they stand, outside their shapes.
struct Letter {
    const char* text;
    QPoint at;
};
constexpr Letter kLetters[] = {
    {"A", {56, 6}},  {"B", {102, 56}}, {"C", {102, 140}}, {"D", {56, 195}}, {"E", {8, 140}},
    {"F", {8, 56}},  {"G", {34, 112}}, {"M", {78, 112}},  {"J", {66, 24}},  {"P", {46, 172}},
    {"H", {29, 70}}, {"K", {83, 70}},  {"N", {83, 124}},  {"R", {29, 124}},
};

}  // namespace

DigitShape::DigitShape(const QString& name, const QRect& rect, QWidget* figure)
    : QObject(figure), figure_(figure), rect_(rect) {
    setObjectName(name);
}

void DigitShape::setLit(bool lit) {
    if (lit_ == lit) return;
    lit_ = lit;
    figure_->update(rect_);
}

DigitFigure::DigitFigure(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DigitFigure"));
    setFixedSize(kWidth, kHeight);
    const auto rects = shapeRects();
    for (int s = 0; s < lumadex::kFigureShapes; ++s)
        shapes_[static_cast<std::size_t>(s)] =
            new DigitShape(latin1Text(std::string(lumadex::FontEditor::shapeName(s))),
                           rects[static_cast<std::size_t>(s)], this);
}

void DigitFigure::setLit(const std::bitset<lumadex::kFigureShapes>& lit) {
    for (int s = 0; s < lumadex::kFigureShapes; ++s)
        shapes_[static_cast<std::size_t>(s)]->setLit(lit[static_cast<std::size_t>(s)]);
}

void DigitFigure::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QColor face = palette().color(QPalette::Button);
    const QColor edge = palette().color(QPalette::Mid);
    for (const DigitShape* s : shapes_) {
        if (!event->rect().intersects(s->rect())) continue;
        painter.setPen(edge);
        painter.setBrush(s->isLit() ? QColor(Qt::blue) : face);
        painter.drawRect(s->rect().adjusted(0, 0, -1, -1));
    }
    QFont small = font();
    small.setPointSize(7);
    painter.setFont(small);
    painter.setPen(palette().color(QPalette::WindowText));
    for (const Letter& l : kLetters)
        painter.drawText(QRect(l.at.x() - 6, l.at.y() - 6, 12, 12), Qt::AlignCenter,
                         QString::fromLatin1(l.text));
}
