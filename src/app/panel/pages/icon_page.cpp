/*
 * Builds the Icon page's controls and passes each action to the session's IconEditor, which keeps
 * the icons and their rules. Each handler reads the selected row or the typed name, calls the
 * editor, and ends in finish, which redraws through render with the outcome's selection. render
 * refills the icon list and the read-only "Cur Ram Bit" edit. Rename and Clear All go through
 * runConfirmed, so the editor decides with the user's answer.
 */
#include "app/panel/pages/icon_page.h"

#include <QLineEdit>

#include "app/context/outcome_view.h"
#include "app/widgets/button_list.h"
#include "app/widgets/click_list_box.h"
#include "app/widgets/edit_text_colour.h"
#include "app/widgets/latin1_text.h"
#include "app/widgets/name_box.h"
#include "app/widgets/page_controls.h"
#include "core/panel/panel_session.h"

using lumadex::EditOutcome;
using lumadex::Selection;

IconPage::IconPage(lumadex::PanelSession& session, Dialogs& dialogs)
    : PanelPage(session, dialogs, "IconPage") {
    buildControls();
}

void IconPage::buildControls() {
    iconList_ = new ClickListBox(this);
    iconList_->setObjectName(QStringLiteral("IconListBox"));
    iconList_->setGeometry(8, 24, 160, 400);
    addBuddyLabel(this, QStringLiteral("Icon List"), iconList_, {8, 6, 160, 16});
    connect(iconList_, &ClickListBox::clicked, this, &IconPage::IconListBoxClick);

    bitEdit_ = new QLineEdit(this);
    bitEdit_->setObjectName(QStringLiteral("IconRBEdit"));
    // Read-only: render alone writes the selected icon's bit here.
    bitEdit_->setReadOnly(true);
    bitEdit_->setGeometry(180, 24, 100, 21);
    addBuddyLabel(this, QStringLiteral("Cur Ram Bit"), bitEdit_, {180, 6, 100, 16});

    // The page's In RamBit edit, shown red by the base class when a grid cell changes.
    addRamBitEdit("InIconRBEdit", 296, 6);

    nameEdit_ = new QLineEdit(this);
    nameEdit_->setObjectName(QStringLiteral("InIconNameEdit"));
    makeNameBox(nameEdit_, lumadex::kIconNameLength);
    nameEdit_->setGeometry(180, 72, 196, 21);
    addBuddyLabel(this, QStringLiteral("Input Icon Name"), nameEdit_, {180, 54, 196, 16});
    // Enter in the name box adds, as "Add Icon" does.
    connect(nameEdit_, &QLineEdit::returnPressed, this, &IconPage::IconAddBtnClick);

    buildButtons<IconPage>(
        this, this,
        {
            {"IconAssgnBtn", "Update Icon", {180, 110, 96, 25}, &IconPage::IconAssgnBtnClick},
            {"IconShowBtn", "Show Icon", {280, 110, 96, 25}, &IconPage::IconShowBtnClick},
            {"IconAddBtn", "Add Icon", {180, 142, 96, 25}, &IconPage::IconAddBtnClick},
            {"IconInsBtn", "Insert Icon", {280, 142, 96, 25}, &IconPage::IconInsBtnClick},
            {"Button5", "Change Name", {180, 174, 96, 25}, &IconPage::Button5Click},
            {"IconCleanBtn", "Delete Icon", {280, 174, 96, 25}, &IconPage::IconCleanBtnClick},
            {"IconClrBtn", "Clear Icon", {180, 206, 96, 25}, &IconPage::IconClrBtnClick},
            {"IconClrAllBtn", "Clear All", {280, 206, 96, 25}, &IconPage::IconClrAllBtnClick},
        });
}

lumadex::IconEditor& IconPage::editor() {
    return session_.icons();
}

int IconPage::selected() const {
    return iconList_->selectedRow();
}

std::string IconPage::typedName() const {
    return latin1Bytes(nameEdit_->text());
}

bool IconPage::shows(lumadex::DesignTable table) const {
    return table == lumadex::DesignTable::Icons;
}

// The icon list has no second list, so the line selection is ignored.
void IconPage::render(Selection select, Selection) {
    const std::vector<std::string> names = editor().names();
    // The row is resolved before fill replaces the list, so keep() means the row shown until now.
    const int row = select.resolve(selected(), static_cast<int>(names.size()));
    iconList_->fill(names);
    iconList_->selectRow(row);
    // The row may be negative with nothing selected; it goes to bitText as is.
    bitEdit_->setText(latin1Text(editor().bitText(row)));
}

void IconPage::refresh() {
    // After a switch to the page nothing is selected.
    render(Selection::none(), Selection::keep());
}

void IconPage::created() {
    render(Selection::row(0), Selection::keep());
}

void IconPage::IconListBoxClick() {
    // The clicked row is kept and the bit edit follows it.
    redraw();
}

void IconPage::IconAssgnBtnClick() {
    // The In RamBit edit turns black only when the update went through.
    if (finish(editor().update(selected()))) setEditTextColour(ramBitEdit_, Qt::black);
}

void IconPage::IconAddBtnClick() {
    const EditOutcome outcome = editor().add(typedName());
    // The edit turns black only for an accepted add, and before finish redraws.
    if (outcome.accepted()) setEditTextColour(ramBitEdit_, Qt::black);
    finish(outcome);
}

void IconPage::IconInsBtnClick() {
    finish(editor().insert(selected(), typedName()));
}

void IconPage::IconCleanBtnClick() {
    finish(editor().remove(selected()));
}

void IconPage::IconClrBtnClick() {
    finish(editor().clear(selected()));
}

void IconPage::IconClrAllBtnClick() {
    // The editor gets the user's answer as yes, and its outcome goes to finish.
    finish(runConfirmed(dialogs_, [this](bool yes) { return editor().clearAll(yes); }));
}

void IconPage::Button5Click() {
    // The row and the name are read once, before runConfirmed, and the lambda takes them by
    // reference.
    const int s = selected();
    const std::string name = typedName();
    finish(runConfirmed(dialogs_, [&](bool yes) { return editor().rename(s, name, yes); }));
}

void IconPage::IconShowBtnClick() {
    lumadex::ShowSequence steps;
    const EditOutcome outcome = editor().show(selected(), steps);
    // Nothing plays unless the editor accepted the show.
    if (outcome.accepted()) session_.play(steps);
    finish(outcome);
}
