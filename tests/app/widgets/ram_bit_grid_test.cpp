/*
 * Tests RamBitGrid, one painted widget standing for 512 cells. cellAt maps a point to a cell
 * index, or to -1 off every cell. cellClicked fires for a finished click or for Space on the
 * focused cell. cellChecked and setCellEnabled read and set each cell's state. The interactive
 * tests show the grid and wait for exposure before sending any events.
 */
#include "app/widgets/ram_bit_grid.h"

#include <QLabel>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

#include "app/widgets/ram_bit_cell.h"
#include "support/qt_test_main.h"

// The painted grid must behave like 512 check boxes: each cell is hit where
// it is drawn, a click needs press and release on the same enabled cell, the
// keyboard reaches every cell, and the tooltip is the cell's bit mask.
class RamBitGridTest : public QObject {
    Q_OBJECT
private slots:
    void everyCellIsHitWhereItLies();
    void clickNeedsPressAndReleaseOnOneEnabledCell();
    void keyboardMovesAndClicks();
    void tooltipShowsTheMask();
};

void RamBitGridTest::everyCellIsHitWhereItLies() {
    RamBitGrid grid;
    // The corners are checked as well as the centre, so the hit area matches each cell's rect
    // exactly, down to its bottom-right pixel.
    for (int k = 0; k < 512; ++k) {
        const QRect r = grid.cell(k)->rect();
        QVERIFY(grid.rect().contains(r));
        QCOMPARE(grid.cellAt(r.center()), k);
        QCOMPARE(grid.cellAt(r.topLeft()), k);
        QCOMPARE(grid.cellAt(r.bottomRight()), k);
    }
    // Labels and the gap between the halves are no cells.
    QCOMPARE(grid.cellAt(grid.label(0)->geometry().center()), -1);
    QCOMPARE(grid.cellAt(grid.label(1)->geometry().center()), -1);
    // Cells 7 and 8 lie on either side of the gap between the halves, so the first pixel right of
    // cell 7 must hit no cell.
    const QRect left = grid.cell(7)->rect(), right = grid.cell(8)->rect();
    QVERIFY(left.right() + 1 < right.left());
    QCOMPARE(grid.cellAt(QPoint(left.right() + 1, left.center().y())), -1);
    QCOMPARE(grid.cellAt(QPoint(5, 2)), -1);
}

void RamBitGridTest::clickNeedsPressAndReleaseOnOneEnabledCell() {
    RamBitGrid grid;
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QSignalSpy clicks(&grid, &RamBitGrid::cellClicked);

    QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.cell(20)->rect().center());
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(clicks[0][0].toInt(), 20);
    QVERIFY(grid.cellChecked(20));

    // A press and release on different cells, a right click, and a left click on disabled cell 23
    // must all emit nothing, so the count stays at the one click from cell 20.
    QTest::mousePress(&grid, Qt::LeftButton, {}, grid.cell(21)->rect().center());
    QTest::mouseRelease(&grid, Qt::LeftButton, {}, grid.cell(22)->rect().center());
    QTest::mouseClick(&grid, Qt::RightButton, {}, grid.cell(21)->rect().center());
    grid.setCellEnabled(23, false);
    QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.cell(23)->rect().center());
    QCOMPARE(clicks.size(), 1);
    QVERIFY(!grid.cellChecked(21));
    QVERIFY(!grid.cellChecked(22));
    QVERIFY(!grid.cellChecked(23));
}

void RamBitGridTest::keyboardMovesAndClicks() {
    RamBitGrid grid;
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.setFocus();
    QSignalSpy clicks(&grid, &RamBitGrid::cellClicked);
    QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.cell(15)->rect().center());
    // The click leaves focus on cell 15, which ends its row, so Right stays put. Down then goes to
    // 31 and Left to 30, which means rows of 16 cells.
    QTest::keyClick(&grid, Qt::Key_Right);  // the row ends at cell 15
    QTest::keyClick(&grid, Qt::Key_Down);
    QTest::keyClick(&grid, Qt::Key_Left);
    QCOMPARE(grid.focusCell(), 30);
    QTest::keyClick(&grid, Qt::Key_Space);
    QCOMPARE(clicks.size(), 2);
    QCOMPARE(clicks[1][0].toInt(), 30);
    QVERIFY(grid.cellChecked(30));
    grid.setCellEnabled(30, false);
    QTest::keyClick(&grid, Qt::Key_Space);
    QCOMPARE(clicks.size(), 2);
}

void RamBitGridTest::tooltipShowsTheMask() {
    RamBitGrid grid;
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    for (const int k : {0, 13, 511}) {
        const QPoint p = grid.cell(k)->rect().center();
        // The ToolTip help event is sent straight to the grid, and the text shown must be the
        // hovered cell's own tooltip.
        QHelpEvent help(QEvent::ToolTip, p, grid.mapToGlobal(p));
        QApplication::sendEvent(&grid, &help);
        QCOMPARE(QToolTip::text(), grid.cell(k)->toolTip());
    }
    QCOMPARE(grid.cell(13)->toolTip(), QStringLiteral("04"));
}

LUMADEX_QTEST_MAIN(RamBitGridTest);
#include "ram_bit_grid_test.moc"
