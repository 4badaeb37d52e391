/*
 * Tests the Font page of the panel editor through FontWindow, a PanelWindow that adds lookups for
 * the digit list, segment list, RAM bit edit, define boxes and preview shapes. Each test drives
 * the page with clicks, typed text and combo keys, then checks the project's digit table, the
 * header's segment size and digit count, the session setup's segment kinds, the bytes and pauses
 * the board recorded, and the RAM grid cells. Segment lines read "address,mask  (caption)" or
 * "Empty  (caption)". cellOf turns an address and a one-bit mask into a grid cell index.
 */
#include "app/panel/pages/font_page.h"

#include <QGroupBox>

#include "app/widgets/digit_figure.h"
#include "core/model/project.h"
#include "support/panel_window.h"
#include "support/qt_test_main.h"

using lumadex::test::command;
using lumadex::test::concat;
using namespace panel_window;

namespace {

// The grid cell of a RAM bit.
int cellOf(int address, int mask) {
    // Counts columns from mask 0x80 at column 0, so the mask must be one of 0x80 down to 0x01.
    // Example: mask 0x08 is column 4, so address 0x20 maps to cell 0x20 * 8 + 4 = 260.
    int column = 0;
    while ((0x80 >> column) != mask) ++column;
    return address * 8 + column;
}

struct FontWindow : PanelWindow {
    QListWidget* fonts() { return get<QListWidget>("FontListBox"); }
    QListWidget* segments() { return get<QListWidget>("FontSegListBox"); }
    QLineEdit* ramBit() { return get<QLineEdit>("InRamBitEdit"); }
    QCheckBox* box(const char* name) { return get<QCheckBox>(name); }
    // Reads the shape's "lit" property, the same flag the Char page tests use for their preview.
    bool lit(const char* shape) { return get<DigitShape>(shape)->property("lit").toBool(); }
    QString comboText(const char* name) { return get<QComboBox>(name)->currentText(); }
};

}  // namespace

class FontPageTest : public QObject {
    Q_OBJECT
private slots:
    void controlsAtCreation();
    void assignAndCleanASegment();
    void copyAndPasteADigit();
    void showFontAndShowSegLightTheGrid();
    void defineBoxesAndTheEightSegmentChoice();
    void addInsertDeleteRenameAndMove();
    void projectLoadSetsTheBoxesQuietly();
};

void FontPageTest::controlsAtCreation() {
    FontWindow w;
    QCOMPARE(items(w.fonts()),
             (QStringList{"SEG_TITLE_HIGH", "SEG_TITLE_LOW", "SEG_CHAP_HIGH", "SEG_CHAP_LOW",
                          "SEG_HR", "SEG_MIN_HIGH", "SEG_MIN_LOW", "SEG_SEC_HIGH", "SEG_SEC_LOW"}));
    // The nine digits are listed and the first one is selected when the window is created.
    QCOMPARE(selectedRow(w.fonts()), 0);
    QCOMPARE(w.segments()->count(), 14);
    QCOMPARE(w.segments()->item(0)->text(), QStringLiteral("0x08,0x01  (A)"));
    QCOMPARE(w.comboText("FontSizeComBox"), QStringLiteral("9"));
    // The size combo shows the digit count, 9, from 21 choices, and is disabled so it cannot be
    // edited directly.
    QVERIFY(!w.get<QComboBox>("FontSizeComBox")->isEnabled());
    QCOMPARE(w.get<QComboBox>("FontSizeComBox")->count(), 21);
    QCOMPARE(w.comboText("PosComBox"), QStringLiteral("1"));
    QCOMPARE(w.get<QComboBox>("PosComBox")->count(), 20);
    QCOMPARE(w.comboText("FontSegNumBox"), QStringLiteral("14 seg"));

    const char* buddies[][2] = {
        {"FontListBox", "Font List"},         {"FontSegListBox", "Segment List"},
        {"FontSizeComBox", "Font Size"},      {"PosComBox", "Font Pos"},
        {"FontSegNumBox", "Seg num"},         {"InRamBitEdit", "In RamBit"},
        {"InputFontEdit", "Input Font Edit"},
    };
    for (const auto& [name, caption] : buddies) {
        QLabel* label = buddyLabel(w.get<QWidget>(name));
        QVERIFY2(label, name);
        QCOMPARE(label->text(), QString::fromLatin1(caption));
    }
    const char* buttons[][2] = {
        {"FontAssBtn", "Assign Seg"}, {"FontClrBtn", "Clean Seg"}, {"ShowFontBtn", "ShowFont"},
        {"Button1", "ShowSeg"},       {"FontCopyBtn", "Copy"},     {"FontPasBtn", "Paste"},
        {"FontAddBtn", "Add"},        {"FontIntBtn", "Insert "},   {"FontDelBtn", "Delete "},
        {"Button8", "Rename"},
    };
    for (const auto& [name, caption] : buttons)
        QCOMPARE(w.get<QPushButton>(name)->text(), QString::fromLatin1(caption));

    // As on the Char page, several captions differ from the box names: FontSegJ reads M, FontSegM
    // reads P and FontSegP reads K. Every box starts checked and every preview shape starts lit.
    const char* boxes[][2] = {
        {"FontSegA", "A"}, {"FontSegB", "B"}, {"FontSegC", "C"}, {"FontSegD", "D"},
        {"FontSegE", "E"}, {"FontSegF", "F"}, {"FontSegG", "G"}, {"FontSegH", "H"},
        {"FontSegJ", "M"}, {"FontSegK", "J"}, {"FontSegM", "P"}, {"FontSegN", "N"},
        {"FontSegP", "K"}, {"FontSegR", "R"},
    };
    for (const auto& [name, caption] : boxes) {
        QCOMPARE(w.box(name)->text(), QString::fromLatin1(caption));
        QVERIFY(w.box(name)->isChecked());
        QCOMPARE(qobject_cast<QGroupBox*>(w.box(name)->parentWidget())->title(),
                 QStringLiteral("Segment Define"));
    }
    const auto shapes = w.form->findChildren<DigitShape*>();
    QCOMPARE(shapes.size(), 26);
    for (const DigitShape* s : shapes) QVERIFY2(s->isLit(), qPrintable(s->objectName()));
    QVERIFY(w.ramBit()->text().isEmpty());
}

void FontPageTest::assignAndCleanASegment() {
    FontWindow w;
    w.clickCell(cellOf(0x20, 0x08));
    // A grid click writes the cell's address and mask into the edit in red.
    QCOMPARE(w.ramBit()->text(), QStringLiteral("0x20,0x08"));
    QCOMPARE(textColour(w.ramBit()), QColor(Qt::red));

    // Without a segment line the assignment is refused, and the edit turns
    // black all the same.
    w.press("FontAssBtn");
    QCOMPARE(w.messages(), QStringList{"Please select Char of font !"});
    // Even when the assignment is refused, the edit's text turns black.
    QCOMPARE(textColour(w.ramBit()), QColor(Qt::black));

    // Choosing a digit selects its first segment line, row 0.
    clickItem(w.fonts(), 2);
    QCOMPARE(selectedRow(w.segments()), 0);
    clickItem(w.segments(), 4);
    w.press("FontAssBtn");
    QCOMPARE(w.segments()->item(4)->text(), QStringLiteral("0x20,0x08  (E)"));
    QCOMPARE(selectedRow(w.segments()), 4);
    QCOMPARE(w.app.context.project().digitTable[2].segments[4].ramAddress, 0x20);

    w.press("FontClrBtn");
    // Clean empties the selected line and adds no message beyond the one from the refused
    // assignment.
    QCOMPARE(w.segments()->item(4)->text(), QStringLiteral("Empty  (E)"));
    QCOMPARE(w.messages().size(), 1);
}

void FontPageTest::copyAndPasteADigit() {
    FontWindow w;
    clickItem(w.fonts(), 8);  // SEG_SEC_LOW, A at 0x00,0x01
    w.press("FontCopyBtn");
    // The grid click chooses where the copied digit goes: after Paste, A lands on 0x04,0x01 and C
    // on 0x05,0x01.
    w.clickCell(cellOf(0x04, 0x01));
    clickItem(w.fonts(), 6);  // SEG_MIN_LOW
    w.press("FontPasBtn");
    QVERIFY(w.messages().isEmpty());
    QCOMPARE(w.segments()->item(0)->text(), QStringLiteral("0x04,0x01  (A)"));
    QCOMPARE(w.segments()->item(2)->text(), QStringLiteral("0x05,0x01  (C)"));
    QCOMPARE(selectedRow(w.segments()), 0);
    QCOMPARE(textColour(w.ramBit()), QColor(Qt::black));

    w.press("FontPasBtn");
    // A second paste is refused, so a copy serves for only one paste.
    QCOMPARE(w.messages(), QStringList{"Please first copy the font before Paste"});
}

void FontPageTest::showFontAndShowSegLightTheGrid() {
    FontWindow w;
    clickItem(w.fonts(), 0);
    w.press("ShowFontBtn");
    QVERIFY(w.app.showRunEnded());
    // ShowFont sends 13 commands of 6 bytes each, 78 bytes in all, with 14 pauses. It then lights
    // the digit's cells and leaves the last one in the edit.
    QCOMPARE(w.app.board.bytes.size(), 13u * 6);
    QCOMPARE(w.app.board.pauses.size(), 14u);
    QVERIFY(w.cell(cellOf(0x08, 0x01))->isChecked());
    QVERIFY(w.cell(cellOf(0x09, 0x04))->isChecked());
    QCOMPARE(w.ramBit()->text(), QStringLiteral("0x09,0x04"));
    QCOMPARE(textColour(w.ramBit()), QColor(Qt::red));

    // ShowSeg toggles the selected segment off and walks to the next line.
    w.app.board.clear();
    clickItem(w.segments(), 12);
    w.press("Button1");
    // ShowSeg sends one command for the selected line, clears that line's cell and selects the
    // next line.
    QCOMPARE(w.app.board.bytes, command(0x21, 0x08, 0xFD));
    QVERIFY(!w.cell(cellOf(0x08, 0x02))->isChecked());
    QCOMPARE(selectedRow(w.segments()), 13);
    w.press("Button1");
    // On the last line, row 13, ShowSeg clears the cell but the selection stays there.
    QCOMPARE(selectedRow(w.segments()), 13);
    QVERIFY(!w.cell(cellOf(0x09, 0x04))->isChecked());
}

void FontPageTest::defineBoxesAndTheEightSegmentChoice() {
    FontWindow w;
    clickItem(w.fonts(), 1);
    QTest::mouseClick(w.box("FontSegM"), Qt::LeftButton);  // caption "P", mask bit 10
    // Starting from the all-set 0x3FFF, clearing bit 10 gives 0x3FFF & ~0x0400 = 0x3BFF.
    QCOMPARE(w.app.context.project().digitTable[1].segmentMask(), 0x3BFF);
    QVERIFY(!w.lit("ShapeP"));
    QVERIFY(w.lit("ShapeJ"));

    // Key_Up chooses "8 seg", which writes segmentSize 8 and both session kinds. The Char and Text
    // combos follow.
    w.keyToCombo("FontSegNumBox", Qt::Key_Up);
    QCOMPARE(w.comboText("FontSegNumBox"), QStringLiteral("8 seg"));
    QCOMPARE(w.app.context.project().header.segmentSize, 8);
    QCOMPARE(w.form->session().setup().charSegmentKind(), 8);
    QCOMPARE(w.form->session().setup().textSegmentKind(), 8);
    // The Char and Text pages follow at once.
    QCOMPARE(w.get<QComboBox>("CharSegNumBox")->currentIndex(), 0);
    QCOMPARE(w.get<QComboBox>("TxtCharSelBox")->currentIndex(), 0);
    QCOMPARE(selectedRow(w.fonts()), 0);
    QCOMPARE(w.comboText("PosComBox"), QStringLiteral("1"));
    // The digit is reselected from the top with 8 segment lines. Only the boxes of those bits
    // count.
    QCOMPARE(w.segments()->count(), 8);
    QCOMPARE(selectedRow(w.segments()), 0);
    QVERIFY(w.box("FontSegH")->isChecked());
    QVERIFY(!w.box("FontSegJ")->isChecked());
    // On an 8-segment panel G fills the middle bar and H the H and N diagonals.
    QVERIFY(w.lit("ShapeM"));
    QVERIFY(w.lit("ShapeN3"));
    QVERIFY(!w.lit("ShapeJ"));
    QVERIFY(!w.lit("ShapeK1"));

    // A box clicked without a selected digit changes nothing.
    w.openTab(TVFDForm::kIconPage);
    w.openTab(TVFDForm::kFontPage);
    // Leaving the page and coming back drops the digit selection, so the next box click has no
    // digit to change.
    QCOMPARE(selectedRow(w.fonts()), -1);
    // The whole project is copied so that equality proves the click changed nothing.
    const lumadex::Project before = w.app.context.project();
    QTest::mouseClick(w.box("FontSegA"), Qt::LeftButton);
    QVERIFY(w.app.context.project() == before);
}

void FontPageTest::addInsertDeleteRenameAndMove() {
    FontWindow w;
    w.press("FontAddBtn");
    QCOMPARE(w.messages(), QStringList{"Please input new font name!"});

    // The edit takes no more than the 20 characters of the field.
    w.type("InputFontEdit", QStringLiteral("SEG_EXTRA_DIGIT_NAME_TOO_LONG"));
    QCOMPARE(w.get<QLineEdit>("InputFontEdit")->text(), QStringLiteral("SEG_EXTRA_DIGIT_NAME"));
    w.press("FontAddBtn");
    // Add appends at the end and selects the new digit. Size and position both read 10.
    QCOMPARE(w.fonts()->count(), 10);
    QCOMPARE(w.fonts()->item(9)->text(), QStringLiteral("SEG_EXTRA_DIGIT_NAME"));
    QCOMPARE(selectedRow(w.fonts()), 9);
    QCOMPARE(w.comboText("FontSizeComBox"), QStringLiteral("10"));
    QCOMPARE(w.comboText("PosComBox"), QStringLiteral("10"));

    clickItem(w.fonts(), 1);
    w.type("InputFontEdit", QStringLiteral("SEG_NEW"));
    w.press("FontIntBtn");
    // Insert puts the new digit before the selected row 1 with all lines Empty, and the count
    // reaches 11.
    QCOMPARE(w.fonts()->item(1)->text(), QStringLiteral("SEG_NEW"));
    QCOMPARE(w.fonts()->item(2)->text(), QStringLiteral("SEG_TITLE_LOW"));
    QCOMPARE(selectedRow(w.fonts()), 1);
    QCOMPARE(w.segments()->item(0)->text(), QStringLiteral("Empty  (A)"));
    QCOMPARE(w.comboText("FontSizeComBox"), QStringLiteral("11"));

    w.type("InputFontEdit", QStringLiteral("SEG_RENAMED"));
    w.press("Button8");
    QCOMPARE(w.fonts()->item(1)->text(), QStringLiteral("SEG_RENAMED"));

    w.press("FontDelBtn");
    // Deleting row 1 moves the selection to row 0 and brings the count back to 10.
    QCOMPARE(w.fonts()->count(), 10);
    QCOMPARE(w.fonts()->item(1)->text(), QStringLiteral("SEG_TITLE_LOW"));
    QCOMPARE(selectedRow(w.fonts()), 0);
    QCOMPARE(w.comboText("FontSizeComBox"), QStringLiteral("10"));
    QCOMPARE(w.comboText("PosComBox"), QStringLiteral("1"));

    // The position box moves the selected digit: SEG_SEC_LOW to place 3.
    clickItem(w.fonts(), 8);
    QCOMPARE(w.comboText("PosComBox"), QStringLiteral("9"));
    // Typing 3 chooses the one-based place 3, so SEG_SEC_LOW moves from row 8 to row 2. The rows
    // after it shift down and the numbers are renumbered 1 to 10.
    w.keyToCombo("PosComBox", Qt::Key_3);
    QCOMPARE(w.comboText("PosComBox"), QStringLiteral("3"));
    QCOMPARE(w.fonts()->item(2)->text(), QStringLiteral("SEG_SEC_LOW"));
    QCOMPARE(w.fonts()->item(3)->text(), QStringLiteral("SEG_CHAP_HIGH"));
    QCOMPARE(selectedRow(w.fonts()), 2);
    for (int p = 0; p < 10; ++p) QCOMPARE(int(w.app.context.project().digitTable[p].number), p + 1);
    // The only message is the one from the empty-name Add at the start.
    QCOMPARE(w.messages().size(), 1);
}

void FontPageTest::projectLoadSetsTheBoxesQuietly() {
    FontWindow w;
    w.app.arrange([](lumadex::Project& p) {
        p.header.segmentSize = 8;
        p.header.digitCount = 25;
    });
    // projectLoaded(false) sets the combos without running their handlers. A digit count of 25
    // matches no size entry, so the index is -1.
    w.form->projectLoaded(false);
    QCOMPARE(w.comboText("FontSegNumBox"), QStringLiteral("8 seg"));
    QCOMPARE(w.get<QComboBox>("FontSizeComBox")->currentIndex(), -1);
    // The 8/14 box's handler did not run: it would have selected the first
    // digit and its first segment line after the refresh emptied both.
    QCOMPARE(selectedRow(w.fonts()), -1);
    QCOMPARE(selectedRow(w.segments()), -1);
    QCOMPARE(w.segments()->count(), 8);

    w.app.arrange([](lumadex::Project& p) {
        p.header.segmentSize = 14;
        p.header.digitCount = 4;
    });
    w.form->projectLoaded(false);
    QCOMPARE(w.comboText("FontSegNumBox"), QStringLiteral("14 seg"));
    QCOMPARE(w.comboText("FontSizeComBox"), QStringLiteral("4"));
    // With 14 segments and 4 digits, the size combo matches "4" and the list holds 4 digits.
    QCOMPARE(w.fonts()->count(), 4);
}

LUMADEX_QTEST_MAIN(FontPageTest);
#include "font_page_test.moc"
