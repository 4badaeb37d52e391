// The Font page: the digit positions of the panel, their segment slots and
// segment-define mask, the 8/14 choice, Copy and Paste of whole digits, and
// lighting a segment or a digit on the board. Every rule is the core
// FontEditor's; the handlers read the controls, call it and show the result.
#pragma once

#include <array>

#include "app/panel/pages/panel_page.h"
#include "core/panel/font_editor.h"
#include "core/panel/show_sequence.h"

class ClickListBox;
class QCheckBox;
class QComboBox;
class DigitFigure;

class FontPage : public PanelPage {
    Q_OBJECT
public:
    FontPage(AppContext& context, TVFDForm& form);

    void refresh() override;
    void created() override;
    void projectLoaded() override;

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

    const lumadex::FontEditor& editor() const { return editor_; }

private:
    void buildControls();
    int selectedRecord() const;
    int selectedLine() const;
    std::string typedName() const;
    void fillFontList();
    void listSegments(int record);
    // The define boxes from a mask, without their click handler.
    void setBoxes(std::uint16_t mask);
    void drawFigure(std::uint16_t mask);
    void showRecord(int record);
    void showCounts();
    void play(const lumadex::ShowSequence& steps);

    lumadex::FontEditor editor_;
    ClickListBox* fontList_ = nullptr;
    ClickListBox* segmentList_ = nullptr;
    QComboBox* sizeBox_ = nullptr;
    QComboBox* posBox_ = nullptr;
    QComboBox* segNumBox_ = nullptr;
    QLineEdit* nameEdit_ = nullptr;
    std::array<QCheckBox*, lumadex::kSegmentSlots> defineBoxes_{};
    DigitFigure* figure_ = nullptr;
};
