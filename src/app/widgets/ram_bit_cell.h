// One cell of the RAM bit grid: a named object (CheckBox001 .. CheckBox512)
// with the state of a check box (checked, enabled, tooltip) but no window of
// its own. The grid widget paints it and turns mouse and key input over it
// into clicks; a change of state repaints the cell.
#pragma once

#include <QObject>
#include <QRect>
#include <QString>

class QWidget;

class RamBitCell : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool checked READ isChecked WRITE setChecked)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(QString toolTip READ toolTip)
public:
    // rect: the cell's area in the grid widget, which is its parent.
    RamBitCell(const QString& name, const QString& toolTip, const QRect& rect, QWidget* grid);

    bool isChecked() const { return checked_; }
    void setChecked(bool on);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    QString toolTip() const { return toolTip_; }
    QRect rect() const { return rect_; }

private:
    void repaint();

    QWidget* grid_;
    QString toolTip_;
    QRect rect_;
    bool checked_ = false;
    bool enabled_ = true;
};
