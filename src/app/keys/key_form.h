// What the two key windows have in common: the heading, the key type box,
// the list of key names with the edit for a new name, the list of slots, the
// column of buttons with Undo and Redo below it, the handlers that add and
// rename names and jump by key type, and how the lists follow the design.
// Each window adds its report boxes and its own table of slots.
//
// The lists refill as the key windows always did: the name list when the
// names change (which takes its ticks away), the slot list when the slots
// change. After an undo or redo the slot list also follows a renamed name,
// so that nothing taken back stays on screen.
#pragma once

#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/edit/design_change.h"
#include "core/edit/document_listener.h"
#include "core/edit/edit_outcome.h"
#include "core/keys/key_name_editor.h"
#include "core/keys/key_report_listener.h"

struct AppContext;
class ClickListBox;
class QComboBox;
class QLineEdit;
class StatusLine;

class KeyForm : public QWidget,
                protected lumadex::KeyReportListener,
                private lumadex::DocumentListener {
    Q_OBJECT
public:
    ~KeyForm() override;

    // The names of the window's own controls; the rest are the same in both.
    struct Names {
        const char* window;              // objectName
        const char* title;               // window title
        const char* heading;             // the large heading
        const char* nameList;            // the check list of key names
        const char* nameLabel;           // its label
        const char* slotList;            // the check list of slots
        lumadex::DesignTable slotTable;  // the table the slot list shows
    };

    // After a project load: the lists and boxes follow the loaded design.
    virtual void projectLoaded() = 0;
    // After an undo or redo: brings the window forward with the record of
    // the table selected; false when the window shows no such record.
    virtual bool showRecord(lumadex::DesignTable table, int record) = 0;
    // A Show run of the panel editor began or ended: while it plays, the
    // window assigns, names and sends nothing.
    virtual void showRunPlaying(bool playing) = 0;

protected:
    // Builds the shared controls; the window connects them to its handlers.
    KeyForm(AppContext& context, lumadex::KeyNameEditor& names, const Names& kind, QWidget* parent);

    // The slot list's lines, from the design.
    virtual std::vector<lumadex::SlotLine> slotLines() const = 0;

    // The geometry of button n of the column (0 at the top).
    static QRect buttonPlace(int n);

    void fillNames();
    // Fills the slot list, then selects a row (keep: the one selected).
    void fillSlots(lumadex::Selection select = lumadex::Selection::keep());
    // Brings the window forward.
    void comeForward();

    // The shared handlers: "Add New Key", "Change Name", a name selected, a
    // key type picked.
    void addName();
    void changeName();
    void nameSelected();
    void keyTypePicked();
    // The end of a handler: the outcome's refusal or notes shown; true when
    // the operation went through.
    bool shown(const lumadex::EditOutcome& outcome);
    // A key window's "Make" button: the file dialog (with `filter`, in the
    // folder of key files last chosen), then `write` with the chosen name.
    // Where that folder does not take the file, the same name may go into
    // another folder (`what` names the file in the question: "the IR
    // file"). The status line says where it went.
    void makeKeyFile(
        const QString& filter, const QString& what,
        const std::function<lumadex::EditOutcome(const std::filesystem::path&)>& write);

    AppContext& context_;
    lumadex::KeyNameEditor& names_;
    QComboBox* keyTypeBox_ = nullptr;
    ClickListBox* keyDefList_ = nullptr;
    QLineEdit* inVKeyEdit_ = nullptr;
    ClickListBox* keyList_ = nullptr;
    StatusLine* statusLine_ = nullptr;

private:
    void designChanged(const lumadex::DesignChange& change) override;

    lumadex::DesignTable slotTable_;
};
