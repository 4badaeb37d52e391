// The program's keys as a keyboard sends them: Esc closes a tool window,
// Enter in a name box adds, Tab walks the controls in the order of the
// layout, Ctrl+S saves and Ctrl+O loads.
#include "support/keyboard.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "app/main/check_form.h"
#include "app/main/history_form.h"
#include "app/panel/pages/panel_page.h"
#include "app/panel/panel_view_form.h"
#include "app/panel/vfd_form.h"
#include "core/model/project_file.h"
#include "support/app_fixture.h"
#include "support/find_control.h"
#include "support/qt_test_main.h"

namespace {

void activate(QWidget* window) {
    window->show();
    QApplication::setActiveWindow(window);
    if (!QTest::qWaitForWindowActive(window))
        qFatal("%s did not become active", qPrintable(window->objectName()));
}

// The control a key goes to now, as the window knows it: an editable drop
// down list's inner edit counts as the list, a tab bar as its pages.
QString focusedName() {
    QWidget* w = QApplication::focusWidget();
    if (!w) return QStringLiteral("(none)");
    if (qobject_cast<QComboBox*>(w->parentWidget()) || qobject_cast<QTabWidget*>(w->parentWidget()))
        w = w->parentWidget();
    return w->objectName();
}

// Tab pressed from `first` on, the controls it reaches, `count` of them.
QStringList tabWalk(QWidget* first, int count) {
    first->setFocus(Qt::TabFocusReason);
    QStringList walked{focusedName()};
    while (walked.size() < count) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << focusedName();
    }
    return walked;
}

QByteArray designBytes(const lumadex::Project& p) {
    return QByteArray(reinterpret_cast<const char*>(&p), sizeof p);
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void escClosesEveryToolWindow();
    void enterInANameBoxAdds();
    void tabFollowsTheLayout();
    void ctrlSAsksForANameOnlyOnceAndCtrlOLoads();
};

void KeyboardTest::escClosesEveryToolWindow() {
    AppFixture app;
    TMainForm* main = app.windows->mainForm.get();
    activate(main);
    // The panel view is made when first opened; it starts closed here, as
    // the others do.
    QWidget* view = app.windows->vfdForm->openPanelView();
    view->close();
    QWidget* tools[] = {app.windows->vfdForm.get(),   app.windows->vfdKeyForm.get(),
                        app.windows->irKeyForm.get(), main->checkForm(),
                        main->historyForm(),          view};
    for (QWidget* tool : tools) {
        activate(tool);
        pressChord(tool, Qt::Key_Escape, Qt::NoModifier);
        QVERIFY2(!tool->isVisible(), qPrintable(tool->objectName()));
    }
    // The main window is no tool window: Esc leaves it, and the program, be.
    pressChord(main, Qt::Key_Escape, Qt::NoModifier);
    QVERIFY(main->isVisible());
}

void KeyboardTest::enterInANameBoxAdds() {
    struct Case {
        const char* edit;
        const char* name;
        std::function<QWidget*(AppFixture&)> open;
    };
    auto panelPage = [](TVFDForm::Page page) {
        return [page](AppFixture& app) -> QWidget* {
            return app.windows->vfdForm->openPage(page)->window();
        };
    };
    const Case cases[] = {
        {"InputFontEdit", "SEG_ZQX", panelPage(TVFDForm::kFontPage)},
        {"InIconNameEdit", "ZQXICON", panelPage(TVFDForm::kIconPage)},
        {"InCharEdit", "Zq", panelPage(TVFDForm::kCharPage)},
        {"InTxtEdit", "zqxtext", panelPage(TVFDForm::kTextPage)},
        {"InVKeyEdit", "KEY_ZQX",
         [](AppFixture& app) -> QWidget* { return app.windows->vfdKeyForm.get(); }},
        {"InVKeyEdit", "IR_ZQX",
         [](AppFixture& app) -> QWidget* { return app.windows->irKeyForm.get(); }},
    };
    for (const Case& c : cases) {
        AppFixture app;
        QWidget* window = c.open(app);
        activate(window);
        QLineEdit* edit = nullptr;
        for (QLineEdit* e : window->findChildren<QLineEdit*>(QString::fromLatin1(c.edit)))
            if (e->isVisible()) edit = e;
        QVERIFY2(edit, c.edit);
        QVERIFY(!designBytes(app.context.project()).contains(c.name));
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.name));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // One step, an Add, and the name is in the design.
        const lumadex::DesignHistory& history = app.context.document.history();
        QCOMPARE(history.count(), 1);
        QVERIFY2(QString::fromStdString(history.label(0)).startsWith(QStringLiteral("Add")),
                 history.label(0).c_str());
        QVERIFY2(designBytes(app.context.project()).contains(c.name), c.name);
        QVERIFY(app.dialogs.shown.empty());
    }
}

void KeyboardTest::tabFollowsTheLayout() {
    AppFixture app;
    // A step to take back, so that each window's Undo takes part.
    app.arrange([](lumadex::Project& p) { p.iconTable[0].setName("TAB"); });
    struct Case {
        std::function<QWidget*(AppFixture&)> first;
        QStringList order;
    };
    const Case cases[] = {
        {[](AppFixture& a) -> QWidget* {
             return control<QWidget>(a.windows->mainForm.get(), "PortBox");
         },
         {"PortBox", "VFDBtn", "Button1", "Button4", "MainSaveBtn", "MainLoadBtn", "MainRecentBtn",
          "MainMakeBtn", "Button2", "Button3", "MainCheckBtn", "MainViewBtn", "ListBox1",
          "MainHistoryBtn", "PortBox"}},
        {[](AppFixture& a) -> QWidget* {
             return control<QWidget>(a.windows->vfdForm.get(), "DriverBox");
         },
         {"DriverBox", "ModeListBox", "VFDModeEdit", "UndoBtn", "Button4", "Button9", "Button10",
          "VFDConPage", "FontListBox"}},
        {[](AppFixture& a) -> QWidget* {
             return control<QWidget>(a.windows->vfdForm->openPage(TVFDForm::kTextPage),
                                     "TextListBox");
         },
         {"TextListBox", "InTxtEdit", "TxtAddBtn", "DelTxBtn", "ChanNamrBtn", "Button3",
          "TxtClrAllBtn", "ShowCrossBtn", "TxtArrayListBox", "TxtDispList", "TxtCharSelBox",
          "TxtCharListBox", "TxtUpdBtn", "TxtClrCharBtn", "TurnOnBtn", "TxtShowCharBtn"}},
        {[](AppFixture& a) -> QWidget* {
             return control<QWidget>(a.windows->vfdKeyForm.get(), "InKeyValEdit");
         },
         {"InKeyValEdit", "VFDICBox",   "Led1Box",     "Led2Box",       "Led3Box",
          "Led4Box",      "LedBox5",    "KeyTypeBox",  "VFDKeyDefList", "InVKeyEdit",
          "VFDKeyList",   "VKeyAssBtn", "VKeyClrtBtn", "VKAddBtn",      "VFDChange",
          "VMakeBtn",     "Button1",    "VKeyClsBtn",  "UndoBtn",       "InKeyValEdit"}},
        {[](AppFixture& a) -> QWidget* {
             return control<QWidget>(a.windows->irKeyForm.get(), "InKeyCusEdit");
         },
         {"InKeyCusEdit", "InKeySubCusEdit", "InKeyDataEdit", "KeyTypeBox", "IRKeyDefList",
          "InVKeyEdit", "IRKeyList", "IRAssignBtn", "IRClrBtn", "IRAddBtn", "IRChangeName",
          "IRMakeFileBtn", "Button1", "BitBtn4", "UndoBtn", "InKeyCusEdit"}},
    };
    for (const Case& c : cases) {
        QWidget* first = c.first(app);
        activate(first->window());
        QCOMPARE(tabWalk(first, int(c.order.size())), c.order);
    }
}

void KeyboardTest::ctrlSAsksForANameOnlyOnceAndCtrlOLoads() {
    QTemporaryDir dir;
    const QString file = dir.filePath("panel.vfd");
    AppFixture app;
    TMainForm* main = app.windows->mainForm.get();
    activate(main);
    app.arrange([](lumadex::Project& p) { p.iconTable[0].setName("FIRST"); });

    // No file yet: Ctrl+S asks for a name, as "Save to File" does.
    app.dialogs.fileNames.push_back(file);
    pressChord(main, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(app.dialogs.texts("save").size(), 1);
    QVERIFY(!main->designChanged());
    // From then on, into that file without a word, from any window.
    app.arrange([](lumadex::Project& p) { p.iconTable[0].setName("SECOND"); });
    TVFDForm* panel = app.windows->vfdForm.get();
    activate(panel);
    pressChord(panel, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(app.dialogs.shown.size(), size_t(1));
    QVERIFY(!main->designChanged());
    lumadex::Project saved;
    QVERIFY(lumadex::loadProjectFile(file.toStdString(), saved));
    QCOMPARE(saved.iconTable[0].nameText(), std::string("SECOND"));

    // Ctrl+O: the load dialog, starting in the design's folder.
    const QString other = dir.filePath("other.vfd");
    lumadex::Project otherDesign;
    otherDesign.iconTable[0].setName("OTHER");
    QVERIFY(lumadex::saveProjectFile(other.toStdString(), otherDesign));
    app.dialogs.fileNames.push_back(other);
    pressChord(main, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(app.dialogs.shown.back().kind, QStringLiteral("open"));
    QCOMPARE(app.dialogs.shown.back().folder, dir.path());
    QCOMPARE(app.context.project().iconTable[0].nameText(), std::string("OTHER"));
}

LUMADEX_QTEST_MAIN(KeyboardTest);
#include "keyboard_test.moc"
