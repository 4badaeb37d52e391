// The 14-segment figure of the Font page: the 26 shapes of the digit figure
// (bars A B C D E F G M J P and the diagonals H K N R of four pieces each),
// with their letters, scaled into the widget. Lit shapes are blue, the others
// have the button face colour. One widget paints all 26 shapes; each is a
// named object (ShapeA .. ShapeR4) whose lit state can be read, as the grid
// does for its cells.
#pragma once

#include <QObject>
#include <QPolygonF>
#include <QRect>
#include <QWidget>
#include <array>
#include <bitset>

#include "core/panel/font_editor.h"

class DigitShape : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool lit READ isLit)
public:
    DigitShape(const QString& name, const QPolygonF& outline, QWidget* figure);

    bool isLit() const { return lit_; }
    void setLit(bool lit);
    const QPolygonF& outline() const { return outline_; }
    // The pixels the shape covers, for repainting.
    QRect rect() const { return outline_.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1); }

private:
    QWidget* figure_;
    QPolygonF outline_;
    bool lit_ = false;
};

class DigitFigure : public QWidget {
    Q_OBJECT
public:
    explicit DigitFigure(QWidget* parent = nullptr);

    void setLit(const std::bitset<lumadex::kFigureShapes>& lit);
    DigitShape* shape(int index) const { return shapes_[static_cast<std::size_t>(index)]; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<DigitShape*, lumadex::kFigureShapes> shapes_{};
};
