// The "Text" page: the text messages, the character array of the selected
// message, the character list of the 8- or 14-segment table, and the Show
// buttons that light a message, one of its characters or the direct-cross
// entries on the grid. The rules are the TextEditor's and the
// CrossDirectEditor's; the selector kind lives in the panel editor's setup,
// the selected cell and the "(Cross)" marks in the TextEditor.
#pragma once

#include "app/panel/pages/panel_page.h"

class ClickListBox;
class QComboBox;
class QLineEdit;
class QTextEdit;
namespace lumadex {
class TextEditor;
}

class TextPage : public PanelPage {
    Q_OBJECT
public:
    TextPage(lumadex::PanelSession& session, Dialogs& dialogs);

    void refresh() override;
    void projectLoaded() override;
    void segmentKindsChanged() override;
    bool shows(lumadex::DesignTable table) const override;

    void TextListBoxClick();
    void TxtAddBtnClick();
    void DelTxBtnClick();
    void ChanNamrBtnClick();
    void Button3Click();
    void TxtClrAllBtnClick();
    void TxtCharSelBoxChange();
    void TxtArrayListBoxClick();
    void TxtUpdBtnClick();
    void TxtClrCharBtnClick();
    void TurnOnBtnClick();
    void TxtShowCharBtnClick();
    void ShowCrossBtnClick();

protected:
    // The selector box; the text list with its marks and selection (the
    // message the label menu uses); the character array of the selected
    // message (of the one it showed, with none selected) with the editor's
    // cell selected; the character list of the selector kind, its selection
    // from `line`.
    void render(lumadex::Selection select, lumadex::Selection line) override;

private:
    void buildControls();
    lumadex::TextEditor& editor();
    int kind() const;
    int selectedMessage() const;
    int selectedCell() const;
    int selectedCharacter() const;
    void fillArray(int message);

    ClickListBox* textList_ = nullptr;
    QLineEdit* textEdit_ = nullptr;
    ClickListBox* arrayList_ = nullptr;
    QComboBox* charSelBox_ = nullptr;
    ClickListBox* charList_ = nullptr;
    QTextEdit* dispList_ = nullptr;
    // The message the character array shows.
    int arrayMessage_ = 0;
};
