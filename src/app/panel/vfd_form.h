// The panel editor: driver IC and display mode, the RAM bit grid that lights
// the board, and the pages that edit digits, icons, characters, texts and the
// wheel. The grid's state and every decision live in the core panel session;
// the window mirrors the grid's reports into its controls and tells its
// pages when the design changed.
//
// The pages' Show runs play on the show runner's timer. While one plays the
// window shows how far it got, and takes nothing that would edit the design
// or send to the board but "Stop" (or Esc), "Turn All Off" (which stops the
// run first) and closing the window (which stops it too).
#pragma once

#include <QWidget>
#include <memory>

#include "core/edit/design_change.h"
#include "core/edit/document_listener.h"
#include "core/panel/panel_grid_listener.h"

struct AppContext;
class ClickListBox;
class QLabel;
class QLineEdit;
class QMenu;
class PanelPage;
class QPushButton;
class QShortcut;
class QTabWidget;
class RamBitGrid;
class ShowRunner;
class TPanelViewForm;
namespace lumadex {
class PanelSession;
}

class TVFDForm : public QWidget,
                 private lumadex::PanelGridListener,
                 private lumadex::DocumentListener {
    Q_OBJECT
public:
    TVFDForm(AppContext& context, lumadex::PanelSession& session, ShowRunner& runner,
             QWidget* parent = nullptr);
    ~TVFDForm() override;

    // After a project load: show the "Font" page and follow the loaded
    // settings. Without ntPlatform the board also gets Set display mode and
    // the mode list selects the loaded mode.
    void projectLoaded(bool ntPlatform);
    // Refills the driver and mode lists and the active page from the project
    // and applies the grid extent; sends nothing.
    void panelRefresh();

    // The grid, the setup and the page editors the window shows.
    lumadex::PanelSession& session() { return session_; }

    void DriverBoxClick();
    void ModeListBoxClick();
    void VFDConPageChange();
    void Button2Click();
    void CheckBox001Click(int cell);
    void Ram00Click(int address);
    void TurnAllOnBtnClick();
    void TurnAllOffBtnClick();
    // The menu of the address labels: the direct-cross table of the Text
    // page's selected message.
    void SetDirClick();
    void ClearAllCrossDirect1Click();
    // "Panel View": the view of the lit panel, made the first time.
    void PanelViewBtnClick();
    // "Stop" (and Esc): ends the Show run that plays; nothing more is sent
    // and the grid stays as the run left it.
    void ShowStopBtnClick();

    // The "Panel View" window, shown and brought forward; the main window's
    // button opens it too.
    TPanelViewForm* openPanelView();
    // The window once it was opened; null before.
    TPanelViewForm* panelView() const { return panelView_.get(); }

    // The pages of VFDConPage, in tab order.
    enum Page { kFontPage, kIconPage, kCharPage, kTextPage, kWheelPage, kPageCount };
    PanelPage* page(Page which) const { return pageList_[which]; }
    // Tells every page that the segment kinds in the setup changed.
    void segmentKindsChanged();
    Page currentPage() const;
    // Shows the window on a page as if the user had chosen its tab (the page
    // refreshes) and returns the page; used to open a record from elsewhere.
    PanelPage* openPage(Page which);
    // Brings the window forward on the page that shows a record of the
    // table, with the record selected (without the page refresh or the
    // user's click handling), and on the Font page the segment line `line`
    // when it is not -1; false when no page shows the table.
    bool showRecord(lumadex::DesignTable table, int record, int line = -1);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void addPage(Page which, PanelPage* page, const char* caption);
    void showPage(Page page);
    // The page refresh: mode list and driver selection for the current
    // driverIc, then the active page's own lists.
    void refreshPages();
    void fillModeList();
    void showModeSet();
    void redrawPages();
    // A Show run began or ended: the controls that would edit or send are
    // disabled for as long as it plays.
    void showRunPlaying(bool playing);
    void showRunProgress(int step, int count);
    void showRunStopped(int step, int count);

    // PanelGridListener
    void cellChanged(int cell, bool on, lumadex::RamPair currentRamBit) override;
    void cellEnabledChanged(int cell, bool enabled) override;
    void addressEnabledChanged(int address, bool enabled) override;
    void addressLitChanged(int address, bool lit) override;
    // DocumentListener: the pages draw what changed; after an undo or redo
    // of the driver or mode the lists and the grid's extent follow, without
    // a word to the board.
    void designChanged(const lumadex::DesignChange& change) override;

    AppContext& context_;
    lumadex::PanelSession& session_;
    ShowRunner& runner_;

    ClickListBox* driverBox_ = nullptr;
    ClickListBox* modeListBox_ = nullptr;
    QLineEdit* modeEdit_ = nullptr;
    QTabWidget* pages_ = nullptr;
    PanelPage* pageList_[kPageCount] = {};
    RamBitGrid* ramGrid_ = nullptr;
    QMenu* setDirMenu_ = nullptr;
    QPushButton* turnAllOnBtn_ = nullptr;
    QPushButton* stopBtn_ = nullptr;
    QShortcut* stopKey_ = nullptr;
    QLabel* progress_ = nullptr;
    // A window of its own, not one that goes with the panel editor: it
    // stays open when the editor is closed.
    std::unique_ptr<TPanelViewForm> panelView_;
};
