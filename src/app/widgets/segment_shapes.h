// The drawing of one 14-segment digit: the 26 shapes of the digit figure
// (bars A B C D E F G M J P and the four-piece diagonals H K N R), each a
// named object with a lit state, painted by this one widget with the segment
// letters beside them. Lit shapes are blue, unlit ones have the window's
// button colour. The names are the prefix and the shape: "ShapeCA",
// "ShapeCH1" .. "ShapeCR4".
#pragma once

#include <QObject>
#include <QPolygonF>
#include <QWidget>
#include <string>
#include <vector>

class SegmentShape : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool lit READ isLit)
public:
    SegmentShape(const QString& name, const QString& letter, const QPolygonF& outline,
                 QWidget* figure);

    bool isLit() const { return lit_; }
    void setLit(bool lit);
    QString letter() const { return letter_; }
    const QPolygonF& outline() const { return outline_; }

private:
    QWidget* figure_;
    QString letter_;
    QPolygonF outline_;
    bool lit_ = false;
};

class SegmentShapes : public QWidget {
    Q_OBJECT
public:
    SegmentShapes(const QString& namePrefix, QWidget* parent = nullptr);

    // Lights exactly the shapes named (without the prefix: "A", "H1", ...).
    void showLit(const std::vector<std::string>& shapes);
    // The shape of a name without the prefix; null when there is none.
    SegmentShape* shape(const QString& suffix) const;
    const std::vector<SegmentShape*>& shapes() const { return shapes_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString prefix_;
    std::vector<SegmentShape*> shapes_;
};
