#include "app/panel/pages/char_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/main/app_context.h"
#include "app/panel/vfd_form.h"
#include "app/widgets/button_list.h"
#include "app/widgets/click_list_box.h"
#include "app/widgets/latin1_text.h"
#include "app/widgets/outcome_view.h"
#include "app/widgets/segment_shapes.h"

namespace {

// The segment boxes by pattern bit: four of them are named after another
// letter than the one they show.
struct SegBox {
    const char* name;
    const char* caption;
};
constexpr SegBox kSegBoxes[lumadex::kSegmentSlots] = {
    {"SegA", "A"}, {"SegB", "B"}, {"SegC", "C"}, {"SegD", "D"}, {"SegE", "E"},
    {"SegF", "F"}, {"SegG", "G"}, {"SegH", "H"}, {"SegJ", "M"}, {"SegK", "J"},
    {"SegM", "P"}, {"SegN", "N"}, {"SegP", "K"}, {"SegR", "R"},
};

QLabel* labelFor(QWidget* control, const char* caption, int left, int top, QWidget* parent) {
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->setGeometry(left, top, 120, 16);
    label->setBuddy(control);
    return label;
}

}  // namespace

CharPage::CharPage(AppContext& context, TVFDForm& form)
    : PanelPage(context, form, "CharPage"), editor_(context.project) {
    buildControls();
}

void CharPage::buildControls() {
    segNumBox_ = new QComboBox(this);
    segNumBox_->setObjectName(QStringLiteral("CharSegNumBox"));
    segNumBox_->addItems({QStringLiteral("8 Seg"), QStringLiteral("14 seg")});
    segNumBox_->setCurrentIndex(1);
    segNumBox_->setGeometry(8, 26, 110, 22);
    labelFor(segNumBox_, "Char Type define", 8, 8, this);
    connect(segNumBox_, &QComboBox::activated, this, &CharPage::CharSegNumBoxChange);

    charList_ = new ClickListBox(this);
    charList_->setObjectName(QStringLiteral("CharListBox"));
    charList_->setGeometry(8, 74, 180, 250);
    labelFor(charList_, "Character List", 8, 56, this);
    connect(charList_, &ClickListBox::clicked, this, &CharPage::CharListBoxClick);

    charEdit_ = new QLineEdit(this);
    charEdit_->setObjectName(QStringLiteral("InCharEdit"));
    charEdit_->setMaxLength(lumadex::CharEditor::kNameLength);
    charEdit_->setGeometry(8, 348, 180, 22);
    labelFor(charEdit_, "Input Char", 8, 330, this);

    buildButtons<CharPage>(
        this, this,
        {
            {"AddCharBtn", "Add Char", {8, 378, 88, 25}, &CharPage::AddCharBtnClick},
            {"ClearCharBtn", "Clear Char", {100, 378, 88, 25}, &CharPage::ClearCharBtnClick},
            {"Button6", "Change Name", {8, 408, 88, 25}, &CharPage::Button6Click},
            {"Button7", "Delete Char", {100, 408, 88, 25}, &CharPage::Button7Click},
        });

    auto* group = new QGroupBox(QStringLiteral("Segment Define"), this);
    group->setGeometry(200, 8, 208, 150);
    for (int bit = 0; bit < lumadex::kSegmentSlots; ++bit) {
        auto* box = new QCheckBox(QString::fromLatin1(kSegBoxes[bit].caption), group);
        box->setObjectName(QString::fromLatin1(kSegBoxes[bit].name));
        box->setProperty("tag", bit);
        box->setGeometry(12 + (bit / 7) * 100, 22 + (bit % 7) * 18, 90, 18);
        // clicked() comes from the user only: boxes the page sets itself
        // never reach the handler.
        connect(box, &QCheckBox::clicked, this, [this, box] { SegAClick(box); });
        segBoxes_[static_cast<std::size_t>(bit)] = box;
    }

    preview_ = new SegmentShapes(QStringLiteral("ShapeC"), this);
    preview_->setObjectName(QStringLiteral("CharPreview"));
    preview_->move(236, 172);
}

int CharPage::kind() const {
    return form_.setup().charSegmentKind();
}

int CharPage::selected() const {
    const auto items = charList_->selectedItems();
    return items.isEmpty() ? -1 : charList_->row(items.first());
}

void CharPage::showKind() {
    segNumBox_->setCurrentIndex(kind() == 8 ? 0 : 1);
}

void CharPage::refillList() {
    charList_->clear();
    for (const auto& name : editor_.names(kind())) charList_->addItem(latin1Text(name));
}

void CharPage::select(int position) {
    if (position >= 0 && position < charList_->count())
        charList_->setCurrentRow(position);
    else
        charList_->clearSelection();
}

void CharPage::drawPreview(std::uint16_t pattern) {
    preview_->showLit(lumadex::CharEditor::litShapes(pattern, kind()));
}

void CharPage::showPattern(int position) {
    const std::uint16_t pattern = editor_.pattern(kind(), position);
    drawPreview(pattern);
    for (int bit = 0; bit < lumadex::kSegmentSlots; ++bit)
        segBoxes_[static_cast<std::size_t>(bit)]->setChecked(pattern & (1u << bit));
}

void CharPage::refresh() {
    showKind();
    refillList();
    select(0);
    showPattern(0);
}

void CharPage::projectLoaded() {
    form_.setup().setCharSegmentKind(context_.project.header.segmentSize == 14 ? 14 : 8);
    showKind();
}

void CharPage::segmentKindsChanged() {
    showKind();
}

void CharPage::CharSegNumBoxChange() {
    form_.setup().setCharSegmentKind(segNumBox_->currentIndex() == 0 ? 8 : 14);
    // The whole page refresh of the panel editor, which ends in refresh().
    form_.VFDConPageChange();
}

void CharPage::CharListBoxClick() {
    showPattern(selected());
}

void CharPage::SegAClick(QCheckBox* box) {
    const int s = selected();
    const auto outcome =
        editor_.setSegment(kind(), s, box->property("tag").toInt(), box->isChecked());
    if (outcome.changed) drawPreview(editor_.pattern(kind(), s));
}

void CharPage::AddCharBtnClick() {
    const auto outcome = editor_.addChar(kind(), latin1Bytes(charEdit_->text()));
    if (!showOutcome(*context_.dialogs, outcome)) return;
    refillList();
    select(outcome.select);
    showPattern(outcome.select);
}

void CharPage::ClearCharBtnClick() {
    const int s = selected();
    if (!showOutcome(*context_.dialogs, editor_.clearChar(kind(), s))) return;
    showPattern(s);
}

void CharPage::Button6Click() {
    const int s = selected();
    const std::string name = latin1Bytes(charEdit_->text());
    const auto outcome = runConfirmed(*context_.dialogs, [&](bool confirmed) {
        return editor_.changeName(kind(), s, name, confirmed);
    });
    if (!outcome.changed) return;
    refillList();
    select(outcome.select);
}

void CharPage::Button7Click() {
    const auto outcome = editor_.deleteChar(kind(), selected());
    if (!showOutcome(*context_.dialogs, outcome)) return;
    refillList();
    select(outcome.select);
    showPattern(outcome.select);
}
