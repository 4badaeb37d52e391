#include "app/widgets/segment_shapes.h"

#include <QPainter>

namespace {

// The digit's frame inside the widget, and the thickness of a bar.
constexpr int kLeft = 18;
constexpr int kRight = 118;
constexpr int kTop = 16;
constexpr int kBottom = 196;
constexpr int kMiddle = (kTop + kBottom) / 2;
constexpr int kCentre = (kLeft + kRight) / 2;
constexpr int kBar = 8;
constexpr int kPiece = 10;

QPolygon box(int x, int y, int w, int h) {
    return QPolygon(QRect(x, y, w, h), true);
}

// Piece i (0..3) of a diagonal from one point to another.
QPolygon piece(QPoint from, QPoint to, int i) {
    const double f = (i + 0.5) / 4.0;
    const QPoint c(from.x() + int((to.x() - from.x()) * f),
                   from.y() + int((to.y() - from.y()) * f));
    return box(c.x() - kPiece / 2, c.y() - kPiece / 2, kPiece, kPiece);
}

}  // namespace

SegmentShape::SegmentShape(const QString& name, const QString& letter, const QPolygon& outline,
                           QWidget* figure)
    : QObject(figure), figure_(figure), letter_(letter), outline_(outline) {
    setObjectName(name);
}

void SegmentShape::setLit(bool lit) {
    if (lit_ == lit) return;
    lit_ = lit;
    figure_->update(outline_.boundingRect().adjusted(-1, -1, 1, 1));
}

SegmentShapes::SegmentShapes(const QString& namePrefix, QWidget* parent)
    : QWidget(parent), prefix_(namePrefix) {
    setFixedSize(kRight + kLeft, kBottom + kTop);
    const int half = kMiddle - kTop;
    const auto add = [this](const QString& suffix, const QPolygon& outline) {
        shapes_.push_back(new SegmentShape(prefix_ + suffix, suffix.left(1), outline, this));
    };
    add("A", box(kLeft + kBar, kTop, kRight - kLeft - 2 * kBar, kBar));
    add("B", box(kRight - kBar, kTop + kBar, kBar, half - kBar - kBar / 2));
    add("C", box(kRight - kBar, kMiddle + kBar / 2, kBar, half - kBar - kBar / 2));
    add("D", box(kLeft + kBar, kBottom - kBar, kRight - kLeft - 2 * kBar, kBar));
    add("E", box(kLeft, kMiddle + kBar / 2, kBar, half - kBar - kBar / 2));
    add("F", box(kLeft, kTop + kBar, kBar, half - kBar - kBar / 2));
    add("G", box(kLeft + kBar, kMiddle - kBar / 2, kCentre - kLeft - kBar - 1, kBar));
    add("M", box(kCentre + 1, kMiddle - kBar / 2, kRight - kCentre - kBar - 1, kBar));
    add("J", box(kCentre - kBar / 2, kTop + kBar + 2, kBar, half - 2 * kBar - 2));
    add("P", box(kCentre - kBar / 2, kMiddle + kBar / 2 + 2, kBar, half - 2 * kBar - 2));
    const QPoint upperLeft(kLeft + kBar + 3, kTop + kBar + 3);
    const QPoint upperRight(kRight - kBar - 3, kTop + kBar + 3);
    const QPoint lowerLeft(kLeft + kBar + 3, kBottom - kBar - 3);
    const QPoint lowerRight(kRight - kBar - 3, kBottom - kBar - 3);
    // The diagonals stop short of the centre bars J and P.
    const QPoint aboveLeft(kCentre - kBar, kMiddle - kBar);
    const QPoint aboveRight(kCentre + kBar, kMiddle - kBar);
    const QPoint belowLeft(kCentre - kBar, kMiddle + kBar);
    const QPoint belowRight(kCentre + kBar, kMiddle + kBar);
    for (int i = 0; i < 4; ++i)
        add(QStringLiteral("H%1").arg(i + 1), piece(upperLeft, aboveLeft, i));
    for (int i = 0; i < 4; ++i)
        add(QStringLiteral("K%1").arg(i + 1), piece(upperRight, aboveRight, i));
    for (int i = 0; i < 4; ++i)
        add(QStringLiteral("N%1").arg(i + 1), piece(belowRight, lowerRight, i));
    for (int i = 0; i < 4; ++i)
        add(QStringLiteral("R%1").arg(i + 1), piece(belowLeft, lowerLeft, i));
}

void SegmentShapes::showLit(const std::vector<std::string>& lit) {
    for (SegmentShape* s : shapes_) {
        const QString suffix = s->objectName().mid(prefix_.size());
        bool on = false;
        for (const std::string& name : lit) on = on || suffix == QString::fromStdString(name);
        s->setLit(on);
    }
}

SegmentShape* SegmentShapes::shape(const QString& suffix) const {
    for (SegmentShape* s : shapes_)
        if (s->objectName() == prefix_ + suffix) return s;
    return nullptr;
}

void SegmentShapes::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QFont small = font();
    small.setPointSize(7);
    painter.setFont(small);
    for (const SegmentShape* s : shapes_) {
        painter.setPen(palette().color(QPalette::Dark));
        painter.setBrush(s->isLit() ? QColor(Qt::blue) : palette().color(QPalette::Button));
        painter.drawPolygon(s->outline());
    }
    // One letter per segment, beside its bar or its diagonal's first piece.
    painter.setPen(palette().color(QPalette::WindowText));
    for (const SegmentShape* s : shapes_) {
        const QString name = s->objectName().mid(prefix_.size());
        if (name.size() > 1 && name != QLatin1String("H1") && name != QLatin1String("K1") &&
            name != QLatin1String("N4") && name != QLatin1String("R4"))
            continue;
        const QRect r = s->outline().boundingRect();
        QPoint at;
        if (r.width() > r.height() * 2)  // a horizontal bar: the letter above or below it
            at =
                QPoint(r.center().x() - 2, r.top() < kMiddle - kBar ? r.top() - 2 : r.bottom() + 9);
        else if (name.size() > 1)  // a diagonal: beside its outer piece
            at =
                QPoint(r.center().x() < kCentre ? r.right() + 2 : r.left() - 7, r.center().y() + 3);
        else  // a vertical bar: the letter outside it, or right of a centre bar
            at = QPoint(r.left() < kCentre - kBar ? r.left() - 8
                        : r.left() > kCentre      ? r.right() + 3
                                                  : r.right() + 2,
                        r.center().y() + 3);
        painter.drawText(at, s->letter());
    }
}
