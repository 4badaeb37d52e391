// The Wheel page: the RAM bits of the disc wheel animation in the order the
// firmware lights them, taken from the RAM bit clicked last and shown on the
// board one at a time. Every rule is the core WheelEditor's.
#pragma once

#include "app/panel/pages/panel_page.h"
#include "core/panel/wheel_editor.h"

class ClickListBox;

class WheelPage : public PanelPage {
    Q_OBJECT
public:
    WheelPage(AppContext& context, TVFDForm& form);

    void refresh() override;
    void created() override;

    void WheelListBoxClick();
    void WheelAddBtnClick();
    void WheUpdBtnClick();
    void WheelInsBtnClick();
    void WheClrBtnClick();
    void WheClrAllBtnClick();
    void WheShowOneBtnClick();

private:
    void buildControls();
    int selected() const;
    void fillList();
    void showPoint(int position);

    lumadex::WheelEditor editor_;
    ClickListBox* wheelList_ = nullptr;
    QLineEdit* currentEdit_ = nullptr;
};
