// The main window: picks the serial port, opens the three tool windows, saves
// and loads the project, makes the firmware headers and ends the program.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

struct AppContext;
class PortComboBox;
class QLabel;
class QPushButton;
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

    // The lines of "Receive Data"; the receive path appends to it.
    ReceiveDataModel& receiveData() { return *receiveData_; }
    // The open port stopped working and the link closed itself.
    void linkLost(const QString& portName);
    // A Show run began or ended: while it plays, nothing here loads a
    // design, makes the headers or sends to the board.
    void showRunPlaying(bool playing);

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
    ReceiveListView* receiveList_ = nullptr;
    QLabel* receiveHint_ = nullptr;
    ReceiveDataModel* receiveData_ = nullptr;
    QStringList machinePorts_;
    QString lastOpenPort_;

    bool closingByTool_ = false;
};
