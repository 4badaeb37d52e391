// The front-panel key window: assigns the scan codes the board reports to key
// names, keeps the shared key name list, switches the panel LEDs and writes
// the key table file. The received code, the key IC and the LED state live in
// the core VfdKeyEditor; the window shows what it reports.
#pragma once

#include <array>
#include <cstdint>

#include "app/keys/key_form.h"
#include "core/keys/vfd_key_editor.h"

class QCheckBox;

class TVFDKeyForm : public KeyForm {
    Q_OBJECT
public:
    TVFDKeyForm(AppContext& context, lumadex::KeyNameEditor& names, lumadex::VfdKeyEditor& editor,
                QWidget* parent = nullptr);
    ~TVFDKeyForm() override;

    // After a project load: the key IC box follows the loaded driver, and
    // both lists are filled again.
    void projectLoaded() override;
    // The slots and the key names.
    bool showRecord(lumadex::DesignTable table, int record) override;
    void showRunPlaying(bool playing) override;

    lumadex::VfdKeyEditor& editor() { return editor_; }

    void VKeyAssBtnClick();
    void VKeyClrtBtnClick();
    void VKAddBtnClick();
    void VFDChangeClick();
    void VFDKeyDefListClick();
    void KeyTypeBoxChange();
    void VFDICBoxChange();
    // Shared by the five LED boxes; box 0 to 4 is "Led 1" to "Led5".
    void Led1BoxClick(int box);
    void VMakeBtnClick();
    void Button1Click();
    void VKeyClsBtnClick();

private:
    void buildControls();
    std::vector<lumadex::SlotLine> slotLines() const override;
    void keyReported(lumadex::KeyReport kind, std::uint8_t value) override;

    lumadex::VfdKeyEditor& editor_;
    QLineEdit* inKeyValEdit_ = nullptr;
    QComboBox* vfdIcBox_ = nullptr;
    std::array<QCheckBox*, lumadex::VfdKeyEditor::kLedBoxes> ledBoxes_{};
};
