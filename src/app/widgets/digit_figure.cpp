/*
 * Scales and centres the core's segment outlines into a fixed-size widget once, at construction.
 * Each shape becomes a named DigitShape child that holds its polygon and lit flag.
 * DigitFigure::setLit passes one bit to each shape. A shape whose state changes asks the figure to
 * repaint only its own bounding box, and paintEvent redraws the shapes meeting that area, then
 * draws the letters on top.
 */
#include "app/widgets/digit_figure.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "app/widgets/latin1_text.h"
#include "core/panel/segment_figure.h"

namespace {

constexpr int kWidth = 112;
constexpr int kHeight = 204;

// The figure's units scaled into the widget, centred.
const double kScale = std::min(kWidth / lumadex::kFigureWidth, kHeight / lumadex::kFigureHeight);
const QPointF kOrigin((kWidth - lumadex::kFigureWidth * kScale) / 2,
                      (kHeight - lumadex::kFigureHeight * kScale) / 2);

QPointF placed(const lumadex::FigurePoint& p) {
    return kOrigin + QPointF(p.x, p.y) * kScale;
}

}  // namespace

DigitShape::DigitShape(const QString& name, const QPolygonF& outline, QWidget* figure)
    : QObject(figure), figure_(figure), outline_(outline) {
    setObjectName(name);
}

void DigitShape::setLit(bool lit) {
    // Returning early when the state is unchanged avoids needless repaints as the whole bitset is
    // reapplied.
    if (lit_ == lit) return;
    lit_ = lit;
    figure_->update(rect());
}

DigitFigure::DigitFigure(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DigitFigure"));
    setFixedSize(kWidth, kHeight);
    // The editor's shape order is the figure's.
    const auto& figure = lumadex::figureShapes();
    for (int s = 0; s < lumadex::kFigureShapes; ++s) {
        QPolygonF outline;
        for (const lumadex::FigurePoint& p : figure[static_cast<std::size_t>(s)].outline)
            outline << placed(p);
        // Shapes take their names from FontEditor::shapeName in the same index order as the
        // figure. The widget owns each shape as its QObject parent.
        shapes_[static_cast<std::size_t>(s)] = new DigitShape(
            latin1Text(std::string(lumadex::FontEditor::shapeName(s))), outline, this);
    }
}

void DigitFigure::setLit(const std::bitset<lumadex::kFigureShapes>& lit) {
    for (int s = 0; s < lumadex::kFigureShapes; ++s)
        shapes_[static_cast<std::size_t>(s)]->setLit(lit[static_cast<std::size_t>(s)]);
}

void DigitFigure::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor face = palette().color(QPalette::Button);
    const QColor edge = palette().color(QPalette::Mid);
    for (const DigitShape* s : shapes_) {
        // Shapes that do not meet the dirty area are skipped. A shape lit by setLit redraws only
        // its own area.
        if (!event->rect().intersects(s->rect())) continue;
        painter.setPen(edge);
        painter.setBrush(s->isLit() ? QColor(Qt::blue) : face);
        painter.drawPolygon(s->outline());
    }
    QFont small = font();
    small.setPointSize(7);
    painter.setFont(small);
    painter.setPen(palette().color(QPalette::WindowText));
    // Letters are drawn after the shapes so fills never cover them. Each letter is centred in a 12
    // x 12 box around its point.
    for (const lumadex::FigureLetter& l : lumadex::figureLetters())
        painter.drawText(QRectF(placed(l.at) - QPointF(6, 6), QSizeF(12, 12)), Qt::AlignCenter,
                         QString(QLatin1Char(l.letter)));
}
