// The Wheel page: the RAM bits of the disc wheel animation in the order the
// firmware lights them, taken from the RAM bit clicked last and shown on the
// board one at a time. Every rule is the core WheelEditor's.
#pragma once

#include "app/panel/pages/panel_page.h"

class ClickListBox;
namespace lumadex {
class WheelEditor;
}

class WheelPage : public PanelPage {
    Q_OBJECT
public:
    WheelPage(lumadex::PanelSession& session, Dialogs& dialogs);

    void refresh() override;
    void created() override;
    bool shows(lumadex::DesignTable table) const override;

    void WheelListBoxClick();
    void WheelAddBtnClick();
    void WheUpdBtnClick();
    void WheelInsBtnClick();
    void WheClrBtnClick();
    void WheClrAllBtnClick();
    void WheShowOneBtnClick();

protected:
    // The point list with its selection, and "Current Pos" showing the point
    // `line` names, else the selected one, else the one it showed.
    void render(lumadex::Selection select, lumadex::Selection line) override;

private:
    void buildControls();
    lumadex::WheelEditor& editor();
    int selected() const;

    ClickListBox* wheelList_ = nullptr;
    QLineEdit* currentEdit_ = nullptr;
    // The point "Current Pos" shows.
    int shown_ = 0;
};
