/*
 * Builds the Font page's controls and turns each user action into a call on the session's
 * FontEditor, which owns every rule; the page keeps no design data, only pointers to its widgets.
 * A handler reads the selected digit, the segment line or the typed name, calls the editor, and
 * passes the EditOutcome to finish, which redraws through render with the outcome's selections.
 * render rebuilds both lists, the three combo boxes, the define boxes and the figure from the
 * editor. The combo boxes are wired to activated, which Qt sends only for a user's choice, so
 * setting them in render runs no handler.
 */
#include "app/panel/pages/font_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

#include "app/context/outcome_view.h"
#include "app/widgets/button_list.h"
#include "app/widgets/click_list_box.h"
#include "app/widgets/digit_figure.h"
#include "app/widgets/edit_text_colour.h"
#include "app/widgets/latin1_text.h"
#include "app/widgets/name_box.h"
#include "app/widgets/page_controls.h"
#include "core/panel/panel_session.h"

using lumadex::EditOutcome;
using lumadex::kSegmentSlots;
using lumadex::Selection;

namespace {

// Box names follow the slot letters; the captions the mask bit each stands
// for.
constexpr const char* kDefineBoxNames[kSegmentSlots] = {
    "FontSegA", "FontSegB", "FontSegC", "FontSegD", "FontSegE", "FontSegF", "FontSegG",
    "FontSegH", "FontSegJ", "FontSegK", "FontSegM", "FontSegN", "FontSegP", "FontSegR",
};

}  // namespace

FontPage::FontPage(lumadex::PanelSession& session, Dialogs& dialogs)
    : PanelPage(session, dialogs, "FontPage") {
    buildControls();
}

void FontPage::buildControls() {
    fontList_ = new ClickListBox(this);
    fontList_->setObjectName(QStringLiteral("FontListBox"));
    fontList_->setGeometry(8, 24, 132, 200);
    addBuddyLabel(this, QStringLiteral("Font List"), fontList_, {8, 6, 132, 16});
    connect(fontList_, &ClickListBox::clicked, this, &FontPage::FontListBoxClick);

    segmentList_ = new ClickListBox(this);
    segmentList_->setObjectName(QStringLiteral("FontSegListBox"));
    segmentList_->setGeometry(146, 24, 112, 200);
    addBuddyLabel(this, QStringLiteral("Segment List"), segmentList_, {146, 6, 112, 16});

    // The base class makes this edit and keeps it in ramBitEdit_; Assign Seg and Paste turn its
    // text back to black.
    addRamBitEdit("InRamBitEdit", 266, 6);

    nameEdit_ = new QLineEdit(this);
    nameEdit_->setObjectName(QStringLiteral("InputFontEdit"));
    makeNameBox(nameEdit_, lumadex::kDigitNameLength);
    nameEdit_->setGeometry(266, 70, 146, 21);
    addBuddyLabel(this, QStringLiteral("Input Font Edit"), nameEdit_, {266, 52, 146, 16});
    // Enter in the name box adds, as "Add" does.
    connect(nameEdit_, &QLineEdit::returnPressed, this, &FontPage::FontAddBtnClick);

    sizeBox_ = new QComboBox(this);
    sizeBox_->setObjectName(QStringLiteral("FontSizeComBox"));
    // Items run from 0 to kMaxDigits, so an item's index equals the count it shows; for example,
    // index 3 reads "3". The box is disabled and only displays the count.
    for (int i = 0; i <= lumadex::kMaxDigits; ++i) sizeBox_->addItem(QString::number(i));
    sizeBox_->setEnabled(false);
    sizeBox_->setGeometry(266, 114, 70, 22);
    addBuddyLabel(this, QStringLiteral("Font Size"), sizeBox_, {266, 97, 70, 16});
    connect(sizeBox_, &QComboBox::activated, this, &FontPage::FontSizeComBoxChange);

    posBox_ = new QComboBox(this);
    posBox_->setObjectName(QStringLiteral("PosComBox"));
    // Positions start at 1, so index 0 reads "1"; render sets the index straight from
    // editor().position.
    for (int i = 1; i <= lumadex::kMaxDigits; ++i) posBox_->addItem(QString::number(i));
    posBox_->setGeometry(342, 114, 70, 22);
    addBuddyLabel(this, QStringLiteral("Font Pos"), posBox_, {342, 97, 70, 16});
    connect(posBox_, &QComboBox::activated, this, &FontPage::PosComBoxChange);

    segNumBox_ = new QComboBox(this);
    segNumBox_->setObjectName(QStringLiteral("FontSegNumBox"));
    segNumBox_->addItems({QStringLiteral("8 seg"), QStringLiteral("14 seg")});
    segNumBox_->setGeometry(266, 160, 80, 22);
    addBuddyLabel(this, QStringLiteral("Seg num"), segNumBox_, {266, 143, 80, 16});
    connect(segNumBox_, &QComboBox::activated, this, &FontPage::FontSegNumBoxChange);

    // Each entry gives a button's object name, caption and geometry together with the FontPage
    // handler it runs.
    buildButtons<FontPage>(
        this, this,
        {
            {"FontAssBtn", "Assign Seg", {8, 232, 68, 25}, &FontPage::FontAssBtnClick},
            {"FontClrBtn", "Clean Seg", {78, 232, 68, 25}, &FontPage::FontClrBtnClick},
            {"Button1", "ShowSeg", {148, 232, 68, 25}, &FontPage::FontShowSegBtnClick},
            {"ShowFontBtn", "ShowFont", {218, 232, 68, 25}, &FontPage::ShowFontBtnClick},
            {"FontCopyBtn", "Copy", {8, 262, 68, 25}, &FontPage::FontCopyBtnClick},
            {"FontPasBtn", "Paste", {78, 262, 68, 25}, &FontPage::FontPasBtnClick},
            {"Button8", "Rename", {148, 262, 68, 25}, &FontPage::Button8Click},
            {"FontAddBtn", "Add", {8, 292, 68, 25}, &FontPage::FontAddBtnClick},
            {"FontIntBtn", "Insert ", {78, 292, 68, 25}, &FontPage::FontIntBtnClick},
            {"FontDelBtn", "Delete ", {148, 292, 68, 25}, &FontPage::FontDelBtnClick},
        });

    auto* group = new QGroupBox(QStringLiteral("Segment Define"), this);
    group->setGeometry(8, 324, 290, 84);
    // Boxes go seven to a row. Box 9, for example, lands in column 2 of row 1: x = 10 + 2*40 = 90
    // and y = 22 + 1*28 = 50. The caption comes from the editor and the object name from
    // kDefineBoxNames, both by the same index.
    for (int j = 0; j < kSegmentSlots; ++j) {
        auto* box = new QCheckBox(latin1Text(lumadex::FontEditor::defineBoxCaption(j)), group);
        box->setObjectName(QString::fromLatin1(kDefineBoxNames[j]));
        box->setGeometry(10 + (j % 7) * 40, 22 + (j / 7) * 28, 38, 22);
        // clicked() comes from the user only, so boxes set by the program
        // never reach the handler.
        connect(box, &QCheckBox::clicked, this, [this, j](bool on) { FontSegHClick(j, on); });
        // Kept by slot so that setBoxes can tick box j from flag j of the editor's answer.
        defineBoxes_[static_cast<std::size_t>(j)] = box;
    }

    figure_ = new DigitFigure(this);
    figure_->move(300, 190);
}

// ---- reading and showing ------------------------------------------------------

lumadex::FontEditor& FontPage::editor() {
    return session_.font();
}

// Negative when no digit is selected, as render's check shows; the handlers pass it on to the
// editor as is.
int FontPage::selectedRecord() const {
    return fontList_->selectedRow();
}

int FontPage::selectedLine() const {
    return segmentList_->selectedRow();
}

// The typed name as Latin-1 bytes, the form the editor's names take.
std::string FontPage::typedName() const {
    return latin1Bytes(nameEdit_->text());
}

bool FontPage::shows(lumadex::DesignTable table) const {
    return table == lumadex::DesignTable::Digits;
}

// setChecked sends no clicked signal, so ticking the boxes here never calls setDefineBit.
void FontPage::setBoxes(std::uint16_t mask) {
    const auto on = editor().defineBoxes(mask);
    for (int j = 0; j < kSegmentSlots; ++j)
        defineBoxes_[static_cast<std::size_t>(j)]->setChecked(on[static_cast<std::size_t>(j)]);
}

void FontPage::drawFigure(std::uint16_t mask) {
    figure_->setLit(editor().litShapes(mask));
}

void FontPage::render(Selection select, Selection line) {
    const std::vector<std::string> names = editor().names();
    // The current row is read before fill replaces the rows, so keep() resolves against the row
    // shown until now.
    const int record = select.resolve(selectedRecord(), static_cast<int>(names.size()));
    fontList_->fill(names);
    fontList_->selectRow(record);
    // Without a selection the page shows the first digit position.
    const int shown = record >= 0 ? record : 0;
    posBox_->setCurrentIndex(editor().position(shown));
    sizeBox_->setCurrentIndex(editor().digitCountItem());
    segNumBox_->setCurrentIndex(editor().segmentSizeItem());
    // The lines belong to the shown digit, so the line selection resolves against that digit's
    // line count.
    const std::vector<std::string> lines = editor().segmentLines(shown);
    const int lineRow = line.resolve(selectedLine(), static_cast<int>(lines.size()));
    segmentList_->fill(lines);
    segmentList_->selectRow(lineRow);
    // The boxes and the figure both come from the same mask of the shown digit.
    setBoxes(editor().segmentMask(shown));
    drawFigure(editor().segmentMask(shown));
}

void FontPage::showRun(const EditOutcome& outcome, const lumadex::ShowSequence& steps) {
    if (outcome.accepted()) session_.play(steps);
    finish(outcome);
}

// ---- the page's share of the panel editor -------------------------------------

void FontPage::refresh() {
    // After a switch to the page nothing is selected, and the controls show digit 0.
    render(Selection::none(), Selection::none());
}

void FontPage::created() {
    // At start the first digit is selected.
    render(Selection::row(0), Selection::none());
}

void FontPage::projectLoaded() {
    // Keeps both selections and sets the size, 8/14 and position boxes from the loaded design,
    // none of which runs a handler.
    redraw();
}

// ---- handlers -----------------------------------------------------------------

void FontPage::FontListBoxClick() {
    // A click that leaves no row selected changes nothing. Otherwise the digit is kept and the
    // segment list starts at its first line.
    if (selectedRecord() < 0) return;
    render(Selection::keep(), Selection::row(0));
}

void FontPage::FontSegHClick(int bit, bool on) {
    finish(editor().setDefineBit(selectedRecord(), bit, on));
}

void FontPage::FontSegNumBoxChange() {
    // The signal goes out only when finish reports the size was accepted, so the Char and Text
    // pages hear only of a change the editor made.
    if (finish(editor().chooseSegmentSize(segNumBox_->currentIndex()))) emit segmentKindsChosen();
}

void FontPage::FontSizeComBoxChange() {
    // The box only shows the digit count.
}

void FontPage::PosComBoxChange() {
    // The box's index goes to the editor as the digit's new position.
    finish(editor().moveTo(selectedRecord(), posBox_->currentIndex()));
}

void FontPage::FontAssBtnClick() {
    // The edit turns black before the assignment, whatever its outcome.
    setEditTextColour(ramBitEdit_, Qt::black);
    finish(editor().assignSegment(selectedRecord(), selectedLine()));
}

void FontPage::FontClrBtnClick() {
    finish(editor().cleanSegment(selectedRecord(), selectedLine()));
}

void FontPage::FontShowSegBtnClick() {
    lumadex::ShowSequence steps;
    // The editor fills steps, and showRun plays them only if the outcome was accepted.
    const EditOutcome outcome = editor().showSegment(selectedRecord(), selectedLine(), steps);
    showRun(outcome, steps);
}

void FontPage::ShowFontBtnClick() {
    lumadex::ShowSequence steps;
    const EditOutcome outcome = editor().showFont(selectedRecord(), steps);
    showRun(outcome, steps);
}

void FontPage::FontCopyBtnClick() {
    finish(editor().copy(selectedRecord()));
}

void FontPage::FontPasBtnClick() {
    setEditTextColour(ramBitEdit_, Qt::black);
    finish(editor().paste(selectedRecord()));
}

void FontPage::FontAddBtnClick() {
    finish(editor().add(typedName()));
}

void FontPage::FontIntBtnClick() {
    finish(editor().insert(selectedRecord(), typedName()));
}

void FontPage::FontDelBtnClick() {
    finish(editor().remove(selectedRecord()));
}

void FontPage::Button8Click() {
    finish(editor().rename(selectedRecord(), typedName()));
}
