#include "app/keys/vfd_key_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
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

TVFDKeyForm::TVFDKeyForm(AppContext& context, lumadex::KeyNameEditor& names,
                         lumadex::VfdKeyEditor& editor, QWidget* parent)
    : QWidget(parent), context_(context), names_(names), editor_(editor) {
    setObjectName(QStringLiteral("VFDKeyForm"));
    setWindowTitle(QStringLiteral("VFDKeyForm"));
    buildControls();
    names_.addListener(this);
    editor_.setListener(this);
    fillNames();
    fillSlots();
}

TVFDKeyForm::~TVFDKeyForm() {
    names_.removeListener(this);
    editor_.setListener(nullptr);
}

void TVFDKeyForm::buildControls() {
    setFixedSize(660, 420);
    makeHeading(this, "VFD KEY SETUP")->setGeometry(16, 8, 300, 28);

    inKeyValEdit_ = new QLineEdit(this);
    inKeyValEdit_->setObjectName(QStringLiteral("InKeyValEdit"));
    inKeyValEdit_->setGeometry(16, 64, 121, 22);
    makeBuddyLabel(this, "Receive  Key Value", "InKeyValLabel", inKeyValEdit_)
        ->setGeometry(16, 44, 121, 18);

    vfdIcBox_ = new QComboBox(this);
    vfdIcBox_->setObjectName(QStringLiteral("VFDICBox"));
    vfdIcBox_->addItems({QStringLiteral("F16311"), QStringLiteral("F16312")});
    vfdIcBox_->setGeometry(16, 116, 121, 24);
    makeBuddyLabel(this, "VFD Driver Mode", "VFDICLabel", vfdIcBox_)->setGeometry(16, 96, 121, 18);
    connect(vfdIcBox_, &QComboBox::activated, this, &TVFDKeyForm::VFDICBoxChange);

    auto* leds = new QGroupBox(QStringLiteral("LED Setup"), this);
    leds->setObjectName(QStringLiteral("LedGroup"));
    leds->setGeometry(16, 156, 121, 156);
    struct LedSpec {
        const char* name;
        const char* caption;
    };
    const LedSpec ledSpecs[lumadex::VfdKeyEditor::kLedBoxes] = {
        {"Led1Box", "Led 1"}, {"Led2Box", "Led 2 "}, {"Led3Box", "Led 3"},
        {"Led4Box", "Led 4"}, {"LedBox5", "Led5"},
    };
    for (int i = 0; i < lumadex::VfdKeyEditor::kLedBoxes; ++i) {
        auto* box = new QCheckBox(QString::fromLatin1(ledSpecs[i].caption), leds);
        box->setObjectName(QString::fromLatin1(ledSpecs[i].name));
        box->setGeometry(12, 24 + 25 * i, 100, 22);
        connect(box, &QCheckBox::clicked, this, [this, i] { Led1BoxClick(i); });
        ledBoxes_[static_cast<std::size_t>(i)] = box;
    }

    keyTypeBox_ = makeKeyTypeBox(this);
    keyTypeBox_->setGeometry(152, 64, 210, 24);
    connect(keyTypeBox_, &QComboBox::activated, this, &TVFDKeyForm::KeyTypeBoxChange);
    keyDefList_ = makeCheckList(this, "VFDKeyDefList");
    keyDefList_->setGeometry(152, 94, 210, 250);
    makeBuddyLabel(this, "Key define List", "VFDKeyDefLabel", keyDefList_)
        ->setGeometry(152, 44, 210, 18);
    connect(keyDefList_, &ClickListBox::clicked, this, &TVFDKeyForm::VFDKeyDefListClick);

    inVKeyEdit_ = new QLineEdit(this);
    inVKeyEdit_->setObjectName(QStringLiteral("InVKeyEdit"));
    inVKeyEdit_->setMaxLength(lumadex::kMaxKeyNameLength);
    inVKeyEdit_->setGeometry(152, 376, 210, 22);
    makeBuddyLabel(this, "Input New Key Name", "InVKeyLabel", inVKeyEdit_)
        ->setGeometry(152, 356, 210, 18);

    keyList_ = makeCheckList(this, "VFDKeyList");
    keyList_->setGeometry(376, 64, 160, 334);

    // One column of buttons, 40 pixels apart.
    buildButtons<TVFDKeyForm>(
        this, this,
        {
            {"VKeyAssBtn", "Assign Key", {548, 64, 100, 28}, &TVFDKeyForm::VKeyAssBtnClick},
            {"VKeyClrtBtn", "Clear Key", {548, 104, 100, 28}, &TVFDKeyForm::VKeyClrtBtnClick},
            {"VKAddBtn", "Add New Key", {548, 144, 100, 28}, &TVFDKeyForm::VKAddBtnClick},
            {"VFDChange", "Change Name", {548, 184, 100, 28}, &TVFDKeyForm::VFDChangeClick},
            {"VMakeBtn", "Make Key File", {548, 224, 100, 28}, &TVFDKeyForm::VMakeBtnClick},
            {"Button1", "Connect Key", {548, 264, 100, 28}, &TVFDKeyForm::Button1Click},
            {"VKeyClsBtn", "Close", {548, 304, 100, 28}, &TVFDKeyForm::VKeyClsBtnClick},
        });
}

void TVFDKeyForm::fillNames() {
    fillNameList(keyDefList_, names_.names());
}

void TVFDKeyForm::fillSlots() {
    fillSlotList(keyList_, editor_.slotLines());
}

void TVFDKeyForm::keyNamesChanged() {
    fillNames();
}

void TVFDKeyForm::keyReported(lumadex::KeyReport, std::uint8_t value) {
    showReportValue(inKeyValEdit_, value);
}

void TVFDKeyForm::projectLoaded() {
    editor_.projectLoaded();
    vfdIcBox_->setCurrentIndex(editor_.keyIcType());
    fillNames();
    fillSlots();
}

void TVFDKeyForm::VKeyAssBtnClick() {
    const int nameRow = selectedRow(keyDefList_);
    const lumadex::EditOutcome outcome =
        editor_.assignKey(nameRow, inKeyValEdit_->text().isEmpty());
    if (!showOutcome(*context_.dialogs, outcome)) return;
    tickRow(keyDefList_, nameRow);
    fillSlots();
    keyList_->scrollToItem(keyList_->item(outcome.select));
    markReportAssigned(inKeyValEdit_);
}

void TVFDKeyForm::VKeyClrtBtnClick() {
    const lumadex::EditOutcome outcome = editor_.clearKey(selectedRow(keyList_));
    if (!showOutcome(*context_.dialogs, outcome)) return;
    fillSlots();
    selectRow(keyList_, outcome.select);
}

void TVFDKeyForm::VKAddBtnClick() {
    const lumadex::EditOutcome outcome = names_.addName(latin1Bytes(inVKeyEdit_->text()));
    // Both windows' name lists were filled again as the name went in.
    if (showOutcome(*context_.dialogs, outcome)) selectRow(keyDefList_, outcome.select);
}

void TVFDKeyForm::VFDChangeClick() {
    const lumadex::EditOutcome outcome =
        names_.changeName(selectedRow(keyDefList_), latin1Bytes(inVKeyEdit_->text()));
    if (showOutcome(*context_.dialogs, outcome)) selectRow(keyDefList_, outcome.select);
}

void TVFDKeyForm::VFDKeyDefListClick() {
    keyTypeBox_->setCurrentIndex(names_.keyTypePosition(selectedRow(keyDefList_)));
}

void TVFDKeyForm::KeyTypeBoxChange() {
    selectRow(keyDefList_, names_.jumpToKeyType(keyTypeBox_->currentIndex()).select);
}

void TVFDKeyForm::VFDICBoxChange() {
    editor_.selectKeyIc(vfdIcBox_->currentIndex());
    fillSlots();
}

void TVFDKeyForm::Led1BoxClick(int box) {
    editor_.setLed(box, ledBoxes_[static_cast<std::size_t>(box)]->isChecked());
}

void TVFDKeyForm::VMakeBtnClick() {
    // VKeySaveDg: no filter, the name used as chosen.
    const QString path = context_.dialogs->saveFileName(QString());
    if (path.isEmpty()) return;
    const lumadex::EditOutcome outcome =
        editor_.writeKeyFile(std::filesystem::path(path.toStdString()));
    // The message names the file as the system spells it (UTF-8).
    if (outcome.refused()) context_.dialogs->message(QString::fromStdString(outcome.text));
}

void TVFDKeyForm::Button1Click() {
    editor_.connectKey();
}

void TVFDKeyForm::VKeyClsBtnClick() {
    hide();
}
