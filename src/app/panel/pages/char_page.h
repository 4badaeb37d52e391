// The "Char" page: the character patterns of the 8- or 14-segment table,
// their segment boxes and a drawing of the selected pattern. The rules are
// the CharEditor's; the page type lives in the panel editor's setup.
#pragma once

#include <array>

#include "app/panel/pages/panel_page.h"
#include "core/panel/char_editor.h"

class ClickListBox;
class QCheckBox;
class QComboBox;
class QLineEdit;
class SegmentShapes;

class CharPage : public PanelPage {
    Q_OBJECT
public:
    CharPage(AppContext& context, TVFDForm& form);

    void refresh() override;
    void projectLoaded() override;
    void segmentKindsChanged() override;

    void CharSegNumBoxChange();
    void CharListBoxClick();
    void SegAClick(QCheckBox* box);
    void AddCharBtnClick();
    void ClearCharBtnClick();
    void Button6Click();
    void Button7Click();

private:
    void buildControls();
    int kind() const;
    int selected() const;
    void refillList();
    void select(int position);
    // Draws the pattern at a position and sets the boxes from it.
    void showPattern(int position);
    void drawPreview(std::uint16_t pattern);
    void showKind();

    lumadex::CharEditor editor_;
    QComboBox* segNumBox_ = nullptr;
    ClickListBox* charList_ = nullptr;
    QLineEdit* charEdit_ = nullptr;
    std::array<QCheckBox*, lumadex::kSegmentSlots> segBoxes_{};
    SegmentShapes* preview_ = nullptr;
};
