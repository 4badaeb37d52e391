// The IR key window: shows the remote's custom codes, assigns the key values
// the board reports to key names by the IR slot rule, keeps the shared key
// name list and writes the IR key table file. The custom codes (part of the
// design) and the received key value live in the core IrKeyEditor; the window
// shows what it reports.
#pragma once

#include <QWidget>
#include <cstdint>

#include "core/keys/ir_key_editor.h"
#include "core/keys/key_name_editor.h"
#include "core/keys/key_report_listener.h"

struct AppContext;
class ClickListBox;
class QComboBox;
class QLineEdit;

class TIRKeyForm : public QWidget,
                   private lumadex::KeyNamesListener,
                   private lumadex::KeyReportListener {
    Q_OBJECT
public:
    TIRKeyForm(AppContext& context, lumadex::KeyNameEditor& names, lumadex::IrKeyEditor& editor,
               QWidget* parent = nullptr);
    ~TIRKeyForm() override;

    // After a project load: the loaded custom codes show in black, and both
    // lists are filled again.
    void projectLoaded();

    lumadex::IrKeyEditor& editor() { return editor_; }

    void IRAssignBtnClick();
    void IRClrBtnClick();
    void IRAddBtnClick();
    void IRChangeNameClick();
    void IRKeyDefListClick();
    void KeyTypeBoxChange();
    void IRMakeFileBtnClick();
    void Button1Click();
    void BitBtn4Click();

private:
    void buildControls();
    void fillNames();
    void fillSlots();
    void keyNamesChanged() override;
    void keyReported(lumadex::KeyReport kind, std::uint8_t value) override;

    AppContext& context_;
    lumadex::KeyNameEditor& names_;
    lumadex::IrKeyEditor& editor_;
    QLineEdit* inKeyCusEdit_ = nullptr;
    QLineEdit* inKeySubCusEdit_ = nullptr;
    QLineEdit* inKeyDataEdit_ = nullptr;
    QComboBox* keyTypeBox_ = nullptr;
    ClickListBox* keyDefList_ = nullptr;
    QLineEdit* inVKeyEdit_ = nullptr;
    ClickListBox* keyList_ = nullptr;
};
