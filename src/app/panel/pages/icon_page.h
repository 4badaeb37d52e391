// The Icon page: the named single-bit indicators of the panel, bound to the
// RAM bit clicked last, and lit or darkened on the board one at a time. Every
// rule is the core IconEditor's.
#pragma once

#include "app/panel/pages/panel_page.h"
#include "core/panel/icon_editor.h"

class ClickListBox;

class IconPage : public PanelPage {
    Q_OBJECT
public:
    IconPage(AppContext& context, TVFDForm& form);

    void refresh() override;
    void created() override;

    void IconListBoxClick();
    void IconAssgnBtnClick();
    void IconCleanBtnClick();
    void IconClrBtnClick();
    void IconClrAllBtnClick();
    void IconAddBtnClick();
    void IconInsBtnClick();
    void Button5Click();
    void IconShowBtnClick();

private:
    void buildControls();
    int selected() const;
    std::string typedName() const;
    void fillAndSelect(int row);
    void showBit(int position);

    lumadex::IconEditor editor_;
    ClickListBox* iconList_ = nullptr;
    QLineEdit* bitEdit_ = nullptr;
    QLineEdit* nameEdit_ = nullptr;
};
