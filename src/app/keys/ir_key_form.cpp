/*
 * The IR key window built on KeyForm. It adds three report boxes (custom code, custom sub code and
 * key value) and a column of seven buttons, and it forwards their handlers either to IrKeyEditor
 * or to KeyForm's shared name handlers. Received values arrive through keyReported and land in the
 * boxes, while showCustomCodes writes the design's codes into the same boxes instead. Slot lines
 * come from the editor, so KeyForm's refills follow it. The constructor registers the window as
 * the editor's listener and the destructor clears it again.
 */
#include "app/keys/ir_key_form.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>

#include "app/context/app_context.h"
#include "app/context/dialogs.h"
#include "app/context/outcome_view.h"
#include "app/keys/key_lists.h"
#include "app/widgets/button_list.h"
#include "app/widgets/click_list_box.h"
#include "app/widgets/latin1_text.h"
#include "app/widgets/named_controls.h"
#include "app/widgets/report_box.h"
#include "app/widgets/tab_order.h"
#include "core/board/hex_byte.h"

namespace {

// Object names, title, heading and list names handed to KeyForm; the slot list shows the IrKeys
// table.
const KeyForm::Names kNames = {"IRKeyForm",
                               "IR KEY SETUP",
                               "IR KEY SETUP",
                               "IRKeyDefList",
                               "IRKeyDefLabel",
                               "IRKeyList",
                               lumadex::DesignTable::IrKeys};

}  // namespace

TIRKeyForm::TIRKeyForm(AppContext& context, lumadex::KeyNameEditor& names,
                       lumadex::IrKeyEditor& editor, QWidget* parent)
    : KeyForm(context, names, kNames, parent), editor_(editor) {
    // Runs after KeyForm's constructor has made keyTypeBox_ and keyDefList_, which buildControls
    // connects, and before the lists are first filled.
    buildControls();
    editor_.setListener(this);
    fillNames();
    fillSlots();
}

TIRKeyForm::~TIRKeyForm() {
    editor_.setListener(nullptr);
}

void TIRKeyForm::buildControls() {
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
    // The three boxes are stacked 52 pixels apart, each label 18 high with its box 20 below it.
    // For example, the second label sits at y 96 with its box at 116, and the third label at 148
    // with its box at 168.
    int top = 44;
    for (const auto& entry : boxes) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QString::fromLatin1(entry.boxName));
        box->setGeometry(16, top + 20, 121, 22);
        makeBuddyLabel(this, entry.label, entry.labelName, box)->setGeometry(16, top, 121, 18);
        *entry.box = box;
        top += 52;
    }

    // QComboBox::activated fires only on a user's pick, not on the setCurrentIndex in
    // nameSelected, so selecting a name never triggers a jump by key type.
    connect(keyTypeBox_, &QComboBox::activated, this, &TIRKeyForm::KeyTypeBoxChange);
    connect(keyDefList_, &ClickListBox::clicked, this, &TIRKeyForm::IRKeyDefListClick);

    // The buttons fill column places 0 to 6. Undo and Redo, added by KeyForm, sit below place 6.
    buildButtons<TIRKeyForm>(
        this, this,
        {
            {"IRAssignBtn", "Assign Key", buttonPlace(0), &TIRKeyForm::IRAssignBtnClick},
            {"IRClrBtn", "Clear Key", buttonPlace(1), &TIRKeyForm::IRClrBtnClick},
            {"IRAddBtn", "Add New Key", buttonPlace(2), &TIRKeyForm::IRAddBtnClick},
            {"IRChangeName", "Change Name", buttonPlace(3), &TIRKeyForm::IRChangeNameClick},
            {"IRMakeFileBtn", "Make IR File", buttonPlace(4), &TIRKeyForm::IRMakeFileBtnClick},
            {"Button1", "Connect Key", buttonPlace(5), &TIRKeyForm::Button1Click},
            {"BitBtn4", "Close", buttonPlace(6), &TIRKeyForm::BitBtn4Click},
        });
    // The tab order is given by objectName. It mixes this window's controls with KeyForm's,
    // including the UndoBtn and RedoBtn made by addButtons, so those names must match.
    orderTabs(this,
              {"InKeyCusEdit", "InKeySubCusEdit", "InKeyDataEdit", "KeyTypeBox", "IRKeyDefList",
               "InVKeyEdit", "IRKeyList", "IRAssignBtn", "IRClrBtn", "IRAddBtn", "IRChangeName",
               "IRMakeFileBtn", "Button1", "BitBtn4", "UndoBtn", "RedoBtn"});
}

std::vector<lumadex::SlotLine> TIRKeyForm::slotLines() const {
    return editor_.slotLines();
}

void TIRKeyForm::keyReported(lumadex::KeyReport kind, std::uint8_t value) {
    // Each IR report shows its byte in the matching box. PanelKey reports are ignored in this
    // window.
    switch (kind) {
        case lumadex::KeyReport::CustomCode: showReportValue(inKeyCusEdit_, value); break;
        case lumadex::KeyReport::CustomSubCode: showReportValue(inKeySubCusEdit_, value); break;
        case lumadex::KeyReport::KeyValue: showReportValue(inKeyDataEdit_, value); break;
        case lumadex::KeyReport::PanelKey: break;
    }
}

void TIRKeyForm::showCustomCodes() {
    // The codes came from the design, not from a report: black, not red.
    inKeyCusEdit_->setText(latin1Text(lumadex::hexByte(editor_.customCode())));
    inKeySubCusEdit_->setText(latin1Text(lumadex::hexByte(editor_.customSubCode())));
    markReportAssigned(inKeyCusEdit_);
    markReportAssigned(inKeySubCusEdit_);
}

void TIRKeyForm::projectLoaded() {
    showCustomCodes();
    fillNames();
    fillSlots();
}

bool TIRKeyForm::showRecord(lumadex::DesignTable table, int record) {
    using lumadex::ProjectHeader;
    using lumadex::settingsField;
    // IrKeys refills the slot list and selects the record. KeyNames selects the name row without a
    // refill. Among Settings records only the two IR system codes belong here; anything else
    // returns false without bringing the window forward.
    switch (table) {
        case lumadex::DesignTable::IrKeys:
            comeForward();
            fillSlots(lumadex::Selection::row(record));
            return true;
        case lumadex::DesignTable::KeyNames:
            comeForward();
            selectRow(keyDefList_, record);
            return true;
        case lumadex::DesignTable::Settings:
            if (record != settingsField(&ProjectHeader::irSysCode1) &&
                record != settingsField(&ProjectHeader::irSysCode2))
                return false;
            comeForward();
            showCustomCodes();
            return true;
        default: return false;
    }
}

void TIRKeyForm::IRAssignBtnClick() {
    const int nameRow = selectedRow(keyDefList_);
    // The second argument tells the editor whether the key value box is empty; the editor decides
    // what that means for the assignment.
    const lumadex::EditOutcome outcome =
        editor_.assignKey(nameRow, inKeyDataEdit_->text().isEmpty());
    if (!shown(outcome)) return;
    // Ticks the name that just received a key.
    tickRow(keyDefList_, nameRow);
    // The slot list was filled again as the key went in; the slot comes
    // into view.
    if (const auto slot = outcome.select.named()) keyList_->scrollToItem(keyList_->item(*slot));
    // Once a key is assigned, all three report boxes take the assigned look, the same look
    // showCustomCodes gives them.
    for (QLineEdit* box : {inKeyCusEdit_, inKeySubCusEdit_, inKeyDataEdit_})
        markReportAssigned(box);
}

void TIRKeyForm::IRClrBtnClick() {
    // Clears the selected slot row. On success the slot list refills and selects whatever the
    // outcome names.
    const lumadex::EditOutcome outcome = editor_.clearKey(selectedRow(keyList_));
    if (shown(outcome)) fillSlots(outcome.select);
}

void TIRKeyForm::IRAddBtnClick() {
    addName();
}

void TIRKeyForm::IRChangeNameClick() {
    changeName();
}

void TIRKeyForm::IRKeyDefListClick() {
    nameSelected();
}

void TIRKeyForm::KeyTypeBoxChange() {
    keyTypePicked();
}

void TIRKeyForm::IRMakeFileBtnClick() {
    // IRSaveFileDg: text files offered, the name used as chosen.
    makeKeyFile(QStringLiteral("IR File (*.txt)"), QStringLiteral("the IR file"),
                [this](const std::filesystem::path& file) { return editor_.writeIrFile(file); });
}

void TIRKeyForm::Button1Click() {
    // Sends the editor's connectKey with no outcome to show.
    editor_.connectKey();
}

void TIRKeyForm::BitBtn4Click() {
    // Close only hides the window; the window and its listener registrations stay in place.
    hide();
}

void TIRKeyForm::showRunPlaying(bool playing) {
    // While a Show run plays, assigning, clearing, adding, renaming and connecting are disabled.
    // Make IR File and Close stay enabled.
    setNamedControlsEnabled(
        this, {"IRAssignBtn", "IRClrBtn", "IRAddBtn", "IRChangeName", "Button1"}, !playing);
}
