#include "app/panel/pages/text_page.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include "app/main/app_context.h"
#include "app/panel/vfd_form.h"
#include "app/widgets/button_list.h"
#include "app/widgets/click_list_box.h"
#include "app/widgets/latin1_text.h"
#include "app/widgets/outcome_view.h"

namespace {

constexpr int kNoArrayFill = -2;

QLabel* labelFor(QWidget* control, const char* caption, int left, int top, QWidget* parent) {
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->setGeometry(left, top, 120, 16);
    label->setBuddy(control);
    return label;
}

int selectedRow(const ClickListBox* list) {
    const auto items = list->selectedItems();
    return items.isEmpty() ? -1 : list->row(items.first());
}

void selectRow(ClickListBox* list, int row) {
    if (row >= 0 && row < list->count())
        list->setCurrentRow(row);
    else
        list->setCurrentRow(-1);
}

}  // namespace

TextPage::TextPage(AppContext& context, TVFDForm& form)
    : PanelPage(context, form, "TextPage"),
      editor_(context.project),
      crossEditor_(context.project) {
    buildControls();
}

void TextPage::buildControls() {
    textList_ = new ClickListBox(this);
    textList_->setObjectName(QStringLiteral("TextListBox"));
    textList_->setGeometry(8, 22, 128, 218);
    labelFor(textList_, "Text List", 8, 4, this);
    connect(textList_, &ClickListBox::clicked, this, &TextPage::TextListBoxClick);

    textEdit_ = new QLineEdit(this);
    textEdit_->setObjectName(QStringLiteral("InTxtEdit"));
    textEdit_->setMaxLength(lumadex::TextEditor::kNameLength);
    textEdit_->setGeometry(8, 262, 128, 22);
    labelFor(textEdit_, "Input new text", 8, 244, this);

    arrayList_ = new ClickListBox(this);
    arrayList_->setObjectName(QStringLiteral("TxtArrayListBox"));
    arrayList_->setGeometry(142, 22, 160, 342);
    labelFor(arrayList_, "Char Array", 142, 4, this);
    connect(arrayList_, &ClickListBox::clicked, this, &TextPage::TxtArrayListBoxClick);

    charSelBox_ = new QComboBox(this);
    charSelBox_->setObjectName(QStringLiteral("TxtCharSelBox"));
    charSelBox_->addItems({QStringLiteral("8 Seg Char"), QStringLiteral("14 Seg Char")});
    charSelBox_->setCurrentIndex(1);
    charSelBox_->setGeometry(308, 22, 104, 22);
    connect(charSelBox_, &QComboBox::activated, this, &TextPage::TxtCharSelBoxChange);

    charList_ = new ClickListBox(this);
    charList_->setObjectName(QStringLiteral("TxtCharListBox"));
    charList_->setGeometry(308, 68, 104, 192);
    labelFor(charList_, "Char List", 308, 50, this);

    buildButtons<TextPage>(
        this, this,
        {
            {"TxtAddBtn", "Add Text", {8, 290, 63, 24}, &TextPage::TxtAddBtnClick},
            {"DelTxBtn", "Delete Txt ", {72, 290, 67, 24}, &TextPage::DelTxBtnClick},
            {"ChanNamrBtn", "Change Name", {8, 316, 128, 24}, &TextPage::ChanNamrBtnClick},
            {"Button3", "Clear Txt", {8, 342, 63, 24}, &TextPage::Button3Click},
            {"TxtClrAllBtn", "Clear All", {73, 342, 63, 24}, &TextPage::TxtClrAllBtnClick},
            {"ShowCrossBtn", "Show Cross", {8, 368, 128, 24}, &TextPage::ShowCrossBtnClick},
            {"TxtUpdBtn", "Update Char", {308, 266, 104, 24}, &TextPage::TxtUpdBtnClick},
            {"TxtClrCharBtn", "Clear Char", {308, 292, 104, 24}, &TextPage::TxtClrCharBtnClick},
            {"TurnOnBtn", "Show Text", {308, 318, 104, 24}, &TextPage::TurnOnBtnClick},
            {"TxtShowCharBtn", "Show Char", {308, 344, 104, 24}, &TextPage::TxtShowCharBtnClick},
        });

    // The RAM bits "Show Char" lit; the user can read and copy them, and a
    // click in the box changes nothing.
    dispList_ = new QTextEdit(this);
    dispList_->setObjectName(QStringLiteral("TxtDispList"));
    dispList_->setReadOnly(true);
    dispList_->setGeometry(142, 372, 270, 44);
}

int TextPage::kind() const {
    return form_.setup().textSegmentKind();
}

int TextPage::selectedMessage() const {
    return selectedRow(textList_);
}

int TextPage::selectedCell() const {
    return selectedRow(arrayList_);
}

int TextPage::selectedCharacter() const {
    return selectedRow(charList_);
}

void TextPage::showKind() {
    charSelBox_->setCurrentIndex(kind() == 8 ? 0 : 1);
}

void TextPage::refillTextList() {
    textList_->clear();
    for (const auto& name : editor_.names()) textList_->addItem(latin1Text(name));
}

void TextPage::fillArray(int message) {
    arrayList_->clear();
    for (const auto& line : editor_.arrayLines(message)) {
        auto* item = new QListWidgetItem(latin1Text(line), arrayList_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

void TextPage::fillCharList() {
    charList_->clear();
    for (const auto& name : editor_.characterNames(kind())) charList_->addItem(latin1Text(name));
}

void TextPage::selectCell() {
    selectRow(arrayList_, editor_.cellToSelect());
}

void TextPage::markMessage(int message) {
    const std::vector<std::string> names = editor_.names();
    if (message < 0 || message >= textList_->count() || message >= static_cast<int>(names.size()))
        return;
    textList_->item(message)->setText(latin1Text(
        lumadex::CrossDirectEditor::markedLine(names[static_cast<std::size_t>(message)])));
}

void TextPage::refill(const lumadex::EditOutcome& outcome, int fillFor) {
    refillTextList();
    selectRow(textList_, outcome.select);
    if (fillFor != kNoArrayFill) fillArray(fillFor);
    selectCell();
}

void TextPage::play(const lumadex::ShowSequence& steps) {
    lumadex::playShow(steps, form_.grid(), *context_.board);
}

void TextPage::refresh() {
    showKind();
    refillTextList();
    const auto outcome = editor_.enterPage();
    fillArray(0);
    fillCharList();
    selectRow(textList_, 0);
    showOutcome(*context_.dialogs, outcome);
}

void TextPage::projectLoaded() {
    form_.setup().setTextSegmentKind(context_.project.header.segmentSize == 8 ? 8 : 14);
    showKind();
    fillCharList();
}

void TextPage::segmentKindsChanged() {
    showKind();
    fillCharList();
}

void TextPage::TextListBoxClick() {
    const int t = selectedMessage();
    const auto outcome = editor_.selectMessage(t);
    if (t < 0) return;
    fillArray(t);
    selectCell();
    showOutcome(*context_.dialogs, outcome);
}

void TextPage::TxtAddBtnClick() {
    const auto outcome = editor_.addText(latin1Bytes(textEdit_->text()));
    if (outcome.accepted()) refill(outcome, outcome.select);
    showOutcome(*context_.dialogs, outcome);
}

void TextPage::DelTxBtnClick() {
    const int t = selectedMessage();
    const auto outcome = runConfirmed(
        *context_.dialogs, [&](bool confirmed) { return editor_.deleteText(t, confirmed); });
    // The array follows the message now at the selected place, so that no
    // edit lands on a message the array does not show.
    if (outcome.changed) refill(outcome, outcome.select);
}

void TextPage::ChanNamrBtnClick() {
    const int t = selectedMessage();
    const std::string name = latin1Bytes(textEdit_->text());
    const auto outcome = runConfirmed(
        *context_.dialogs, [&](bool confirmed) { return editor_.changeName(t, name, confirmed); });
    if (outcome.changed) refill(outcome, kNoArrayFill);
}

void TextPage::Button3Click() {
    const int t = selectedMessage();
    const auto outcome = editor_.clearText(t);
    if (outcome.accepted()) refill(outcome, t);
    showOutcome(*context_.dialogs, outcome);
}

void TextPage::TxtClrAllBtnClick() {
    const int t = selectedMessage();
    const auto outcome = runConfirmed(
        *context_.dialogs, [&](bool confirmed) { return editor_.clearAll(t, confirmed); });
    if (outcome.changed) refill(outcome, t);
}

void TextPage::TxtCharSelBoxChange() {
    form_.setup().setTextSegmentKind(charSelBox_->currentIndex() == 0 ? 8 : 14);
    fillCharList();
}

void TextPage::TxtArrayListBoxClick() {
    editor_.selectCell(selectedMessage(), selectedCell());
    selectCell();
}

void TextPage::TxtUpdBtnClick() {
    const int t = selectedMessage();
    const auto outcome = editor_.updateChar(t, selectedCell(), selectedCharacter(), kind());
    if (outcome.accepted()) refill(outcome, t);
    showOutcome(*context_.dialogs, outcome);
}

void TextPage::TxtClrCharBtnClick() {
    const int t = selectedMessage();
    const auto outcome = editor_.clearChar(t, selectedCell());
    if (outcome.changed) refill(outcome, t);
    showOutcome(*context_.dialogs, outcome);
}

void TextPage::TurnOnBtnClick() {
    lumadex::ShowSequence steps;
    const auto outcome = editor_.showText(selectedMessage(), steps);
    play(steps);
    showOutcome(*context_.dialogs, outcome);
}

void TextPage::TxtShowCharBtnClick() {
    lumadex::ShowSequence steps;
    std::vector<std::string> lines;
    const auto outcome = editor_.showChar(selectedMessage(), selectedCell(), steps, lines);
    if (!showOutcome(*context_.dialogs, outcome)) return;
    dispList_->clear();
    play(steps);
    for (const auto& line : lines) dispList_->append(latin1Text(line));
}

void TextPage::ShowCrossBtnClick() {
    lumadex::ShowSequence steps;
    std::vector<int> marks;
    const auto outcome = crossEditor_.showCross(steps, marks);
    if (!showOutcome(*context_.dialogs, outcome)) return;
    for (const int message : marks) markMessage(message);
    play(steps);
}

void TextPage::setAsCrossDirect(int address) {
    const int t = selectedMessage();
    const auto outcome = crossEditor_.setAsCrossDirect(address, t, form_.grid());
    if (showOutcome(*context_.dialogs, outcome) && outcome.changed) markMessage(t);
}

void TextPage::clearAllCrossDirect() {
    if (showOutcome(*context_.dialogs, crossEditor_.clearAll())) refillTextList();
}
