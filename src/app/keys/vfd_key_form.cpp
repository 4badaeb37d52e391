/*
 * Builds and runs the front-panel key window on top of KeyForm. The constructor builds the
 * controls, registers the window as the VfdKeyEditor's listener and fills both lists; the
 * destructor unregisters it. Button and box handlers pass the current selections to the editor,
 * and when its EditOutcome is shown they refresh the lists or ticks from it. Name handling goes to
 * KeyForm's shared methods. Values the board reports arrive through keyReported, and projectLoaded
 * and showRecord refresh the window after a load or an undo or redo.
 */
#include "app/keys/vfd_key_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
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

namespace {

// The names and the design table that KeyForm is built with for this window; the table is the one
// that showRecord answers for.
const KeyForm::Names kNames = {"VFDKeyForm",
                               "VFDKeyForm",
                               "VFD KEY SETUP",
                               "VFDKeyDefList",
                               "VFDKeyDefLabel",
                               "VFDKeyList",
                               lumadex::DesignTable::VfdKeys};

}  // namespace

TVFDKeyForm::TVFDKeyForm(AppContext& context, lumadex::KeyNameEditor& names,
                         lumadex::VfdKeyEditor& editor, QWidget* parent)
    : KeyForm(context, names, kNames, parent), editor_(editor) {
    // The controls must exist before the editor can report a value into inKeyValEdit_ and before
    // the lists are filled.
    buildControls();
    editor_.setListener(this);
    fillNames();
    fillSlots();
}

TVFDKeyForm::~TVFDKeyForm() {
    // The window is reset before the editor in AppWindows' destructor, so the editor must stop
    // calling this window first.
    editor_.setListener(nullptr);
}

void TVFDKeyForm::buildControls() {
    inKeyValEdit_ = new QLineEdit(this);
    inKeyValEdit_->setObjectName(QStringLiteral("InKeyValEdit"));
    inKeyValEdit_->setGeometry(16, 64, 121, 22);
    // The label sits just above its control: it is 18 px high at y 44, and the edit starts at y
    // 64.
    makeBuddyLabel(this, "Receive  Key Value", "InKeyValLabel", inKeyValEdit_)
        ->setGeometry(16, 44, 121, 18);

    vfdIcBox_ = new QComboBox(this);
    vfdIcBox_->setObjectName(QStringLiteral("VFDICBox"));
    // The box index is the key IC number itself: selectKeyIc takes currentIndex(), and
    // projectLoaded sets the index from keyIcType(), so the order of these items must match the
    // editor's numbering.
    vfdIcBox_->addItems({QStringLiteral("F16311"), QStringLiteral("F16312")});
    vfdIcBox_->setGeometry(16, 116, 121, 24);
    makeBuddyLabel(this, "VFD Driver Mode", "VFDICLabel", vfdIcBox_)->setGeometry(16, 96, 121, 18);
    // activated fires only on a user's choice, so the setCurrentIndex in projectLoaded does not
    // write the IC back to the editor.
    connect(vfdIcBox_, &QComboBox::activated, this, &TVFDKeyForm::VFDICBoxChange);

    auto* leds = new QGroupBox(QStringLiteral("LED Setup"), this);
    leds->setObjectName(QStringLiteral("LedGroup"));
    leds->setGeometry(16, 156, 121, 156);
    struct LedSpec {
        const char* name;
        const char* caption;
    };
    // The spec order fixes each box's index, and that index is what setLed gets; the object names
    // here must match the tab order and the showRunPlaying list.
    const LedSpec ledSpecs[lumadex::VfdKeyEditor::kLedBoxes] = {
        {"Led1Box", "Led 1"}, {"Led2Box", "Led 2 "}, {"Led3Box", "Led 3"},
        {"Led4Box", "Led 4"}, {"LedBox5", "Led5"},
    };
    for (int i = 0; i < lumadex::VfdKeyEditor::kLedBoxes; ++i) {
        auto* box = new QCheckBox(QString::fromLatin1(ledSpecs[i].caption), leds);
        box->setObjectName(QString::fromLatin1(ledSpecs[i].name));
        // Rows are 25 px apart, so box 4 sits at y 124 and ends at y 146, inside the group's 156
        // px.
        box->setGeometry(12, 24 + 25 * i, 100, 22);
        // The captured index lets the one handler tell the boxes apart.
        connect(box, &QCheckBox::clicked, this, [this, i] { Led1BoxClick(i); });
        ledBoxes_[static_cast<std::size_t>(i)] = box;
    }

    // keyTypeBox_ and keyDefList_ come from KeyForm, so they exist by the time buildControls runs.
    connect(keyTypeBox_, &QComboBox::activated, this, &TVFDKeyForm::KeyTypeBoxChange);
    connect(keyDefList_, &ClickListBox::clicked, this, &TVFDKeyForm::VFDKeyDefListClick);

    buildButtons<TVFDKeyForm>(
        this, this,
        {
            {"VKeyAssBtn", "Assign Key", buttonPlace(0), &TVFDKeyForm::VKeyAssBtnClick},
            {"VKeyClrtBtn", "Clear Key", buttonPlace(1), &TVFDKeyForm::VKeyClrtBtnClick},
            {"VKAddBtn", "Add New Key", buttonPlace(2), &TVFDKeyForm::VKAddBtnClick},
            {"VFDChange", "Change Name", buttonPlace(3), &TVFDKeyForm::VFDChangeClick},
            {"VMakeBtn", "Make Key File", buttonPlace(4), &TVFDKeyForm::VMakeBtnClick},
            {"Button1", "Connect Key", buttonPlace(5), &TVFDKeyForm::Button1Click},
            {"VKeyClsBtn", "Close", buttonPlace(6), &TVFDKeyForm::VKeyClsBtnClick},
        });
    // The tab order goes by object name, so any renamed control above must be renamed here too.
    orderTabs(this, {"InKeyValEdit", "VFDICBox",   "Led1Box",     "Led2Box",       "Led3Box",
                     "Led4Box",      "LedBox5",    "KeyTypeBox",  "VFDKeyDefList", "InVKeyEdit",
                     "VFDKeyList",   "VKeyAssBtn", "VKeyClrtBtn", "VKAddBtn",      "VFDChange",
                     "VMakeBtn",     "Button1",    "VKeyClsBtn",  "UndoBtn",       "RedoBtn"});
}

std::vector<lumadex::SlotLine> TVFDKeyForm::slotLines() const {
    return editor_.slotLines();
}

void TVFDKeyForm::keyReported(lumadex::KeyReport, std::uint8_t value) {
    // The kind of report is not used; only the value is shown in the edit.
    showReportValue(inKeyValEdit_, value);
}

void TVFDKeyForm::projectLoaded() {
    // The editor takes the loaded project first, so keyIcType() and the lists below read the new
    // design.
    editor_.projectLoaded();
    vfdIcBox_->setCurrentIndex(editor_.keyIcType());
    fillNames();
    fillSlots();
}

bool TVFDKeyForm::showRecord(lumadex::DesignTable table, int record) {
    // Returning true tells AppWindows::designChanged that this window took the record, so no other
    // window is asked.
    if (table == lumadex::DesignTable::VfdKeys) {
        comeForward();
        // A slot beyond the key IC's count is not listed; the list keeps
        // its place then.
        if (record < editor_.slotCount()) fillSlots(lumadex::Selection::row(record));
        return true;
    }
    if (table == lumadex::DesignTable::KeyNames) {
        comeForward();
        // A record outside the name list selects nothing.
        selectRow(keyDefList_, record);
        return true;
    }
    return false;
}

void TVFDKeyForm::VKeyAssBtnClick() {
    // This is -1 when no name is selected; the editor's outcome decides what then happens.
    const int nameRow = selectedRow(keyDefList_);
    const lumadex::EditOutcome outcome =
        editor_.assignKey(nameRow, inKeyValEdit_->text().isEmpty());
    // When the outcome is not shown, nothing is ticked and the edit is left as it is.
    if (!shown(outcome)) return;
    tickRow(keyDefList_, nameRow);
    // The slot list was filled again as the key went in; the slot comes
    // into view.
    if (const auto slot = outcome.select.named()) keyList_->scrollToItem(keyList_->item(*slot));
    markReportAssigned(inKeyValEdit_);
}

void TVFDKeyForm::VKeyClrtBtnClick() {
    // This is -1 when no slot is selected; on success, the slot list is filled again with the
    // outcome's selection.
    const lumadex::EditOutcome outcome = editor_.clearKey(selectedRow(keyList_));
    if (shown(outcome)) fillSlots(outcome.select);
}

void TVFDKeyForm::VKAddBtnClick() {
    addName();
}

void TVFDKeyForm::VFDChangeClick() {
    changeName();
}

void TVFDKeyForm::VFDKeyDefListClick() {
    nameSelected();
}

void TVFDKeyForm::KeyTypeBoxChange() {
    keyTypePicked();
}

void TVFDKeyForm::VFDICBoxChange() {
    // The slot count follows the key IC, so the slot list is filled again for the new IC.
    editor_.selectKeyIc(vfdIcBox_->currentIndex());
    fillSlots();
}

void TVFDKeyForm::Led1BoxClick(int box) {
    // clicked comes after the toggle, so isChecked() already gives the new state.
    editor_.setLed(box, ledBoxes_[static_cast<std::size_t>(box)]->isChecked());
}

void TVFDKeyForm::VMakeBtnClick() {
    // VKeySaveDg: no filter, the name used as chosen.
    makeKeyFile(QString(), QStringLiteral("the key file"),
                [this](const std::filesystem::path& file) { return editor_.writeKeyFile(file); });
}

void TVFDKeyForm::Button1Click() {
    editor_.connectKey();
}

void TVFDKeyForm::VKeyClsBtnClick() {
    hide();
}

void TVFDKeyForm::showRunPlaying(bool playing) {
    // Only these controls go dark while a run plays; the key IC box, the key type box, "Make Key
    // File" and "Close" stay usable.
    setNamedControlsEnabled(this,
                            {"VKeyAssBtn", "VKeyClrtBtn", "VKAddBtn", "VFDChange", "Button1",
                             "Led1Box", "Led2Box", "Led3Box", "Led4Box", "LedBox5"},
                            !playing);
}
