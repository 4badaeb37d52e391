/*
 * Builds the Wheel page's list, "Current Pos" box, RAM bit edit and buttons, and passes each
 * button press to the session's WheelEditor, reporting the result through finish(). render()
 * refills the point list from editor().lines(), picks its row through the Selection and sets
 * "Current Pos" from shown_, which keeps the last point shown from one render to the next. Add and
 * Update turn the RAM bit edit's text black when finish() accepts the outcome. Insert asks for a
 * whole page refresh instead, and Show plays the editor's steps only when the editor accepts them.
 */
#include "app/panel/pages/wheel_page.h"

#include <QLineEdit>

#include "app/context/outcome_view.h"
#include "app/widgets/button_list.h"
#include "app/widgets/click_list_box.h"
#include "app/widgets/edit_text_colour.h"
#include "app/widgets/latin1_text.h"
#include "app/widgets/page_controls.h"
#include "core/panel/panel_session.h"

using lumadex::EditOutcome;
using lumadex::Selection;

WheelPage::WheelPage(lumadex::PanelSession& session, Dialogs& dialogs)
    : PanelPage(session, dialogs, "WheelPage") {
    buildControls();
}

void WheelPage::buildControls() {
    wheelList_ = new ClickListBox(this);
    wheelList_->setObjectName(QStringLiteral("WheelListBox"));
    wheelList_->setGeometry(8, 24, 160, 400);
    addBuddyLabel(this, QStringLiteral("Wheel List"), wheelList_, {8, 6, 160, 16});
    connect(wheelList_, &ClickListBox::clicked, this, &WheelPage::WheelListBoxClick);

    currentEdit_ = new QLineEdit(this);
    currentEdit_->setObjectName(QStringLiteral("WheelCurEdit"));
    currentEdit_->setReadOnly(true);
    currentEdit_->setGeometry(180, 24, 100, 21);
    addBuddyLabel(this, QStringLiteral("Current Pos"), currentEdit_, {180, 6, 100, 16});

    addRamBitEdit("InWheelEdit", 296, 6);

    buildButtons<WheelPage>(
        this, this,
        {
            {"WheelAddBtn", "Add Point", {180, 64, 96, 25}, &WheelPage::WheelAddBtnClick},
            {"WheUpdBtn", "Update Point", {280, 64, 96, 25}, &WheelPage::WheUpdBtnClick},
            {"WheelInsBtn", "Insert Point", {180, 96, 96, 25}, &WheelPage::WheelInsBtnClick},
            {"WheShowOneBtn", "Show Point", {280, 96, 96, 25}, &WheelPage::WheShowOneBtnClick},
            {"WheClrBtn", "Clear Point", {180, 128, 96, 25}, &WheelPage::WheClrBtnClick},
            {"WheClrAllBtn", "Clear ALL", {280, 128, 96, 25}, &WheelPage::WheClrAllBtnClick},
        });
}

lumadex::WheelEditor& WheelPage::editor() {
    return session_.wheel();
}

int WheelPage::selected() const {
    return wheelList_->selectedRow();
}

bool WheelPage::shows(lumadex::DesignTable table) const {
    return table == lumadex::DesignTable::Wheel;
}

void WheelPage::render(Selection select, Selection line) {
    const std::vector<std::string> lines = editor().lines();
    // The Selection picks the row from the current selection and the line count, read before
    // fill() replaces the list and its selection.
    const int row = select.resolve(selected(), static_cast<int>(lines.size()));
    wheelList_->fill(lines);
    wheelList_->selectRow(row);
    // shown_ changes only when `line` names a point or a row is selected; with neither, "Current
    // Pos" repeats the point it showed before.
    if (const auto named = line.named())
        shown_ = *named;
    else if (row >= 0)
        shown_ = row;
    currentEdit_->setText(latin1Text(editor().pointText(shown_)));
}

void WheelPage::refresh() {
    // Selects point 0 and names it for "Current Pos", the state the page has on entering.
    render(Selection::row(0), Selection::row(0));
}

void WheelPage::created() {
    refresh();
}

void WheelPage::WheelListBoxClick() {
    redraw();
}

void WheelPage::WheelAddBtnClick() {
    if (finish(editor().add())) setEditTextColour(ramBitEdit_, Qt::black);
}

void WheelPage::WheUpdBtnClick() {
    if (finish(editor().update(selected()))) setEditTextColour(ramBitEdit_, Qt::black);
}

void WheelPage::WheelInsBtnClick() {
    // The point list is shown as on entering the page: the panel editor's
    // whole page refresh, which ends in refresh() and so shows point 0.
    if (finish(editor().insert(selected()))) emit pageRefreshRequested();
}

void WheelPage::WheClrBtnClick() {
    finish(editor().remove(selected()));
}

void WheelPage::WheClrAllBtnClick() {
    // The confirm dialog's answer goes to clearAll, so the editor decides what a "no" leaves in
    // place.
    finish(runConfirmed(dialogs_, [this](bool yes) { return editor().clearAll(yes); }));
}

void WheelPage::WheShowOneBtnClick() {
    lumadex::ShowSequence steps;
    const EditOutcome outcome = editor().show(selected(), steps);
    // A refused show sends nothing to the board; finish() still reports the outcome either way.
    if (outcome.accepted()) session_.play(steps);
    finish(outcome);
}
