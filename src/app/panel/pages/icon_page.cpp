#include "app/panel/pages/icon_page.h"

#include <QLineEdit>

#include "app/main/app_context.h"
#include "app/panel/vfd_form.h"
#include "app/widgets/button_list.h"
#include "app/widgets/click_list_box.h"
#include "app/widgets/edit_text_colour.h"
#include "app/widgets/latin1_text.h"
#include "app/widgets/outcome_view.h"
#include "app/widgets/page_controls.h"

using lumadex::EditOutcome;

IconPage::IconPage(AppContext& context, TVFDForm& form)
    : PanelPage(context, form, "IconPage"), editor_(context.project, form.grid()) {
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
    bitEdit_->setReadOnly(true);
    bitEdit_->setGeometry(180, 24, 100, 21);
    addBuddyLabel(this, QStringLiteral("Cur Ram Bit"), bitEdit_, {180, 6, 100, 16});

    addRamBitEdit("InIconRBEdit", 296, 6);

    nameEdit_ = new QLineEdit(this);
    nameEdit_->setObjectName(QStringLiteral("InIconNameEdit"));
    nameEdit_->setMaxLength(lumadex::kIconNameLength);
    nameEdit_->setGeometry(180, 72, 196, 21);
    addBuddyLabel(this, QStringLiteral("Input Icon Name"), nameEdit_, {180, 54, 196, 16});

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

int IconPage::selected() const {
    return iconList_->selectedRow();
}

std::string IconPage::typedName() const {
    return latin1Bytes(nameEdit_->text());
}

void IconPage::fillAndSelect(int row) {
    iconList_->fill(editor_.names());
    iconList_->selectRow(row);
}

void IconPage::showBit(int position) {
    bitEdit_->setText(latin1Text(editor_.bitText(position)));
}

void IconPage::refresh() {
    iconList_->fill(editor_.names());
}

void IconPage::created() {
    fillAndSelect(0);
    showBit(0);
}

void IconPage::IconListBoxClick() {
    const int s = selected();
    if (s >= 0) showBit(s);
}

void IconPage::IconAssgnBtnClick() {
    const EditOutcome outcome = editor_.update(selected());
    if (!showOutcome(*context_.dialogs, outcome)) return;
    showBit(outcome.select);
    setEditTextColour(ramBitEdit_, Qt::black);
}

void IconPage::IconAddBtnClick() {
    const EditOutcome outcome = editor_.add(typedName());
    if (!showOutcome(*context_.dialogs, outcome)) return;
    setEditTextColour(ramBitEdit_, Qt::black);
    fillAndSelect(outcome.select);
    showBit(outcome.select);
}

void IconPage::IconInsBtnClick() {
    const EditOutcome outcome = editor_.insert(selected(), typedName());
    if (!showOutcome(*context_.dialogs, outcome)) return;
    fillAndSelect(outcome.select);
    showBit(outcome.select);
}

void IconPage::IconCleanBtnClick() {
    const EditOutcome outcome = editor_.remove(selected());
    if (!showOutcome(*context_.dialogs, outcome)) return;
    fillAndSelect(outcome.select);
    showBit(outcome.select);
}

void IconPage::IconClrBtnClick() {
    const EditOutcome outcome = editor_.clear(selected());
    if (!showOutcome(*context_.dialogs, outcome)) return;
    showBit(outcome.select);
}

void IconPage::IconClrAllBtnClick() {
    const EditOutcome outcome =
        runConfirmed(*context_.dialogs, [this](bool yes) { return editor_.clearAll(yes); });
    if (!outcome.changed) return;
    fillAndSelect(outcome.select);
    showBit(outcome.select);
}

void IconPage::Button5Click() {
    const int s = selected();
    const std::string name = typedName();
    const EditOutcome outcome =
        runConfirmed(*context_.dialogs, [&](bool yes) { return editor_.rename(s, name, yes); });
    if (!outcome.changed) return;
    fillAndSelect(outcome.select);
}

void IconPage::IconShowBtnClick() {
    lumadex::ShowSequence steps;
    if (!showOutcome(*context_.dialogs, editor_.show(selected(), steps))) return;
    lumadex::playShow(steps, form_.grid(), *context_.board);
}
