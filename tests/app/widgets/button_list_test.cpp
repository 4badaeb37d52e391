/*
 * Checks that buildButtons makes one QPushButton per table row under the given parent, keeping
 * each row's object name, text and geometry as written. It also checks that each button's click
 * calls that row's member function on a receiver that is not the parent. The clicks are then
 * played in a mixed order to show that each button reaches only its own handler.
 */
#include "app/widgets/button_list.h"

#include <QtTest>

#include "support/qt_test_main.h"

namespace {

// A receiver that is not the buttons' parent, as a page's editor handlers are.
class Counter : public QObject {
public:
    void firstClick() { calls << "first"; }
    void secondClick() { calls << "second"; }
    QStringList calls;
};

}  // namespace

class ButtonListTest : public QObject {
    Q_OBJECT
private slots:
    void buttonsFromATable();
};

void ButtonListTest::buttonsFromATable() {
    QWidget parent;
    Counter counter;
    const auto made =
        buildButtons<Counter>(&parent, &counter,
                              {
                                  {"FirstBtn", "Turn  On ", {10, 20, 76, 25}, &Counter::firstClick},
                                  {"SecondBtn", "\xB5s", {10, 50, 145, 21}, &Counter::secondClick},
                              });
    QCOMPARE(made.size(), size_t(2));
    QCOMPARE(parent.findChildren<QPushButton*>().size(), 2);
    QCOMPARE(made[0]->objectName(), QStringLiteral("FirstBtn"));
    QCOMPARE(made[0]->text(), QStringLiteral("Turn  On "));  // blanks kept
    QCOMPARE(made[0]->geometry(), QRect(10, 20, 76, 25));
    // The label's bytes are read as Latin-1, so the byte 0xB5 becomes the one character with code
    // 0xB5, followed by 's'.
    QCOMPARE(made[1]->text(), QString(QChar(0xB5)) + QLatin1Char('s'));  // Latin-1
    QCOMPARE(made[1]->geometry(), QRect(10, 50, 145, 21));
    QCOMPARE(made[1]->parentWidget(), &parent);

    parent.show();
    // Clicking second, first, then second again shows that each button calls only its own row's
    // handler, and that a button fires on every click, not just the first.
    QTest::mouseClick(made[1], Qt::LeftButton);
    QTest::mouseClick(made[0], Qt::LeftButton);
    QTest::mouseClick(made[1], Qt::LeftButton);
    QCOMPARE(counter.calls, (QStringList{"second", "first", "second"}));
}

LUMADEX_QTEST_MAIN(ButtonListTest);
#include "button_list_test.moc"
