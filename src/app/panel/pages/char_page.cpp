/*
 * The character page of the panel editor: a segment-kind box, the list of characters of that kind,
 * a name box with its buttons, and one check box per segment bit beside a drawn preview. The kind
 * lives in the session's setup; render reads it and rebuilds the list, the boxes and the preview
 * from the character editor. Each edit goes to the editor and its outcome to finish.
 */
#include "app/panel/pages/char_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/context/outcome_view.h"
#include "app/widgets/button_list.h"
#include "app/widgets/click_list_box.h"
#include "app/widgets/latin1_text.h"
#include "app/widgets/name_box.h"
#include "app/widgets/segment_shapes.h"
#include "core/panel/panel_session.h"

namespace {

// The segment boxes by pattern bit: four of them are named after another
// letter than the one they show.
struct SegBox {
    const char* name;
    const char* caption;
};
// Indexed by pattern bit, so bits 8, 9, 10 and 12 have the names SegJ, SegK, SegM and SegP but
// show M, J, P and K.
constexpr SegBox kSegBoxes[lumadex::kSegmentSlots] = {
    {"SegA", "A"}, {"SegB", "B"}, {"SegC", "C"}, {"SegD", "D"}, {"SegE", "E"},
    {"SegF", "F"}, {"SegG", "G"}, {"SegH", "H"}, {"SegJ", "M"}, {"SegK", "J"},
    {"SegM", "P"}, {"SegN", "N"}, {"SegP", "K"}, {"SegR", "R"},
};

// The label is 120 by 16 at the given place, and the buddy ties it to the control it names.
QLabel* labelFor(QWidget* control, const char* caption, int left, int top, QWidget* parent) {
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->setGeometry(left, top, 120, 16);
    label->setBuddy(control);
    return label;
}

}  // namespace

using lumadex::Selection;

CharPage::CharPage(lumadex::PanelSession& session, Dialogs& dialogs)
    : PanelPage(session, dialogs, "CharPage") {
    buildControls();
}

void CharPage::buildControls() {
    segNumBox_ = new QComboBox(this);
    segNumBox_->setObjectName(QStringLiteral("CharSegNumBox"));
    segNumBox_->addItems({QStringLiteral("8 Seg"), QStringLiteral("14 seg")});
    // Index 1 (14 segments) only fills the box until the first render, which sets the index from
    // the session's kind.
    segNumBox_->setCurrentIndex(1);
    segNumBox_->setGeometry(8, 26, 110, 22);
    labelFor(segNumBox_, "Char Type define", 8, 8, this);
    // activated comes only from the user's choice, so render setting the index never calls the
    // handler back.
    connect(segNumBox_, &QComboBox::activated, this, &CharPage::CharSegNumBoxChange);

    charList_ = new ClickListBox(this);
    charList_->setObjectName(QStringLiteral("CharListBox"));
    charList_->setGeometry(8, 74, 180, 250);
    labelFor(charList_, "Character List", 8, 56, this);
    connect(charList_, &ClickListBox::clicked, this, &CharPage::CharListBoxClick);

    charEdit_ = new QLineEdit(this);
    charEdit_->setObjectName(QStringLiteral("InCharEdit"));
    makeNameBox(charEdit_, lumadex::CharEditor::kNameLength);
    charEdit_->setGeometry(8, 348, 180, 22);
    labelFor(charEdit_, "Input Char", 8, 330, this);
    // Enter in the name box adds, as "Add Char" does.
    connect(charEdit_, &QLineEdit::returnPressed, this, &CharPage::AddCharBtnClick);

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
        // The tag carries the bit, so the one shared handler knows which segment a box sets.
        box->setProperty("tag", bit);
        // Seven boxes per column, columns 100 apart: bit 9 lands in column 1, row 2, at (112, 58).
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

lumadex::CharEditor& CharPage::editor() {
    return session_.chars();
}

int CharPage::kind() const {
    return session_.setup().charSegmentKind();
}

int CharPage::selected() const {
    return charList_->selectedRow();
}

bool CharPage::shows(lumadex::DesignTable table) const {
    return table == lumadex::DesignTable::Char8 || table == lumadex::DesignTable::Char14;
}

void CharPage::selectRecord(lumadex::DesignTable table, int record, Selection) {
    if (!shows(table)) return;
    // A record of the 8- or 14-segment table first switches the page to that kind, so the row is
    // looked up in the right list.
    session_.setup().setCharSegmentKind(table == lumadex::DesignTable::Char8 ? 8 : 14);
    render(Selection::row(record), Selection::keep());
}

void CharPage::render(Selection select, Selection) {
    segNumBox_->setCurrentIndex(kind() == 8 ? 0 : 1);
    const std::vector<std::string> names = editor().names(kind());
    const int row = select.resolve(selected(), static_cast<int>(names.size()));
    charList_->fill(names);
    charList_->selectRow(row);
    const std::uint16_t pattern = editor().pattern(kind(), row);
    preview_->showLit(lumadex::CharEditor::litShapes(pattern, kind()));
    // Bit i of the pattern checks box i: pattern 0x0005 checks the boxes captioned A and C and
    // clears the rest.
    for (int bit = 0; bit < lumadex::kSegmentSlots; ++bit)
        segBoxes_[static_cast<std::size_t>(bit)]->setChecked(pattern & (1u << bit));
}

void CharPage::refresh() {
    render(Selection::row(0), Selection::keep());
}

void CharPage::projectLoaded() {
    // A loaded header whose segment size is 14 selects 14-segment characters; any other size, 16
    // or 0 included, selects 8.
    session_.setup().setCharSegmentKind(session_.project().header.segmentSize == 14 ? 14 : 8);
    redraw();
}

void CharPage::segmentKindsChanged() {
    redraw();
}

void CharPage::CharSegNumBoxChange() {
    // Index 0 is 8 segments and index 1 is 14, the order in which the items were added.
    session_.setup().setCharSegmentKind(segNumBox_->currentIndex() == 0 ? 8 : 14);
    // The whole page refresh of the panel editor, which ends in refresh().
    emit pageRefreshRequested();
}

void CharPage::CharListBoxClick() {
    redraw();
}

void CharPage::SegAClick(QCheckBox* box) {
    // The box's tag gives the bit; isChecked is already the new state, since clicked comes after
    // the toggle.
    finish(editor().setSegment(kind(), selected(), box->property("tag").toInt(), box->isChecked()));
}

void CharPage::AddCharBtnClick() {
    // The typed name goes to the editor as Latin-1 bytes, the same form the rename takes.
    finish(editor().addChar(kind(), latin1Bytes(charEdit_->text())));
}

void CharPage::ClearCharBtnClick() {
    finish(editor().clearChar(kind(), selected()));
}

void CharPage::Button6Click() {
    // The row and the name are fixed before the confirmation runs, and the editor is told whether
    // the user confirmed.
    const int s = selected();
    const std::string name = latin1Bytes(charEdit_->text());
    finish(runConfirmed(
        dialogs_, [&](bool confirmed) { return editor().changeName(kind(), s, name, confirmed); }));
}

void CharPage::Button7Click() {
    // Deletes the selected row of the current kind; the outcome goes to finish like every other
    // edit here.
    finish(editor().deleteChar(kind(), selected()));
}
