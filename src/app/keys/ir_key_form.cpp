#include "app/keys/ir_key_form.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>

#include "app/keys/key_lists.h"
#include "app/main/app_context.h"
#include "app/main/dialogs.h"
#include "app/widgets/button_list.h"
#include "app/widgets/click_list_box.h"
#include "app/widgets/latin1_text.h"
#include "app/widgets/outcome_view.h"
#include "app/widgets/report_box.h"
#include "core/board/hex_byte.h"

TIRKeyForm::TIRKeyForm(AppContext& context, lumadex::KeyNameEditor& names,
                       lumadex::IrKeyEditor& editor, QWidget* parent)
    : QWidget(parent), context_(context), names_(names), editor_(editor) {
    setObjectName(QStringLiteral("IRKeyForm"));
    setWindowTitle(QStringLiteral("IR KEY SETUP"));
    buildControls();
    names_.addListener(this);
    editor_.setListener(this);
    fillNames();
    fillSlots();
}

TIRKeyForm::~TIRKeyForm() {
    names_.removeListener(this);
    editor_.setListener(nullptr);
}

void TIRKeyForm::buildControls() {
    setFixedSize(660, 420);
    makeHeading(this, "IR KEY SETUP")->setGeometry(16, 8, 300, 28);

    struct BoxSpec {
        const char* label;
        const char* labelName;
        const char* boxName;
        QLineEdit** box;
    };
    const BoxSpec boxes[] = {
        {"Custom code", "InKeyCusLabel", "InKeyCusEdit", &inKeyCusEdit_},
        {"Custom Sub code", "InKeySubCusLabel", "InKeySubCusEdit", &inKeySubCusEdit_},
        {"Key Value", "InKeyDataLabel", "InKeyDataEdit", &inKeyDataEdit_},
    };
    int top = 44;
    for (const auto& entry : boxes) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QString::fromLatin1(entry.boxName));
        box->setGeometry(16, top + 20, 121, 22);
        makeBuddyLabel(this, entry.label, entry.labelName, box)->setGeometry(16, top, 121, 18);
        *entry.box = box;
        top += 52;
    }

    keyTypeBox_ = makeKeyTypeBox(this);
    keyTypeBox_->setGeometry(152, 64, 210, 24);
    connect(keyTypeBox_, &QComboBox::activated, this, &TIRKeyForm::KeyTypeBoxChange);
    keyDefList_ = makeCheckList(this, "IRKeyDefList");
    keyDefList_->setGeometry(152, 94, 210, 250);
    makeBuddyLabel(this, "Key define List", "IRKeyDefLabel", keyDefList_)
        ->setGeometry(152, 44, 210, 18);
    connect(keyDefList_, &ClickListBox::clicked, this, &TIRKeyForm::IRKeyDefListClick);

    inVKeyEdit_ = new QLineEdit(this);
    inVKeyEdit_->setObjectName(QStringLiteral("InVKeyEdit"));
    inVKeyEdit_->setMaxLength(lumadex::kMaxKeyNameLength);
    inVKeyEdit_->setGeometry(152, 376, 210, 22);
    makeBuddyLabel(this, "Input New Key Name", "InVKeyLabel", inVKeyEdit_)
        ->setGeometry(152, 356, 210, 18);

    keyList_ = makeCheckList(this, "IRKeyList");
    keyList_->setGeometry(376, 64, 160, 334);

    // One column of buttons, 40 pixels apart.
    buildButtons<TIRKeyForm>(
        this, this,
        {
            {"IRAssignBtn", "Assign Key", {548, 64, 100, 28}, &TIRKeyForm::IRAssignBtnClick},
            {"IRClrBtn", "Clear Key", {548, 104, 100, 28}, &TIRKeyForm::IRClrBtnClick},
            {"IRAddBtn", "Add New Key", {548, 144, 100, 28}, &TIRKeyForm::IRAddBtnClick},
            {"IRChangeName", "Change Name", {548, 184, 100, 28}, &TIRKeyForm::IRChangeNameClick},
            {"IRMakeFileBtn", "Make IR File", {548, 224, 100, 28}, &TIRKeyForm::IRMakeFileBtnClick},
            {"Button1", "Connect Key", {548, 264, 100, 28}, &TIRKeyForm::Button1Click},
            {"BitBtn4", "Close", {548, 304, 100, 28}, &TIRKeyForm::BitBtn4Click},
        });
}

void TIRKeyForm::fillNames() {
    fillNameList(keyDefList_, names_.names());
}

void TIRKeyForm::fillSlots() {
    fillSlotList(keyList_, editor_.slotLines());
}

void TIRKeyForm::keyNamesChanged() {
    fillNames();
}

void TIRKeyForm::keyReported(lumadex::KeyReport kind, std::uint8_t value) {
    switch (kind) {
        case lumadex::KeyReport::CustomCode: showReportValue(inKeyCusEdit_, value); break;
        case lumadex::KeyReport::CustomSubCode: showReportValue(inKeySubCusEdit_, value); break;
        case lumadex::KeyReport::KeyValue: showReportValue(inKeyDataEdit_, value); break;
        case lumadex::KeyReport::PanelKey: break;
    }
}

void TIRKeyForm::projectLoaded() {
    // The codes came from the file, not from a report: black, not red.
    inKeyCusEdit_->setText(latin1Text(lumadex::hexByte(editor_.customCode())));
    inKeySubCusEdit_->setText(latin1Text(lumadex::hexByte(editor_.customSubCode())));
    markReportAssigned(inKeyCusEdit_);
    markReportAssigned(inKeySubCusEdit_);
    fillNames();
    fillSlots();
}

void TIRKeyForm::IRAssignBtnClick() {
    const int nameRow = selectedRow(keyDefList_);
    const lumadex::EditOutcome outcome =
        editor_.assignKey(nameRow, inKeyDataEdit_->text().isEmpty());
    if (!showOutcome(*context_.dialogs, outcome)) return;
    tickRow(keyDefList_, nameRow);
    fillSlots();
    keyList_->scrollToItem(keyList_->item(outcome.select));
    for (QLineEdit* box : {inKeyCusEdit_, inKeySubCusEdit_, inKeyDataEdit_})
        markReportAssigned(box);
}

void TIRKeyForm::IRClrBtnClick() {
    const lumadex::EditOutcome outcome = editor_.clearKey(selectedRow(keyList_));
    if (!showOutcome(*context_.dialogs, outcome)) return;
    fillSlots();
    selectRow(keyList_, outcome.select);
}

void TIRKeyForm::IRAddBtnClick() {
    const lumadex::EditOutcome outcome = names_.addName(latin1Bytes(inVKeyEdit_->text()));
    // Both windows' name lists were filled again as the name went in.
    if (showOutcome(*context_.dialogs, outcome)) selectRow(keyDefList_, outcome.select);
}

void TIRKeyForm::IRChangeNameClick() {
    const lumadex::EditOutcome outcome =
        names_.changeName(selectedRow(keyDefList_), latin1Bytes(inVKeyEdit_->text()));
    if (showOutcome(*context_.dialogs, outcome)) selectRow(keyDefList_, outcome.select);
}

void TIRKeyForm::IRKeyDefListClick() {
    keyTypeBox_->setCurrentIndex(names_.keyTypePosition(selectedRow(keyDefList_)));
}

void TIRKeyForm::KeyTypeBoxChange() {
    selectRow(keyDefList_, names_.jumpToKeyType(keyTypeBox_->currentIndex()).select);
}

void TIRKeyForm::IRMakeFileBtnClick() {
    // IRSaveFileDg: text files offered, the name used as chosen.
    const QString path = context_.dialogs->saveFileName(QStringLiteral("IR File (*.txt)"));
    if (path.isEmpty()) return;
    const lumadex::EditOutcome outcome =
        editor_.writeIrFile(std::filesystem::path(path.toStdString()));
    // The message names the file as the system spells it (UTF-8).
    if (outcome.refused()) context_.dialogs->message(QString::fromStdString(outcome.text));
}

void TIRKeyForm::Button1Click() {
    editor_.connectKey();
}

void TIRKeyForm::BitBtn4Click() {
    hide();
}
