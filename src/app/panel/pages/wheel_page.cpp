#include "app/panel/pages/wheel_page.h"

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

WheelPage::WheelPage(AppContext& context, TVFDForm& form)
    : PanelPage(context, form, "WheelPage"), editor_(context.project, form.grid()) {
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

int WheelPage::selected() const {
    return wheelList_->selectedRow();
}

void WheelPage::fillList() {
    wheelList_->fill(editor_.lines());
}

void WheelPage::showPoint(int position) {
    currentEdit_->setText(latin1Text(editor_.pointText(position)));
}

void WheelPage::refresh() {
    fillList();
    showPoint(0);
    wheelList_->selectRow(0);
}

void WheelPage::created() {
    refresh();
}

void WheelPage::WheelListBoxClick() {
    const int s = selected();
    if (s >= 0) showPoint(s);
}

void WheelPage::WheelAddBtnClick() {
    const EditOutcome outcome = editor_.add();
    if (!showOutcome(*context_.dialogs, outcome)) return;
    fillList();
    wheelList_->selectRow(outcome.select);
    showPoint(outcome.select);
    setEditTextColour(ramBitEdit_, Qt::black);
}

void WheelPage::WheUpdBtnClick() {
    // The edit has text once any grid cell has changed state.
    const EditOutcome outcome = editor_.update(selected(), !ramBitEdit_->text().isEmpty());
    if (!showOutcome(*context_.dialogs, outcome)) return;
    fillList();
    showPoint(outcome.select);
    setEditTextColour(ramBitEdit_, Qt::black);
}

void WheelPage::WheelInsBtnClick() {
    if (!showOutcome(*context_.dialogs, editor_.insert(selected()))) return;
    // The whole page refresh of the panel editor, which ends in refresh()
    // and so shows point 0.
    form_.VFDConPageChange();
}

void WheelPage::WheClrBtnClick() {
    const EditOutcome outcome = editor_.remove(selected());
    if (!showOutcome(*context_.dialogs, outcome)) return;
    fillList();
    wheelList_->selectRow(outcome.select);
    showPoint(outcome.select);
}

void WheelPage::WheClrAllBtnClick() {
    const EditOutcome outcome =
        runConfirmed(*context_.dialogs, [this](bool yes) { return editor_.clearAll(yes); });
    if (outcome.changed) fillList();
}

void WheelPage::WheShowOneBtnClick() {
    lumadex::ShowSequence steps;
    if (!showOutcome(*context_.dialogs, editor_.show(selected(), steps))) return;
    lumadex::playShow(steps, form_.grid(), *context_.board);
}
