// The IR key window: shows the remote's custom codes, assigns the key values
// the board reports to key names by the IR slot rule, keeps the shared key
// name list and writes the IR key table file. The custom codes (part of the
// design) and the received key value live in the core IrKeyEditor; the window
// shows what it reports.
#pragma once

#include <cstdint>

#include "app/keys/key_form.h"
#include "core/keys/ir_key_editor.h"

class TIRKeyForm : public KeyForm {
    Q_OBJECT
public:
    TIRKeyForm(AppContext& context, lumadex::KeyNameEditor& names, lumadex::IrKeyEditor& editor,
               QWidget* parent = nullptr);
    ~TIRKeyForm() override;

    // After a project load: the loaded custom codes show in black, and both
    // lists are filled again.
    void projectLoaded() override;
    // The slots, the key names and the custom codes.
    bool showRecord(lumadex::DesignTable table, int record) override;
    void showRunPlaying(bool playing) override;

    lumadex::IrKeyEditor& editor() { return editor_; }

    void IRAssignBtnClick();
    void IRClrBtnClick();
    void IRAddBtnClick();
    void IRChangeNameClick();
    void IRKeyDefListClick();
    void KeyTypeBoxChange();
    void IRMakeFileBtnClick();
    void Button1Click();
    void BitBtn4Click();

private:
    void buildControls();
    std::vector<lumadex::SlotLine> slotLines() const override;
    void keyReported(lumadex::KeyReport kind, std::uint8_t value) override;
    // The design's custom codes in black, as a load or an undo leaves them.
    void showCustomCodes();

    lumadex::IrKeyEditor& editor_;
    QLineEdit* inKeyCusEdit_ = nullptr;
    QLineEdit* inKeySubCusEdit_ = nullptr;
    QLineEdit* inKeyDataEdit_ = nullptr;
};
