/*
 * Builds one SegmentShape per core figure shape as a child object of the SegmentShapes widget,
 * which paints them all. A shape holds only its name, outline and lit state; setLit asks the
 * owning widget to repaint that shape's area, and paintEvent reads each shape's state to choose
 * its fill. Shapes are looked up by object name, the widget's prefix followed by the core shape
 * name.
 */
#include "app/widgets/segment_shapes.h"

#include <QPainter>

#include "core/panel/segment_figure.h"

namespace {

QPolygonF polygon(const lumadex::FigureOutline& outline) {
    QPolygonF p;
    for (const lumadex::FigurePoint& corner : outline) p << QPointF(corner.x, corner.y);
    return p;
}

}  // namespace

SegmentShape::SegmentShape(const QString& name, const QString& letter, const QPolygonF& outline,
                           QWidget* figure)
    : QObject(figure), figure_(figure), letter_(letter), outline_(outline) {
    setObjectName(name);
}

void SegmentShape::setLit(bool lit) {
    // An unchanged state returns early, so no repaint is queued.
    if (lit_ == lit) return;
    lit_ = lit;
    // The bounding box grows by one pixel each way, so the antialiased outline pen is repainted
    // along with the fill.
    figure_->update(outline_.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1));
}

SegmentShapes::SegmentShapes(const QString& namePrefix, QWidget* parent)
    : QWidget(parent), prefix_(namePrefix) {
    // The figure's size is truncated to whole pixels; the shapes take this widget as their Qt
    // parent and are deleted with it.
    setFixedSize(int(lumadex::kFigureWidth), int(lumadex::kFigureHeight));
    for (const lumadex::FigureShape& s : lumadex::figureShapes())
        shapes_.push_back(new SegmentShape(prefix_ + QString::fromLatin1(s.name),
                                           QString(QLatin1Char(s.letter)), polygon(s.outline),
                                           this));
}

void SegmentShapes::showLit(const std::vector<std::string>& lit) {
    for (SegmentShape* s : shapes_) {
        // The suffix is the object name without the prefix: prefix "ShapeC" and name "ShapeCH1"
        // give "H1".
        const QString suffix = s->objectName().mid(prefix_.size());
        bool on = false;
        // A listed name that matches no shape is ignored, and a shape not listed is turned off.
        for (const std::string& name : lit) on = on || suffix == QString::fromStdString(name);
        s->setLit(on);
    }
}

// The full object name is compared, and the first match is returned.
SegmentShape* SegmentShapes::shape(const QString& suffix) const {
    for (SegmentShape* s : shapes_)
        if (s->objectName() == prefix_ + suffix) return s;
    return nullptr;
}

void SegmentShapes::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const SegmentShape* s : shapes_) {
        painter.setPen(palette().color(QPalette::Dark));
        painter.setBrush(s->isLit() ? QColor(Qt::blue) : palette().color(QPalette::Button));
        painter.drawPolygon(s->outline());
    }
    // The letters are drawn after every shape, so they sit on top, each centred in a 12-pixel box
    // around its point.
    QFont small = font();
    small.setPointSize(7);
    painter.setFont(small);
    painter.setPen(palette().color(QPalette::WindowText));
    for (const lumadex::FigureLetter& l : lumadex::figureLetters())
        painter.drawText(QRectF(l.at.x - 6, l.at.y - 6, 12, 12), Qt::AlignCenter,
                         QString(QLatin1Char(l.letter)));
}
