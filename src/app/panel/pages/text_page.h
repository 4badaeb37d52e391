// The "Text" page: the text messages, the character array of the selected
// message, the character list of the 8- or 14-segment table, and the Show
// buttons that light a message, one of its characters or the direct-cross
// entries on the grid. The rules are the TextEditor's and the
// CrossDirectEditor's; the selector kind lives in the panel editor's setup.
#pragma once

#include "app/panel/pages/panel_page.h"
#include "core/panel/cross_direct_editor.h"
#include "core/panel/text_editor.h"

class ClickListBox;
class QComboBox;
class QLineEdit;
class QTextEdit;

class TextPage : public PanelPage {
    Q_OBJECT
public:
    TextPage(AppContext& context, TVFDForm& form);

    void refresh() override;
    void projectLoaded() override;
    void segmentKindsChanged() override;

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

    // "Set as Cross Direct" from the menu of the label of an address, for
    // the message selected here, whatever page is showing.
    void setAsCrossDirect(int address);
    // "Clear All Cross Direct" from the same menu.
    void clearAllCrossDirect();

private:
    void buildControls();
    int kind() const;
    int selectedMessage() const;
    int selectedCell() const;
    int selectedCharacter() const;
    void refillTextList();
    void fillArray(int message);
    void fillCharList();
    void selectCell();
    void markMessage(int message);
    void showKind();
    // After an accepted edit: the text list refilled and the message
    // selected, the array filled for fillFor (none: left as it is) and the
    // editor's cell selected.
    void refill(const lumadex::EditOutcome& outcome, int fillFor);
    void play(const lumadex::ShowSequence& steps);

    lumadex::TextEditor editor_;
    lumadex::CrossDirectEditor crossEditor_;
    ClickListBox* textList_ = nullptr;
    QLineEdit* textEdit_ = nullptr;
    ClickListBox* arrayList_ = nullptr;
    QComboBox* charSelBox_ = nullptr;
    ClickListBox* charList_ = nullptr;
    QTextEdit* dispList_ = nullptr;
};
