#include "app/panel/pages/font_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

#include "app/main/app_context.h"
#include "app/panel/vfd_form.h"
#include "app/widgets/button_list.h"
#include "app/widgets/click_list_box.h"
#include "app/widgets/digit_figure.h"
#include "app/widgets/edit_text_colour.h"
#include "app/widgets/latin1_text.h"
#include "app/widgets/outcome_view.h"
#include "app/widgets/page_controls.h"

using lumadex::EditOutcome;
using lumadex::kSegmentSlots;

namespace {

// Box names follow the slot letters; the captions the mask bit each stands
// for.
constexpr const char* kDefineBoxNames[kSegmentSlots] = {
    "FontSegA", "FontSegB", "FontSegC", "FontSegD", "FontSegE", "FontSegF", "FontSegG",
    "FontSegH", "FontSegJ", "FontSegK", "FontSegM", "FontSegN", "FontSegP", "FontSegR",
};

}  // namespace

FontPage::FontPage(AppContext& context, TVFDForm& form)
    : PanelPage(context, form, "FontPage"), editor_(context.project, form.grid(), form.setup()) {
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

    addRamBitEdit("InRamBitEdit", 266, 6);

    nameEdit_ = new QLineEdit(this);
    nameEdit_->setObjectName(QStringLiteral("InputFontEdit"));
    nameEdit_->setMaxLength(lumadex::kDigitNameLength);
    nameEdit_->setGeometry(266, 70, 146, 21);
    addBuddyLabel(this, QStringLiteral("Input Font Edit"), nameEdit_, {266, 52, 146, 16});

    sizeBox_ = new QComboBox(this);
    sizeBox_->setObjectName(QStringLiteral("FontSizeComBox"));
    for (int i = 0; i <= lumadex::kMaxDigits; ++i) sizeBox_->addItem(QString::number(i));
    sizeBox_->setEnabled(false);
    sizeBox_->setGeometry(266, 114, 70, 22);
    addBuddyLabel(this, QStringLiteral("Font Size"), sizeBox_, {266, 97, 70, 16});
    connect(sizeBox_, &QComboBox::activated, this, &FontPage::FontSizeComBoxChange);

    posBox_ = new QComboBox(this);
    posBox_->setObjectName(QStringLiteral("PosComBox"));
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
    for (int j = 0; j < kSegmentSlots; ++j) {
        auto* box = new QCheckBox(latin1Text(lumadex::FontEditor::defineBoxCaption(j)), group);
        box->setObjectName(QString::fromLatin1(kDefineBoxNames[j]));
        box->setGeometry(10 + (j % 7) * 40, 22 + (j / 7) * 28, 38, 22);
        // clicked() comes from the user only, so boxes set by the program
        // never reach the handler.
        connect(box, &QCheckBox::clicked, this, [this, j](bool on) { FontSegHClick(j, on); });
        defineBoxes_[static_cast<std::size_t>(j)] = box;
    }

    figure_ = new DigitFigure(this);
    figure_->move(300, 190);
}

// ---- reading and showing ------------------------------------------------------

int FontPage::selectedRecord() const {
    return fontList_->selectedRow();
}

int FontPage::selectedLine() const {
    return segmentList_->selectedRow();
}

std::string FontPage::typedName() const {
    return latin1Bytes(nameEdit_->text());
}

void FontPage::fillFontList() {
    fontList_->fill(editor_.names());
}

void FontPage::listSegments(int record) {
    segmentList_->fill(editor_.segmentLines(record));
}

void FontPage::setBoxes(std::uint16_t mask) {
    const auto on = editor_.defineBoxes(mask);
    for (int j = 0; j < kSegmentSlots; ++j)
        defineBoxes_[static_cast<std::size_t>(j)]->setChecked(on[static_cast<std::size_t>(j)]);
}

void FontPage::drawFigure(std::uint16_t mask) {
    figure_->setLit(editor_.litShapes(mask));
}

void FontPage::showRecord(int record) {
    listSegments(record);
    setBoxes(editor_.segmentMask(record));
    drawFigure(editor_.segmentMask(record));
}

void FontPage::showCounts() {
    sizeBox_->setCurrentIndex(editor_.digitCountItem());
}

void FontPage::play(const lumadex::ShowSequence& steps) {
    lumadex::playShow(steps, form_.grid(), *context_.board);
}

// ---- the page's share of the panel editor -------------------------------------

void FontPage::refresh() {
    fillFontList();
    showRecord(0);
}

void FontPage::created() {
    fontList_->selectRow(0);
    segNumBox_->setCurrentIndex(editor_.segmentSizeItem());
    showCounts();
    posBox_->setCurrentIndex(editor_.position(0));
}

void FontPage::projectLoaded() {
    segNumBox_->setCurrentIndex(editor_.segmentSizeItem());
    showCounts();
}

// ---- handlers -----------------------------------------------------------------

void FontPage::FontListBoxClick() {
    const int record = selectedRecord();
    if (record < 0) return;
    posBox_->setCurrentIndex(editor_.position(record));
    showRecord(record);
    segmentList_->selectRow(0);
}

void FontPage::FontSegHClick(int bit, bool on) {
    const int record = selectedRecord();
    if (!editor_.setDefineBit(record, bit, on).changed) return;
    listSegments(record);
    drawFigure(editor_.segmentMask(record));
}

void FontPage::FontSegNumBoxChange() {
    if (!editor_.chooseSegmentSize(segNumBox_->currentIndex()).changed) return;
    fontList_->selectRow(0);
    // The position box follows the digit now selected, so that choosing the
    // position it shows never moves that digit.
    posBox_->setCurrentIndex(editor_.position(0));
    showRecord(0);
    segmentList_->selectRow(0);
    form_.segmentKindsChanged();
}

void FontPage::FontSizeComBoxChange() {
    // The box only shows the digit count.
}

void FontPage::PosComBoxChange() {
    const EditOutcome outcome = editor_.moveTo(selectedRecord(), posBox_->currentIndex());
    if (!outcome.changed && outcome.select >= 0) return;
    fillFontList();
    fontList_->selectRow(outcome.select);
}

void FontPage::FontAssBtnClick() {
    setEditTextColour(ramBitEdit_, Qt::black);
    const int record = selectedRecord();
    const int line = selectedLine();
    if (!showOutcome(*context_.dialogs, editor_.assignSegment(record, line))) return;
    listSegments(record);
    segmentList_->selectRow(line);
}

void FontPage::FontClrBtnClick() {
    const int record = selectedRecord();
    if (!showOutcome(*context_.dialogs, editor_.cleanSegment(record, selectedLine()))) return;
    showRecord(record);
}

void FontPage::FontShowSegBtnClick() {
    lumadex::ShowSequence steps;
    const EditOutcome outcome = editor_.showSegment(selectedRecord(), selectedLine(), steps);
    if (!showOutcome(*context_.dialogs, outcome)) return;
    play(steps);
    if (outcome.select >= 0) segmentList_->selectRow(outcome.select);
}

void FontPage::ShowFontBtnClick() {
    lumadex::ShowSequence steps;
    if (!showOutcome(*context_.dialogs, editor_.showFont(selectedRecord(), steps))) return;
    play(steps);
}

void FontPage::FontCopyBtnClick() {
    showOutcome(*context_.dialogs, editor_.copy(selectedRecord()));
}

void FontPage::FontPasBtnClick() {
    setEditTextColour(ramBitEdit_, Qt::black);
    const int record = selectedRecord();
    const EditOutcome outcome = editor_.paste(record);
    if (!showOutcome(*context_.dialogs, outcome) || !outcome.changed) return;
    listSegments(record);
    segmentList_->selectRow(outcome.select);
}

void FontPage::FontAddBtnClick() {
    const EditOutcome outcome = editor_.add(typedName());
    if (!showOutcome(*context_.dialogs, outcome)) return;
    fillFontList();
    fontList_->selectRow(outcome.select);
    listSegments(outcome.select);
    showCounts();
    posBox_->setCurrentIndex(editor_.position(outcome.select));
}

void FontPage::FontIntBtnClick() {
    const EditOutcome outcome = editor_.insert(selectedRecord(), typedName());
    if (!showOutcome(*context_.dialogs, outcome) || !outcome.changed) return;
    posBox_->setCurrentIndex(editor_.position(outcome.select));
    showCounts();
    fillFontList();
    fontList_->selectRow(outcome.select);
    listSegments(outcome.select);
}

void FontPage::FontDelBtnClick() {
    const EditOutcome outcome = editor_.remove(selectedRecord());
    if (!outcome.changed) return;
    showCounts();
    fillFontList();
    fontList_->selectRow(0);
    posBox_->setCurrentIndex(editor_.position(0));
    // Only the segment list follows record 0; the boxes and the figure keep
    // what they showed.
    listSegments(0);
}

void FontPage::Button8Click() {
    const int record = selectedRecord();
    const EditOutcome outcome = editor_.rename(record, typedName());
    if (!showOutcome(*context_.dialogs, outcome) || !outcome.changed) return;
    fillFontList();
    fontList_->selectRow(record);
    listSegments(record);
}
