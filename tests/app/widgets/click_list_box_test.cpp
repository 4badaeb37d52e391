#include "app/widgets/click_list_box.h"

#include <QSignalSpy>
#include <QtTest>
#include <vector>

#include "support/qt_test_main.h"

// A page's handler runs on clicked() and shows what the selected row holds;
// whatever the mouse does, once it lets go the handler must have seen the row
// that is selected, or the page shows one item and edits another.
class ClickListBoxTest : public QObject {
    Q_OBJECT
private slots:
    void mouseGestures_data();
    void mouseGestures();
    void keyboardMovesAndProgramSelection();
};

namespace {

QPoint rowCentre(const ClickListBox& list, int row) {
    return list.visualItemRect(list.item(row)).center();
}

}  // namespace

void ClickListBoxTest::mouseGestures_data() {
    QTest::addColumn<int>("startRow");
    QTest::addColumn<int>("button");
    QTest::addColumn<std::vector<int>>("path");  // press row, rows passed, release row
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("clicks");

    QTest::newRow("click") << -1 << int(Qt::LeftButton) << std::vector<int>{2, 2} << 2 << 1;
    QTest::newRow("click on the selected row")
        << 2 << int(Qt::LeftButton) << std::vector<int>{2, 2} << 2 << 1;
    QTest::newRow("drag to another row")
        << 0 << int(Qt::LeftButton) << std::vector<int>{1, 2, 3} << 3 << 1;
    QTest::newRow("drag away and back")
        << 0 << int(Qt::LeftButton) << std::vector<int>{1, 3, 1} << 1 << 1;
    QTest::newRow("right button on another row")
        << 0 << int(Qt::RightButton) << std::vector<int>{3, 3} << 0 << 0;
}

void ClickListBoxTest::mouseGestures() {
    QFETCH(int, startRow);
    QFETCH(int, button);
    QFETCH(std::vector<int>, path);
    QFETCH(int, selected);
    QFETCH(int, clicks);

    ClickListBox list;
    for (int i = 0; i < 6; ++i) list.addItem(QStringLiteral("item %1").arg(i));
    list.resize(160, 200);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.setCurrentRow(startRow);

    std::vector<int> seen;  // the selected row each time the handler ran
    connect(&list, &ClickListBox::clicked, &list, [&] {
        const auto items = list.selectedItems();
        seen.push_back(items.isEmpty() ? -1 : list.row(items.first()));
    });

    QWidget* viewport = list.viewport();
    const auto b = Qt::MouseButton(button);
    QTest::mousePress(viewport, b, {}, rowCentre(list, path.front()));
    for (std::size_t i = 1; i + 1 < path.size(); ++i)
        QTest::mouseMove(viewport, rowCentre(list, path[i]));
    if (path.size() > 1) QTest::mouseMove(viewport, rowCentre(list, path.back()));
    QTest::mouseRelease(viewport, b, {}, rowCentre(list, path.back()));

    QCOMPARE(list.currentRow(), selected);
    QCOMPARE(int(seen.size()), clicks);
    if (!seen.empty()) QCOMPARE(seen.back(), selected);
}

void ClickListBoxTest::keyboardMovesAndProgramSelection() {
    ClickListBox list;
    for (int i = 0; i < 4; ++i) list.addItem(QStringLiteral("item %1").arg(i));
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QSignalSpy clicked(&list, &ClickListBox::clicked);

    list.setCurrentRow(1);  // the program's choice is no user's click
    QCOMPARE(clicked.count(), 0);

    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(list.currentRow(), 2);
    QCOMPARE(clicked.count(), 1);
    QTest::keyClick(&list, Qt::Key_Down);
    QTest::keyClick(&list, Qt::Key_Down);  // already on the last row: no move
    QCOMPARE(list.currentRow(), 3);
    QCOMPARE(clicked.count(), 2);
}

LUMADEX_QTEST_MAIN(ClickListBoxTest);
#include "click_list_box_test.moc"
