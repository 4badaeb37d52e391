/*
 * Tests the Char page of the panel editor. A fixture builds an AppFixture, shows the editor and
 * clicks tab 2, then offers helpers that find the page's character list, segment-kind combo, name
 * edit and segment boxes, read which preview shapes are lit, and collect message dialogs. Tests
 * drive the page only through clicks and keys, then inspect the project's 8- and 14-segment
 * character tables, the session setup's segment kinds, the board's sent bytes and the dialogs the
 * fixture recorded. Segment boxes map to pattern bits by their order and their "tag" property, not
 * by their captions, and several checks rely on that mismatch.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "app/widgets/segment_shapes.h"
#include "core/model/project_file.h"
#include "support/app_fixture.h"
#include "support/find_control.h"
#include "support/keyboard.h"
#include "support/qt_test_main.h"

namespace {

// The Char page of a whole program's panel editor, reached by a click on its
// tab.
struct CharPageFixture {
    // Showing the editor and waiting for exposure must come before any tab click, since the click
    // needs laid-out geometry. The run aborts if the window never appears.
    CharPageFixture() {
        form = app.windows->vfdForm.get();
        form->show();
        if (!QTest::qWaitForWindowExposed(form)) qFatal("panel editor not exposed");
        openTab(2);
    }
    void openTab(int index) {
        // The click lands on the centre of the tab's rectangle, so the page switch goes through
        // the tab bar as a user's click would.
        QTabBar* tabs = control<QTabWidget>(form, "VFDConPage")->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    }
    QListWidget* list() { return control<QListWidget>(form, "CharListBox"); }
    QComboBox* segNum() { return control<QComboBox>(form, "CharSegNumBox"); }
    QLineEdit* edit() { return control<QLineEdit>(form, "InCharEdit"); }
    QCheckBox* box(const char* name) { return control<QCheckBox>(form, name); }
    // A click on a box's indicator, where a user ticks it.
    void tick(const char* name) {
        QCheckBox* b = box(name);
        // Clicks at x 8, vertically centred, where the indicator sits, so the box toggles and its
        // handler runs as for a user.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    }
    void press(const char* button) {
        QTest::mouseClick(control<QPushButton>(form, QString::fromLatin1(button)), Qt::LeftButton);
    }
    void type(const QString& text) {
        // The edit is cleared first because keyClicks appends. Typing key by key lets the edit's
        // length limit cut the text.
        edit()->clear();
        QTest::keyClicks(edit(), text);
    }
    // The names of the lit shapes of the preview, without "ShapeC".
    QStringList lit() {
        // Keeps only preview shapes named ShapeC..., strips that six-character prefix, and sorts
        // the result so comparisons do not depend on child order.
        QStringList out;
        for (SegmentShape* s : form->findChildren<SegmentShape*>())
            if (s->objectName().startsWith("ShapeC") && s->property("lit").toBool())
                out << s->objectName().mid(6);
        out.sort();
        return out;
    }
    // The segment boxes that are checked, by their captions.
    QStringList checked() {
        QStringList out;
        // Every check box in SegA's parent group counts. Captions are returned rather than object
        // names, because the two differ for several bits.
        for (QCheckBox* b : box("SegA")->parentWidget()->findChildren<QCheckBox*>())
            if (b->isChecked()) out << b->text();
        out.sort();
        return out;
    }
    QStringList messages() { return app.dialogs.texts("message"); }

    // app is a member, so it is constructed before the constructor body, which takes form from it.
    AppFixture app;
    TVFDForm* form;
};

}  // namespace

class CharPageTest : public QObject {
    Q_OBJECT
private slots:
    void controlsAndCaptions();
    void selectingAndTogglingSegments();
    void switchingTheTable();
    void addRenameClearAndDelete();
    void followsTheFontPageAndAProjectLoad();
    void undoShowsThePatternInItsOwnTable();
};

void CharPageTest::controlsAndCaptions() {
    CharPageFixture f;
    QCOMPARE(f.segNum()->count(), 2);
    QCOMPARE(f.segNum()->itemText(0), QStringLiteral("8 Seg"));
    QCOMPARE(f.segNum()->itemText(1), QStringLiteral("14 seg"));
    // The combo offers "8 Seg" and "14 seg", and the 14-segment kind is current when the page
    // opens.
    QCOMPARE(f.segNum()->currentIndex(), 1);
    QCOMPARE(nameBoxLimit(f.edit()), 20);

    const char* names[] = {"SegA", "SegB", "SegC", "SegD", "SegE", "SegF", "SegG",
                           "SegH", "SegJ", "SegK", "SegM", "SegN", "SegP", "SegR"};
    // Captions follow bit order. Bit 8 (SegJ) reads M, bit 10 (SegM) reads P and bit 12 (SegP)
    // reads K, so box name and caption disagree for several bits, while the tag always equals the
    // bit.
    const char* captions = "ABCDEFGHMJPNKR";
    for (int bit = 0; bit < 14; ++bit) {
        QCheckBox* b = f.box(names[bit]);
        QCOMPARE(b->text(), QString(QLatin1Char(captions[bit])));
        QCOMPARE(b->property("tag").toInt(), bit);
        QCOMPARE(qobject_cast<QGroupBox*>(b->parentWidget())->title(),
                 QStringLiteral("Segment Define"));
    }
    QStringList shapes;
    for (SegmentShape* s : f.form->findChildren<SegmentShape*>())
        if (s->objectName().startsWith("ShapeC")) shapes << s->objectName();
    // There are more preview shapes (26) than bits (14) because one segment can be drawn by
    // several shapes, such as H1 to H4.
    QCOMPARE(shapes.size(), 26);
    for (const char* s : {"ShapeCA", "ShapeCM", "ShapeCH1", "ShapeCH4", "ShapeCR4", "ShapeCK2"})
        QVERIFY(shapes.contains(QString::fromLatin1(s)));

    struct Button {
        const char* name;
        const char* caption;
    };
    for (const Button b : {Button{"AddCharBtn", "Add Char"}, Button{"ClearCharBtn", "Clear Char"},
                           Button{"Button6", "Change Name"}, Button{"Button7", "Delete Char"}})
        QCOMPARE(control<QPushButton>(f.form, b.name)->text(), QString::fromLatin1(b.caption));

    struct Buddy {
        const char* caption;
        QWidget* control;
    };
    const QList<QLabel*> labels = f.form->findChildren<QLabel*>();
    for (const Buddy b : {Buddy{"Char Type define", f.segNum()}, Buddy{"Character List", f.list()},
                          Buddy{"Input Char", f.edit()}}) {
        // A caption passes only if some label has both that text and the expected control as its
        // buddy.
        bool found = false;
        for (QLabel* l : labels)
            found = found || (l->text() == b.caption && l->buddy() == b.control);
        QVERIFY2(found, b.caption);
    }
}

void CharPageTest::selectingAndTogglingSegments() {
    CharPageFixture f;
    // Entering the page lists the 14-segment table and selects its blank.
    QCOMPARE(f.list()->count(), 49);
    QCOMPARE(f.list()->currentRow(), 0);
    QVERIFY(f.lit().isEmpty());

    clickItem(f.list(), 1);  // SEG_CHAR_A = 0x0177: A B C E F G M
    QCOMPARE(f.checked(), (QStringList{"A", "B", "C", "E", "F", "G", "M"}));
    QCOMPARE(f.lit(), (QStringList{"A", "B", "C", "E", "F", "G", "M"}));

    // Ticking D sets bit 3: 0x0177 | 0x0008 = 0x017F. The change is written into char14Table[1] at
    // once.
    f.tick("SegD");
    QCOMPARE(f.app.context.project().char14Table[1].pattern(), 0x017F);
    QVERIFY(f.lit().contains("D"));
    // Bit 12 gives 0x017F | 0x1000 = 0x117F and lights both K shapes.
    f.tick("SegP");  // caption K, bit 12
    QCOMPARE(f.app.context.project().char14Table[1].pattern(), 0x117F);
    QVERIFY(f.lit().contains("K1") && f.lit().contains("K4"));
    // Bit 8 was already set in 0x0177, so this tick clears it: 0x117F & ~0x0100 = 0x107F, and the
    // M shape goes dark.
    f.tick("SegJ");  // caption M, bit 8
    QCOMPARE(f.app.context.project().char14Table[1].pattern(), 0x107F);
    QVERIFY(!f.lit().contains("M"));

    // Another pattern sets the boxes without storing anything.
    clickItem(f.list(), 36);  // SEG_DIGIT_1 = 0x0006
    // 0x0006 holds bits 1 and 2, whose captions are B and C.
    QCOMPARE(f.checked(), (QStringList{"B", "C"}));
    QCOMPARE(f.app.context.project().char14Table[1].pattern(), 0x107F);
    QVERIFY(f.messages().isEmpty());
    // Only selecting a pattern produces no dialog and sends nothing to the board.
    QVERIFY(f.app.board.bytes.empty());
}

void CharPageTest::switchingTheTable() {
    CharPageFixture f;
    QListWidget* modes = control<QListWidget>(f.form, "ModeListBox");
    // Selecting a mode row first makes it observable that the table switch refills the mode list
    // and drops that selection.
    modes->setCurrentRow(2);
    clickItem(f.list(), 24);

    f.segNum()->setFocus();
    // Key_Up moves the combo from index 1 to index 0, which stores the kind 8 in the session
    // setup.
    QTest::keyClick(f.segNum(), Qt::Key_Up);  // "8 Seg"
    QCOMPARE(f.form->session().setup().charSegmentKind(), 8);
    // The 8-segment table has 38 entries, and the selection resets to its first row.
    QCOMPARE(f.list()->count(), 38);
    QCOMPARE(f.list()->currentRow(), 0);
    // The whole page refresh ran: the mode list was refilled without a
    // selection, and nothing was sent.
    QVERIFY(modes->selectedItems().isEmpty());
    QVERIFY(f.app.board.bytes.empty());

    // 0xB6 has bits 1, 2, 4, 5 and 7. Bits 1 to 5 light B, C, E and F, and bit 7 (H on an
    // 8-segment panel) lights all eight diagonal shapes H1 to H4 and N1 to N4.
    clickItem(f.list(), 24);  // SEG_CHAR_N = 0xB6: B C E F and the diagonal H N
    QCOMPARE(f.lit(),
             (QStringList{"B", "C", "E", "F", "H1", "H2", "H3", "H4", "N1", "N2", "N3", "N4"}));
    // 0x5B has bit 6 (G), which on an 8-segment panel lights the M shape as well as G.
    clickItem(f.list(), 28);  // SEG_DIGIT_2 = 0x5B: G lights the whole middle bar
    QVERIFY(f.lit().contains("G") && f.lit().contains("M"));

    // Going back to 14 segments rebuilds the list with all 49 entries and reselects the blank in
    // row 0.
    QTest::keyClick(f.segNum(), Qt::Key_Down);  // "14 seg"
    QCOMPARE(f.list()->count(), 49);
    QCOMPARE(f.list()->item(0)->text(), QStringLiteral("SEG_CHAR_"));
    QCOMPARE(f.list()->currentRow(), 0);
    QCOMPARE(f.form->session().setup().charSegmentKind(), 14);
}

void CharPageTest::addRenameClearAndDelete() {
    CharPageFixture f;
    const auto& project = f.app.context.project();
    f.edit()->clear();
    f.press("AddCharBtn");
    // An empty name is refused with a message before anything is added.
    QCOMPARE(f.messages(), QStringList{"Please input new Char Name!"});

    f.type("SEG_CHAR_PLUS_SIGN_AND_MORE");
    // The edit keeps only the first 20 characters, so "SEG_CHAR_PLUS_SIGN_A" is the full 20.
    QCOMPARE(f.edit()->text(), QStringLiteral("SEG_CHAR_PLUS_SIGN_A"));
    f.press("AddCharBtn");
    QCOMPARE(f.list()->count(), 50);
    QCOMPARE(f.list()->currentRow(), 49);
    // The added entry becomes row 49, is selected, and is stored with number 150.
    QCOMPARE(project.char14Table[49].number, 150);

    // Change Name asks; No keeps the name.
    f.type("SEG_PLUS");
    // Queued answers for the yes/no dialog are used in order: the first rename gets No, the second
    // gets Yes.
    f.app.dialogs.yesNo = {false, true};
    f.press("Button6");
    QCOMPARE(f.list()->item(49)->text(), QStringLiteral("SEG_CHAR_PLUS_SIGN_A"));
    f.press("Button6");
    QCOMPARE(f.list()->item(49)->text(), QStringLiteral("SEG_PLUS"));
    QCOMPARE(f.list()->currentRow(), 49);
    QCOMPARE(f.app.dialogs.texts("question"),
             (QStringList{"Do you want to change name of the Char?",
                          "Do you want to change name of the Char?"}));

    clickItem(f.list(), 2);  // SEG_CHAR_B
    f.press("ClearCharBtn");
    // Clear zeros the selected pattern in the table and unchecks every box.
    QCOMPARE(project.char14Table[2].pattern(), 0);
    QVERIFY(f.checked().isEmpty());

    f.press("Button7");
    // Built-in entries cannot be deleted. The expected text keeps its double space.
    QCOMPARE(f.messages().last(),
             QStringLiteral("'SEG_CHAR_B'  is basic font sets, can not be deleted"));

    // A new pattern used by a message cannot go; SEG_SPACE can, and the
    // message's reference follows the pattern after it.
    f.app.arrange([](lumadex::Project& p) { p.textTable[0].cells[8] = 149; });  // SEG_PLUS
    // A pattern referenced from textTable[0] is refused. SEG_SPACE, with no reference, can be
    // deleted.
    clickItem(f.list(), 49);
    f.press("Button7");
    QCOMPARE(f.messages().last(),
             QStringLiteral("'SEG_PLUS'  has been used in Text Message, can not be deleted"));
    clickItem(f.list(), 48);  // SEG_SPACE
    f.press("Button7");
    QCOMPARE(f.list()->count(), 49);
    // After row 48 is deleted, SEG_PLUS moves up to row 48, the selection goes to the row before
    // the deleted one, and the text cell drops from 149 to 148 so it still names SEG_PLUS.
    QCOMPARE(f.list()->currentRow(), 47);
    QCOMPARE(f.list()->item(48)->text(), QStringLiteral("SEG_PLUS"));
    QCOMPARE(project.textTable[0].cells[8], 148);

    // Without a selection.
    f.list()->clearSelection();
    // With no selection, each of the three buttons only shows a message. The last three messages
    // are compared in button order.
    f.press("ClearCharBtn");
    f.press("Button7");
    f.press("Button6");
    QCOMPARE(f.messages().mid(f.messages().size() - 3),
             (QStringList{"Please select Char to be clear", "Please select Char to be delete",
                          "Please select Char from Character List "}));
}

void CharPageTest::followsTheFontPageAndAProjectLoad() {
    CharPageFixture f;
    f.openTab(0);
    // The Font page's 8/14 box sets the kinds and tells the pages.
    f.form->session().setup().setCharSegmentKind(8);
    f.form->session().setup().setTextSegmentKind(8);
    // The kinds are set directly and segmentKindsChanged is called, as the Font page's box would
    // do, so both the Char and the Text page switch to the 38-entry table.
    f.form->segmentKindsChanged();
    QCOMPARE(f.segNum()->currentIndex(), 0);
    auto* textChars = control<QListWidget>(f.form, "TxtCharListBox");
    QCOMPARE(control<QComboBox>(f.form, "TxtCharSelBox")->currentIndex(), 0);
    QCOMPARE(textChars->count(), 38);
    f.openTab(2);
    QCOMPARE(f.list()->count(), 38);

    // A load follows segmentSize.
    QTemporaryDir dir;
    struct Case {
        int segmentSize;
        int charIndex;
        int textIndex;
    };
    // Each case saves a project with the given segmentSize and loads it through the main window's
    // Load button. The file name is taken from the queue of the fixture's dialogs.
    for (const Case c : {Case{14, 1, 1}, Case{8, 0, 0}}) {
        const QString path = dir.filePath(QStringLiteral("p%1.vfd").arg(c.segmentSize));
        lumadex::Project p;
        p.header.segmentSize = static_cast<std::uint8_t>(c.segmentSize);
        // Naming entry 5 of the 8-segment table shows that an 8-segment load also fills the Text
        // page's list from the loaded table.
        p.char8Table[5].setName("LOADED8");
        QVERIFY(lumadex::saveProjectFile(path.toStdString(), p));
        f.app.dialogs.fileNames.push_back(path);
        QTest::mouseClick(control<QPushButton>(f.app.windows->mainForm.get(), "MainLoadBtn"),
                          Qt::LeftButton);
        QCOMPARE(f.segNum()->currentIndex(), c.charIndex);
        QCOMPARE(f.form->session().setup().charSegmentKind(), c.charIndex == 0 ? 8 : 14);
        QCOMPARE(control<QComboBox>(f.form, "TxtCharSelBox")->currentIndex(), c.textIndex);
        QCOMPARE(f.form->session().setup().textSegmentKind(), c.textIndex == 0 ? 8 : 14);
        QCOMPARE(textChars->count(), c.textIndex == 0 ? 38 : 49);
        if (c.textIndex == 0) QCOMPARE(textChars->item(5)->text(), QStringLiteral("LOADED8"));
    }
    QVERIFY(f.messages().isEmpty());

    // A segment size neither page has is not loaded: both stay at 8.
    const QString path = dir.filePath(QStringLiteral("p10.vfd"));
    lumadex::Project p;
    p.header.segmentSize = 10;
    QVERIFY(lumadex::saveProjectFile(path.toStdString(), p));
    f.app.dialogs.fileNames.push_back(path);
    QTest::mouseClick(control<QPushButton>(f.app.windows->mainForm.get(), "MainLoadBtn"),
                      Qt::LeftButton);
    // A segmentSize of 10 produces exactly one message, and both combos and the text list stay at
    // their 8-segment state.
    QCOMPARE(f.messages().size(), 1);
    QVERIFY(f.messages().front().endsWith(
        QStringLiteral("segmentSize 10 is not allowed (allowed: 8 or 14)")));
    QCOMPARE(f.segNum()->currentIndex(), 0);
    QCOMPARE(control<QComboBox>(f.form, "TxtCharSelBox")->currentIndex(), 0);
    QCOMPARE(textChars->count(), 38);
}

void CharPageTest::undoShowsThePatternInItsOwnTable() {
    CharPageFixture f;
    f.segNum()->setFocus();
    QTest::keyClick(f.segNum(), Qt::Key_Up);  // "8 Seg"
    clickItem(f.list(), 2);
    f.tick("SegA");
    // Remembers the pattern after the tick, so it can be checked that undo restored a different
    // value.
    const std::uint16_t changed = f.app.context.project().char8Table[2].pattern();
    QTest::keyClick(f.segNum(), Qt::Key_Down);  // "14 seg"
    QCOMPARE(f.list()->count(), 49);

    // The step was about pattern 2 of the 8-segment table: the page turns to
    // that table and selects it, with its boxes.
    pressUndo(f.form);
    // Undo turns the page back to the 8-segment table and reselects row 2, although the 14-segment
    // table was on screen.
    QCOMPARE(f.segNum()->currentIndex(), 0);
    QCOMPARE(f.form->session().setup().charSegmentKind(), 8);
    QCOMPARE(f.list()->count(), 38);
    QCOMPARE(f.list()->currentRow(), 2);
    QVERIFY(f.app.context.project().char8Table[2].pattern() != changed);
    // Bit 0 is A, so the box must match the restored pattern's bit 0.
    QCOMPARE(f.checked().contains("A"), (f.app.context.project().char8Table[2].pattern() & 1) != 0);
}

LUMADEX_QTEST_MAIN(CharPageTest);
#include "char_page_test.moc"
