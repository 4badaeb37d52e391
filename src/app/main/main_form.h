// The main window: picks the serial port, opens the three tool windows, saves
// and loads the project, makes the firmware headers and ends the program.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <vector>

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
    QString projectFolder() const { return projectFolder_; }
    // True when the design differs from what was last saved or loaded.
    bool designChanged() const;

    void VFDBtnClick();
    void Button1Click();
    void Button4Click();
    void MainSaveBtnClick();
    void MainLoadBtnClick();
    void MainMakeBtnClick();
    void MainCheckBtnClick();
    void Button2Click();
    void Button3Click();
    void PortBoxChange();
    void ListBox1DblClick();

    // The lines of "Receive Data"; the receive path appends to it.
    ReceiveDataModel& receiveData() { return *receiveData_; }
    // The open port stopped working and the link closed itself.
    void linkLost(const QString& portName, const QString& reason);

    // The window of the design check's findings; made on first use.
    TCheckForm* checkForm();
    // Opens the window, and where it has a list the record, that a finding
    // points to: the panel editor on the page of its table, or a key window.
    void openFinding(const lumadex::Finding& finding);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    enum class SaveOutcome { Saved, Failed, Cancelled };
    // Runs the save dialog and writes the file; a failure has been reported.
    SaveOutcome saveProject();
    void rememberSaved(const QString& path);
    // Lists the machine's serial ports; runs each time the port list opens.
    void fillPortBox();
    // Reopens the link after the project file dialogs; failures are shown.
    void reopenLink();

    AppContext& context_;
    TVFDForm* vfdForm_ = nullptr;
    TVFDKeyForm* vfdKeyForm_ = nullptr;
    TIRKeyForm* irKeyForm_ = nullptr;
    TCheckForm* checkForm_ = nullptr;

    PortComboBox* portBox_ = nullptr;
    ReceiveListView* receiveList_ = nullptr;
    ReceiveDataModel* receiveData_ = nullptr;

    QString projectFolder_;
    std::vector<std::uint8_t> savedImage_;
    bool closingByTool_ = false;
};
