// The "Char" page: the character patterns of the 8- or 14-segment table,
// their segment boxes and a drawing of the selected pattern. The rules are
// the CharEditor's; the page type lives in the panel editor's setup.
#pragma once

#include <array>

#include "app/panel/pages/panel_page.h"
#include "core/model/project.h"

class ClickListBox;
class QCheckBox;
class QComboBox;
class QLineEdit;
class SegmentShapes;
namespace lumadex {
class CharEditor;
}

class CharPage : public PanelPage {
    Q_OBJECT
public:
    CharPage(lumadex::PanelSession& session, Dialogs& dialogs);

    void refresh() override;
    void projectLoaded() override;
    void segmentKindsChanged() override;
    bool shows(lumadex::DesignTable table) const override;
    // A pattern of the other table is shown after switching the page to it.
    void selectRecord(lumadex::DesignTable table, int record,
                      lumadex::Selection line = lumadex::Selection::keep()) override;

    void CharSegNumBoxChange();
    void CharListBoxClick();
    void SegAClick(QCheckBox* box);
    void AddCharBtnClick();
    void ClearCharBtnClick();
    void Button6Click();
    void Button7Click();

protected:
    // The 8/14 box, the list of the page type's patterns with its selection,
    // and the selected pattern's preview and boxes (none lit without one).
    void render(lumadex::Selection select, lumadex::Selection line) override;

private:
    void buildControls();
    lumadex::CharEditor& editor();
    int kind() const;
    int selected() const;
    QComboBox* segNumBox_ = nullptr;
    ClickListBox* charList_ = nullptr;
    QLineEdit* charEdit_ = nullptr;
    std::array<QCheckBox*, lumadex::kSegmentSlots> segBoxes_{};
    SegmentShapes* preview_ = nullptr;
};
