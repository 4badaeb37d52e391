// The Icon page: the named single-bit indicators of the panel, bound to the
// RAM bit clicked last, and lit or darkened on the board one at a time. Every
// rule is the core IconEditor's.
#pragma once

#include "app/panel/pages/panel_page.h"

class ClickListBox;
namespace lumadex {
class IconEditor;
}

class IconPage : public PanelPage {
    Q_OBJECT
public:
    IconPage(lumadex::PanelSession& session, Dialogs& dialogs);

    void refresh() override;
    void created() override;
    bool shows(lumadex::DesignTable table) const override;

    void IconListBoxClick();
    void IconAssgnBtnClick();
    void IconCleanBtnClick();
    void IconClrBtnClick();
    void IconClrAllBtnClick();
    void IconAddBtnClick();
    void IconInsBtnClick();
    void Button5Click();
    void IconShowBtnClick();

protected:
    // The icon list with its selection, and "Cur Ram Bit" showing the
    // selected icon's bit ("Empty" without one).
    void render(lumadex::Selection select, lumadex::Selection line) override;

private:
    void buildControls();
    lumadex::IconEditor& editor();
    int selected() const;
    std::string typedName() const;

    ClickListBox* iconList_ = nullptr;
    QLineEdit* bitEdit_ = nullptr;
    QLineEdit* nameEdit_ = nullptr;
};
