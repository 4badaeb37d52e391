// The view of the "Receive Data" list. Every line has the same height, so the
// view finds a line's place by arithmetic and draws only the lines on screen:
// adding lines costs the same at ten lines as at ten million, where a
// QListView lays out every line again on each insertion. New lines reach the
// screen a few times a second however often the port delivers them, so a
// board talking at the full line rate does not keep the window busy. While
// the list is scrolled to its end it follows the newest line.
#pragma once

#include <QAbstractItemView>
#include <QTimer>

class ReceiveListView : public QAbstractItemView {
    Q_OBJECT
public:
    explicit ReceiveListView(QWidget* parent = nullptr);

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;
    void reset() override;

    // The first line on screen.
    int firstVisibleRow() const;
    // How many whole lines fit on screen (at least one).
    int visibleRowCount() const;

signals:
    // A double click anywhere in the list, on a line or below the last one.
    void listDoubleClicked();

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override { return 0; }
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex&) const override { return false; }
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void paintEvent(QPaintEvent* event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

protected slots:
    void rowsInserted(const QModelIndex& parent, int start, int end) override;

private:
    int rowCount() const;
    int rowHeight() const;
    int rowAtY(int y) const;
    // Brings the scroll range up to the lines added since the last time and
    // redraws; follows the end if the list was scrolled to it.
    void showNewRows();

    QTimer newRowsTimer_;
    mutable int rowHeight_ = 0;  // 0 until measured on a line; again after a font change
};
