/*
 * Builds the Text page and passes its actions to the session's TextEditor: a message list, the
 * selected message's character array, and a character list of the 8- or 14-segment kind. The kind
 * lives in the session setup and is shared with other pages, and kind() reads it on each use.
 * render draws all three lists. arrayMessage_ remembers which message the array shows, so the
 * array stays filled when no message is selected. Most handlers end in finish. Show Text, Show
 * Char and Show Cross also play a ShowSequence on the board, and Show Char writes the lit bits
 * into a read-only box.
 */
#include "app/panel/pages/text_page.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include "app/context/outcome_view.h"
#include "app/widgets/button_list.h"
#include "app/widgets/click_list_box.h"
#include "app/widgets/latin1_text.h"
#include "app/widgets/name_box.h"
#include "app/widgets/tab_order.h"
#include "core/panel/panel_session.h"

using lumadex::Selection;

namespace {

// Every label gets the same 120-pixel width.
QLabel* labelFor(QWidget* control, const char* caption, int left, int top, QWidget* parent) {
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->setGeometry(left, top, 120, 16);
    label->setBuddy(control);
    return label;
}

}  // namespace

TextPage::TextPage(lumadex::PanelSession& session, Dialogs& dialogs)
    : PanelPage(session, dialogs, "TextPage") {
    buildControls();
}

void TextPage::buildControls() {
    textList_ = new ClickListBox(this);
    textList_->setObjectName(QStringLiteral("TextListBox"));
    textList_->setGeometry(8, 22, 128, 218);
    labelFor(textList_, "Text List", 8, 4, this);
    connect(textList_, &ClickListBox::clicked, this, &TextPage::TextListBoxClick);
    // The label menu's "Set as Cross Direct" works on this selection from any
    // page, however it came about.
    connect(textList_, &QListWidget::itemSelectionChanged, this,
            [this] { editor().setSelectedMessage(selectedMessage()); });

    textEdit_ = new QLineEdit(this);
    textEdit_->setObjectName(QStringLiteral("InTxtEdit"));
    makeNameBox(textEdit_, lumadex::TextEditor::kNameLength);
    textEdit_->setGeometry(8, 262, 128, 22);
    labelFor(textEdit_, "Input new text", 8, 244, this);
    // Enter in the name box adds, as "Add Text" does.
    connect(textEdit_, &QLineEdit::returnPressed, this, &TextPage::TxtAddBtnClick);

    arrayList_ = new ClickListBox(this);
    arrayList_->setObjectName(QStringLiteral("TxtArrayListBox"));
    arrayList_->setGeometry(142, 22, 160, 342);
    labelFor(arrayList_, "Char Array", 142, 4, this);
    // A click on a cell goes to the editor's selectCell through its handler.
    connect(arrayList_, &ClickListBox::clicked, this, &TextPage::TxtArrayListBoxClick);

    charSelBox_ = new QComboBox(this);
    charSelBox_->setObjectName(QStringLiteral("TxtCharSelBox"));
    charSelBox_->addItems({QStringLiteral("8 Seg Char"), QStringLiteral("14 Seg Char")});
    // Starts at 14; render sets the box from the setup's kind on every draw.
    charSelBox_->setCurrentIndex(1);
    charSelBox_->setGeometry(308, 22, 104, 22);
    // activated comes only from the user, so render setting the index runs no handler.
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

    // The list names controls by object name, so renaming a control means changing its name here
    // too.
    orderTabs(this,
              {"TextListBox", "InTxtEdit", "TxtAddBtn", "DelTxBtn", "ChanNamrBtn", "Button3",
               "TxtClrAllBtn", "ShowCrossBtn", "TxtArrayListBox", "TxtDispList", "TxtCharSelBox",
               "TxtCharListBox", "TxtUpdBtn", "TxtClrCharBtn", "TurnOnBtn", "TxtShowCharBtn"});
}

lumadex::TextEditor& TextPage::editor() {
    return session_.texts();
}

// 8 or 14, as written by projectLoaded and TxtCharSelBoxChange.
int TextPage::kind() const {
    return session_.setup().textSegmentKind();
}

int TextPage::selectedMessage() const {
    return textList_->selectedRow();
}

int TextPage::selectedCell() const {
    return arrayList_->selectedRow();
}

int TextPage::selectedCharacter() const {
    return charList_->selectedRow();
}

// A change to any of these five tables redraws the page through designChanged.
bool TextPage::shows(lumadex::DesignTable table) const {
    return table == lumadex::DesignTable::Texts || table == lumadex::DesignTable::CrossDirect ||
           table == lumadex::DesignTable::Char8 || table == lumadex::DesignTable::Char14 ||
           table == lumadex::DesignTable::Digits;
}

// Each line becomes a checkable item that starts unchecked. The tooltips are set after every item
// is in the list.
void TextPage::fillArray(int message) {
    arrayList_->clear();
    for (const auto& line : editor().arrayLines(message)) {
        auto* item = new QListWidgetItem(latin1Text(line), arrayList_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    arrayList_->showCutTextsAsToolTips();
}

void TextPage::render(Selection select, Selection line) {
    // A kind of 8 picks index 0; any other kind, such as 14, picks index 1.
    charSelBox_->setCurrentIndex(kind() == 8 ? 0 : 1);
    const std::vector<std::string> lines = editor().listLines();
    // The row is resolved before fill replaces the list, so keep() refers to the row shown until
    // now.
    const int message = select.resolve(selectedMessage(), static_cast<int>(lines.size()));
    textList_->fill(lines);
    textList_->selectRow(message);
    // The editor is told of the resolved message, a negative row included.
    editor().setSelectedMessage(message);
    // With nothing selected, the array keeps the message it showed last.
    if (message >= 0) arrayMessage_ = message;
    fillArray(arrayMessage_);
    // The editor chooses the array row to select.
    arrayList_->selectRow(editor().cellToSelect());
    const std::vector<std::string> characters = editor().characterNames(kind());
    // The second selection picks the character, resolved against the count for the current kind.
    const int character = line.resolve(selectedCharacter(), static_cast<int>(characters.size()));
    charList_->fill(characters);
    charList_->selectRow(character);
}

void TextPage::refresh() {
    // The page is drawn at the first message whatever enterPage returns, and its outcome is shown
    // afterwards, not through finish.
    const auto outcome = editor().enterPage();
    arrayMessage_ = 0;
    render(Selection::row(0), Selection::none());
    showOutcome(dialogs_, outcome);
}

void TextPage::projectLoaded() {
    // A header segment size of 8 gives kind 8; any other value, such as 14 or 0, gives 14. The
    // character selection is cleared.
    session_.setup().setTextSegmentKind(session_.project().header.segmentSize == 8 ? 8 : 14);
    render(Selection::keep(), Selection::none());
}

void TextPage::segmentKindsChanged() {
    // Only redraws, so the new kind shows without any handler running.
    render(Selection::keep(), Selection::none());
}

void TextPage::TextListBoxClick() {
    const int t = selectedMessage();
    // The editor hears of the click even with no row selected; only a selected row's outcome goes
    // on to finish.
    const auto outcome = editor().selectMessage(t);
    if (t < 0) return;
    finish(outcome);
}

void TextPage::TxtAddBtnClick() {
    finish(editor().addText(latin1Bytes(textEdit_->text())));
}

void TextPage::DelTxBtnClick() {
    const int t = selectedMessage();
    // The array follows the message now at the selected place, so that no
    // edit lands on a message the array does not show.
    finish(
        runConfirmed(dialogs_, [&](bool confirmed) { return editor().deleteText(t, confirmed); }));
}

void TextPage::ChanNamrBtnClick() {
    const int t = selectedMessage();
    const std::string name = latin1Bytes(textEdit_->text());
    finish(runConfirmed(dialogs_,
                        [&](bool confirmed) { return editor().changeName(t, name, confirmed); }));
}

void TextPage::Button3Click() {
    finish(editor().clearText(selectedMessage()));
}

void TextPage::TxtClrAllBtnClick() {
    const int t = selectedMessage();
    finish(runConfirmed(dialogs_, [&](bool confirmed) { return editor().clearAll(t, confirmed); }));
}

void TextPage::TxtCharSelBoxChange() {
    // Index 0 stores 8 and index 1 stores 14 in the setup. The character selection is cleared
    // because the list now holds the other kind.
    session_.setup().setTextSegmentKind(charSelBox_->currentIndex() == 0 ? 8 : 14);
    render(Selection::keep(), Selection::none());
}

void TextPage::TxtArrayListBoxClick() {
    finish(editor().selectCell(selectedMessage(), selectedCell()));
}

void TextPage::TxtUpdBtnClick() {
    // The current kind goes with the character row, so the cell takes a character of the kind the
    // list shows.
    finish(editor().updateChar(selectedMessage(), selectedCell(), selectedCharacter(), kind()));
}

void TextPage::TxtClrCharBtnClick() {
    finish(editor().clearChar(selectedMessage(), selectedCell()));
}

void TextPage::TurnOnBtnClick() {
    lumadex::ShowSequence steps;
    const auto outcome = editor().showText(selectedMessage(), steps);
    // The display goes off even when no message is selected.
    session_.play(steps);
    finish(outcome);
}

void TextPage::TxtShowCharBtnClick() {
    lumadex::ShowSequence steps;
    std::vector<std::string> lines;
    const auto outcome = editor().showChar(selectedMessage(), selectedCell(), steps, lines);
    // If the editor refuses, nothing plays and the box keeps its earlier lines; if it accepts, the
    // box is cleared and gets one line per lit bit.
    if (!finish(outcome)) return;
    dispList_->clear();
    session_.play(steps);
    for (const auto& line : lines) dispList_->append(latin1Text(line));
}

void TextPage::ShowCrossBtnClick() {
    lumadex::ShowSequence steps;
    std::vector<int> marks;
    const auto outcome = session_.crossDirect().showCross(steps, marks);
    // Crosses are marked only for an accepted outcome. The run plays after finish has redrawn the
    // page.
    if (outcome.accepted())
        for (const int message : marks) editor().markCross(message);
    if (finish(outcome)) session_.play(steps);
}
