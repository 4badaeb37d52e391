// The Font page: the digit positions of the panel, their segment slots and
// segment-define mask, the 8/14 choice, Copy and Paste of whole digits, and
// lighting a segment or a digit on the board. Every rule is the core
// FontEditor's; the handlers read the controls, call it and show the result.
#pragma once

#include <array>

#include "app/panel/pages/panel_page.h"
#include "core/model/project.h"
#include "core/panel/show_sequence.h"

class ClickListBox;
class QCheckBox;
class QComboBox;
class DigitFigure;
namespace lumadex {
class FontEditor;
}

class FontPage : public PanelPage {
    Q_OBJECT
public:
    FontPage(lumadex::PanelSession& session, Dialogs& dialogs);

    void refresh() override;
    void created() override;
    void projectLoaded() override;
    bool shows(lumadex::DesignTable table) const override;

    void FontListBoxClick();
    void FontSegHClick(int bit, bool on);
    void FontSegNumBoxChange();
    void FontSizeComBoxChange();
    void PosComBoxChange();
    void FontAssBtnClick();
    void FontClrBtnClick();
    void ShowFontBtnClick();
    void FontShowSegBtnClick();
    void FontCopyBtnClick();
    void FontPasBtnClick();
    void FontAddBtnClick();
    void FontIntBtnClick();
    void FontDelBtnClick();
    void Button8Click();

protected:
    // The digit list with its selection; the segment list, the define boxes,
    // the figure and the position box of the selected digit (of digit 0 with
    // none selected), the segment list's selection from `line`; the count
    // and 8/14 boxes from the header.
    void render(lumadex::Selection select, lumadex::Selection line) override;

private:
    void buildControls();
    lumadex::FontEditor& editor();
    int selectedRecord() const;
    int selectedLine() const;
    std::string typedName() const;
    // The define boxes from a mask, without their click handler.
    void setBoxes(std::uint16_t mask);
    void drawFigure(std::uint16_t mask);
    // Plays a Show run when the operation went through, then finishes it.
    void showRun(const lumadex::EditOutcome& outcome, const lumadex::ShowSequence& steps);

    ClickListBox* fontList_ = nullptr;
    ClickListBox* segmentList_ = nullptr;
    QComboBox* sizeBox_ = nullptr;
    QComboBox* posBox_ = nullptr;
    QComboBox* segNumBox_ = nullptr;
    QLineEdit* nameEdit_ = nullptr;
    std::array<QCheckBox*, lumadex::kSegmentSlots> defineBoxes_{};
    DigitFigure* figure_ = nullptr;
};
