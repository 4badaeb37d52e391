// The main window: picks the serial port, opens the three tool windows, saves
// and loads the project, makes the firmware headers and ends the program.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

struct AppContext;
class DesignTitle;
class LinkStateLabel;
class PortComboBox;
class QLabel;
class QPushButton;
class StatusLine;
class ReceiveDataModel;
class ReceiveListView;
class TVFDForm;
class TVFDKeyForm;
class TIRKeyForm;
class TCheckForm;
class THistoryForm;
namespace lumadex {
struct Finding;
}

class TMainForm : public QWidget {
    Q_OBJECT
public:
    explicit TMainForm(AppContext& context, QWidget* parent = nullptr);
    ~TMainForm() override;

    // The tool windows are created after the main window; it shows them and
    // refreshes them after a project load.
    void setToolWindows(TVFDForm* vfd, TVFDKeyForm* vfdKey, TIRKeyForm* irKey);

    // The folder of the project file last saved or loaded; empty before that.
    QString projectFolder() const;
    // True when the design differs from what was last saved or loaded.
    bool designChanged() const;

    void VFDBtnClick();
    void Button1Click();
    void Button4Click();
    void MainSaveBtnClick();
    void MainLoadBtnClick();
    void MainMakeBtnClick();
    void MainCheckBtnClick();
    void MainHistoryBtnClick();
    void MainViewBtnClick();
    void Button2Click();
    void Button3Click();
    void PortBoxChange();
    void ListBox1DblClick();

    // Ctrl+S: the design into its file once it has one (loaded or saved),
    // without a dialog; before that as "Save to File".
    void saveDesign();
    // Reads a design file, as "Load from File" does once its dialog gave
    // the name; false when the file was refused (the message was shown).
    bool loadDesign(const QString& path);
    // At start-up: the port that was open last is chosen again and opened
    // when it is there; when it is not, the status line says so and no box
    // appears (the link opens it by itself once it is there, unless that
    // is turned off).
    void openLastPort();

    // The line at the foot of the window that says what was written or read.
    StatusLine* statusLine() const { return statusLine_; }
    // The link's state under the buttons.
    LinkStateLabel* linkState() const { return linkState_; }

    // The lines of "Receive Data"; the receive path appends to it.
    ReceiveDataModel& receiveData() { return *receiveData_; }
    // The open port stopped working and the link closed itself.
    void linkLost(const QString& portName);
    // A Show run began or ended: while it plays, nothing here loads a
    // design, makes the headers or sends to the board.
    void showRunPlaying(bool playing);
    // The link opened a port that was lost or waited for by itself.
    void linkBack(const QString& device, bool restored);

    // The window of the design check's findings; made on first use.
    TCheckForm* checkForm();
    // The window of the design's history; made on first use.
    THistoryForm* historyForm();
    // Opens the window, and where it has a list the record, that a finding
    // points to: the panel editor on the page of its table, or a key window.
    void openFinding(const lumadex::Finding& finding);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    enum class SaveOutcome { Saved, Failed, Cancelled };
    // Runs the save dialog and writes the file; a failure has been reported.
    SaveOutcome saveProject();
    // Writes the design into the file; a failure has been reported.
    SaveOutcome saveTo(const QString& path);
    // Where the design file dialogs start: the design's own folder, else
    // the folder of designs last chosen.
    QString designFolder() const;
    // Opens a port the user chose (or the last one, at start-up), sends the
    // link reset and remembers it; true when it opened. A port that cannot
    // be opened leaves the open one as it was and is reported in one box.
    bool openPort(const QString& port);
    void loadRecent(const QString& path);
    // Before the design is replaced: with unsaved changes, asks whether to
    // save them first. True when the replacement may go ahead (saved, or
    // given up); false when the user cancelled or the save did not happen.
    bool unsavedChangesSettled();
    // Asks the machine for its serial ports; runs each time the port list opens.
    void fillPortBox();
    // Fills the list with the machine's ports and the last port that was
    // open, and shows `shown` (an entry, or typed text).
    void listPorts(const QString& shown);
    // Reopens the link after the project file dialogs; failures are shown.
    void reopenLink();

    AppContext& context_;
    TVFDForm* vfdForm_ = nullptr;
    TVFDKeyForm* vfdKeyForm_ = nullptr;
    TIRKeyForm* irKeyForm_ = nullptr;
    TCheckForm* checkForm_ = nullptr;
    THistoryForm* historyForm_ = nullptr;

    PortComboBox* portBox_ = nullptr;
    LinkStateLabel* linkState_ = nullptr;
    StatusLine* statusLine_ = nullptr;
    std::unique_ptr<DesignTitle> title_;
    ReceiveListView* receiveList_ = nullptr;
    QLabel* receiveHint_ = nullptr;
    ReceiveDataModel* receiveData_ = nullptr;
    QStringList machinePorts_;
    QString lastOpenPort_;

    bool closingByTool_ = false;
};
