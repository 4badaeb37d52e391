// The panel picture painted as the panel looks: scaled to the widget with
// its shape kept and centred, a dark panel with lit elements bright and unlit
// ones dim, segments without a bit as faint dashed outlines, and the elements
// the design check flags outlined in red, in the colours lumadex-cli render
// writes. The picture and what is lit come from core; the widget only paints
// them, repaints just the elements whose state changed, says what is under
// the mouse (tooltip) and reports a click on an element.
#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QWidget>
#include <optional>
#include <vector>

#include "core/picture/panel_picture.h"

class PanelPictureView : public QWidget {
    Q_OBJECT
public:
    explicit PanelPictureView(QWidget* parent = nullptr);
    ~PanelPictureView() override;

    // Shows a picture, lit from the image.
    void setPicture(lumadex::PanelPicture picture, const lumadex::DisplayImage& image);
    // Null before the first picture.
    const lumadex::PanelPicture* picture() const { return picture_ ? &*picture_ : nullptr; }
    // The image byte of an address changed: the elements bound to it take
    // their state from the image, and those whose state changed are painted
    // again.
    void imageChanged(int address, const lumadex::DisplayImage& image);

    // Whether element i is painted lit.
    bool elementLit(int element) const;
    // The element under a point of the widget; -1 for none.
    int elementAt(const QPointF& pos) const;
    // Where element i is painted, in widget coordinates (its outline's
    // bounds); empty for none.
    QRectF elementRect(int element) const;
    // What hovering element i shows: its record, name and RAM bits, and the
    // design check's findings about it.
    QString tooltip(int element) const;

signals:
    // A left click on element i (pressed and released on it).
    void elementClicked(int element);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The picture's place in the widget: picture units to widget pixels.
    QTransform toWidget() const;
    void paintElement(QPainter& painter, int element) const;

    std::optional<lumadex::PanelPicture> picture_;
    // Per element: its outline in picture units and what it covers when
    // painted (the outline with room for its stroke).
    std::vector<QPainterPath> outlines_;
    std::vector<QRectF> bounds_;
    // The names of the icons, empty for the other elements.
    std::vector<QString> names_;
    std::vector<bool> lit_;
    int pressed_ = -1;
};
