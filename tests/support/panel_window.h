// The panel editor of a whole program shown on the offscreen platform, with
// helpers that work its controls as a user does: mouse clicks on cells, list
// items, tabs and buttons, and keys typed into the focused widget.
#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include "app/panel/vfd_form.h"
#include "app/widgets/ram_bit_cell.h"
#include "support/app_fixture.h"
#include "support/find_control.h"

namespace panel_window {

using ::clickItem;
using ::control;
using ::items;
using ::selectedRow;
using ::textColour;

// The label whose buddy the control is; null when none.
inline QLabel* buddyLabel(QWidget* control) {
    for (QLabel* label : control->window()->findChildren<QLabel*>())
        if (label->buddy() == control) return label;
    return nullptr;
}

struct PanelWindow {
    PanelWindow() {
        form = app.windows->vfdForm.get();
        form->show();
        if (!QTest::qWaitForWindowExposed(form)) qFatal("panel editor not exposed");
    }

    template <class T>
    T* get(const char* name) {
        return control<T>(form, QString::fromLatin1(name));
    }
    QTabWidget* pages() { return get<QTabWidget>("VFDConPage"); }
    void openTab(int index) {
        QTabBar* tabs = pages()->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    }
    void press(const char* button) { QTest::mouseClick(get<QPushButton>(button), Qt::LeftButton); }
    // Cell k of the grid (0..511), clicked in its middle.
    RamBitCell* cell(int k) {
        return control<RamBitCell>(
            form, QStringLiteral("CheckBox%1").arg(k + 1, 3, 10, QLatin1Char('0')));
    }
    void clickCell(int k) {
        RamBitCell* c = cell(k);
        QTest::mouseClick(qobject_cast<QWidget*>(c->parent()), Qt::LeftButton, {},
                          c->rect().center());
    }
    // Clicks into the edit, selects what it holds and types the text.
    void type(const char* edit, const QString& text) {
        auto* e = get<QLineEdit>(edit);
        QTest::mouseClick(e, Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QTest::keyClicks(QApplication::focusWidget(), text);
    }
    // Gives a drop-down list the focus, as Tab would, and sends one key.
    void keyToCombo(const char* combo, Qt::Key key) {
        auto* c = get<QComboBox>(combo);
        c->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), key);
    }
    QStringList messages() const { return app.dialogs.texts("message"); }

    AppFixture app;
    TVFDForm* form;
};

}  // namespace panel_window
