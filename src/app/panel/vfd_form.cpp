/*
 * Builds the panel editor window: the driver and mode lists, the RAM bit grid, the undo buttons,
 * the Show run controls and a tab widget whose tab index is each page's Page value. Changes reach
 * it from two directions. The user's clicks go to the session's setup and grid. The grid and
 * document listeners push cell states and design changes back into the RAM grid and every page.
 * refreshPages() refreshes only the page in view, while redrawPages(), designChanged() and
 * cellChanged() reach every page in pageList_. While the ShowRunner plays, the controls that could
 * start or disturb a run are disabled, and Esc is switched from closing the window to stopping the
 * run.
 */
#include "app/panel/vfd_form.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTabWidget>

#include "app/context/app_context.h"
#include "app/context/dialogs.h"
#include "app/context/outcome_view.h"
#include "app/panel/pages/page_list.h"
#include "app/panel/pages/panel_page.h"
#include "app/panel/panel_view_form.h"
#include "app/panel/show_runner.h"
#include "app/widgets/button_list.h"
#include "app/widgets/click_list_box.h"
#include "app/widgets/edit_text_colour.h"
#include "app/widgets/escape_closes.h"
#include "app/widgets/latin1_text.h"
#include "app/widgets/ram_bit_grid.h"
#include "app/widgets/tab_order.h"
#include "core/panel/grid_cell.h"
#include "core/panel/panel_geometry.h"
#include "core/panel/panel_session.h"

namespace {

// The room the layout gives the mode list; it takes the whole rows of it.
constexpr int kModeListHeight = 92;

}  // namespace

TVFDForm::TVFDForm(AppContext& context, lumadex::PanelSession& session, ShowRunner& runner,
                   QWidget* parent)
    : QWidget(parent), context_(context), session_(session), runner_(runner) {
    setObjectName(QStringLiteral("VFDForm"));
    setWindowTitle(QStringLiteral("VFDForm"));
    buildControls();
    context_.undoStack.addShortcuts(this);
    closeOnEscape(this);
    session_.grid().addListener(this);
    session_.document().addListener(this);
    connect(&runner_, &ShowRunner::playingChanged, this, &TVFDForm::showRunPlaying);
    connect(&runner_, &ShowRunner::progressed, this, &TVFDForm::showRunProgress);
    connect(&runner_, &ShowRunner::stopped, this, &TVFDForm::showRunStopped);

    // digitCount 9, segmentSize 14 and fontCount 9 are the project's start
    // values already. The Char and Text pages' segment kinds (14) and their
    // first selections join here with those pages.
    showPage(kFontPage);
    // showPage() above blocks the tab signal, so this is the single refresh of the Font page at
    // start; refreshPages runs under the setup's suppressed wrapper, the same one designChanged
    // uses to follow settings without sending.
    session_.setup().suppressed([this] { refreshPages(); });
    // The mode list is sized after refreshPages has filled it, so its rows are known.
    modeListBox_->fitWholeRows(kModeListHeight);
    // created() runs only after every page and the grid exist, so a page may refresh itself here.
    for (PanelPage* page : pageList_) page->created();
    // The start mode (3) is only marked: nothing is sent and every cell stays
    // enabled until a driver or mode is chosen or a project is loaded.
    if (modeListBox_->count() > 3) modeListBox_->setCurrentRow(3);
    showModeSet();
}

TVFDForm::~TVFDForm() {
    session_.document().removeListener(this);
    session_.grid().removeListener(this);
}

void TVFDForm::buildControls() {
    setFixedSize(790, 616);

    driverBox_ = new ClickListBox(this);
    driverBox_->setObjectName(QStringLiteral("DriverBox"));
    driverBox_->setGeometry(8, 8, 64, 92);
    driverBox_->fill(lumadex::PanelGeometry::driverItems());
    connect(driverBox_, &ClickListBox::clicked, this, &TVFDForm::DriverBoxClick);

    modeListBox_ = new ClickListBox(this);
    modeListBox_->setObjectName(QStringLiteral("ModeListBox"));
    modeListBox_->setGeometry(78, 8, 232, kModeListHeight);
    connect(modeListBox_, &ClickListBox::clicked, this, &TVFDForm::ModeListBoxClick);

    modeEdit_ = new QLineEdit(this);
    modeEdit_->setObjectName(QStringLiteral("VFDModeEdit"));
    modeEdit_->setReadOnly(true);
    modeEdit_->setGeometry(316, 8, 40, 21);

    const auto buttons = buildButtons<TVFDForm>(
        this, this,
        {
            {"Button4", "Turn All On", {362, 8, 76, 25}, &TVFDForm::TurnAllOnBtnClick},
            {"Button9", "Turn All Off", {362, 40, 76, 25}, &TVFDForm::TurnAllOffBtnClick},
            {"Button10", "Close Form", {362, 72, 76, 25}, &TVFDForm::Button2Click},
            {"PanelViewBtn", "Panel View", {8, 584, 96, 25}, &TVFDForm::PanelViewBtnClick},
            {"ShowStopBtn", "Stop", {362, 584, 76, 25}, &TVFDForm::ShowStopBtnClick},
        });
    // These indexes follow the order of the button list above: 0 is "Turn All On" and 4 is "Stop".
    turnAllOnBtn_ = buttons[0];
    stopBtn_ = buttons[4];
    stopBtn_->setEnabled(false);
    stopBtn_->setToolTip(QStringLiteral("Stop the Show run (Esc)"));
    // Esc stops a run at once; the button's own shortcut would wait for its
    // pressed look first.
    stopKey_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    stopKey_->setEnabled(false);
    connect(stopKey_, &QShortcut::activated, this, &TVFDForm::ShowStopBtnClick);
    progress_ = new QLabel(this);
    progress_->setObjectName(QStringLiteral("ShowProgressLabel"));
    progress_->setGeometry(112, 588, 244, 17);
    // Undo and Redo sit below the mode box, at 40 and 72 like the two buttons beside them.
    context_.undoStack.addButtons(this, {316, 40, 40, 25}, {316, 72, 40, 25});

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("VFDConPage"));
    pages_->setGeometry(8, 108, 428, 468);
    const auto made = makePanelPages(session_, *context_.dialogs);
    // The loop below reads made[p] for every Page value, so the page factory must yield exactly
    // kPageCount pages.
    static_assert(std::tuple_size_v<decltype(made)> == kPageCount);
    // Tab p is added for Page p, so currentPage() can turn a tab index straight back into a Page.
    for (int p = 0; p < kPageCount; ++p) addPage(Page(p), made[p].page, made[p].caption);
    connect(pages_, &QTabWidget::currentChanged, this, &TVFDForm::VFDConPageChange);

    ramGrid_ = new RamBitGrid(this);
    ramGrid_->move(444, 8);
    connect(ramGrid_, &RamBitGrid::cellClicked, this, &TVFDForm::CheckBox001Click);
    connect(ramGrid_, &RamBitGrid::labelClicked, this, &TVFDForm::Ram00Click);

    setDirMenu_ = new QMenu(this);
    setDirMenu_->setObjectName(QStringLiteral("SetDirMsgMenu"));
    QAction* setDir = setDirMenu_->addAction(QStringLiteral("Set as Cross Direct"));
    setDir->setObjectName(QStringLiteral("SetDir"));
    connect(setDir, &QAction::triggered, this, &TVFDForm::SetDirClick);
    QAction* clearAll = setDirMenu_->addAction(QStringLiteral("Clear All Cross Direct"));
    clearAll->setObjectName(QStringLiteral("ClearAllCrossDirect1"));
    connect(clearAll, &QAction::triggered, this, &TVFDForm::ClearAllCrossDirect1Click);
    // The session remembers the address the menu was opened on: "Set as
    // Cross Direct" records that address.
    connect(ramGrid_, &RamBitGrid::labelMenuRequested, this,
            [this](int address, const QPoint& globalPos) {
                session_.setMenuAddress(address);
                setDirMenu_->popup(globalPos);
            });

    // The first names set the tab order, ending in the page tabs.
    orderTabs(this, {"DriverBox", "ModeListBox", "VFDModeEdit", "UndoBtn", "RedoBtn", "Button4",
                     "Button9", "Button10", "VFDConPage"});
}

void TVFDForm::addPage(Page which, PanelPage* page, const char* caption) {
    pageList_[which] = page;
    pages_->addTab(page, QString::fromLatin1(caption));
    // A page's request for a whole refresh runs the same path as the user switching tabs:
    // refreshPages(), which ends in the current page's refresh().
    connect(page, &PanelPage::pageRefreshRequested, this, &TVFDForm::VFDConPageChange);
    // A segment kind chosen on one page is passed on to every page.
    connect(page, &PanelPage::segmentKindsChosen, this, &TVFDForm::segmentKindsChanged);
}

void TVFDForm::redrawPages() {
    for (PanelPage* page : pageList_) page->redraw();
}

void TVFDForm::segmentKindsChanged() {
    for (PanelPage* page : pageList_) page->segmentKindsChanged();
}

TVFDForm::Page TVFDForm::currentPage() const {
    const int index = pages_->currentIndex();
    // With no tab current (index -1) or an index past the pages, the Font page stands in.
    return index >= 0 && index < kPageCount ? Page(index) : kFontPage;
}

PanelPage* TVFDForm::openPage(Page which) {
    show();
    raise();
    activateWindow();
    // setCurrentIndex emits nothing when the tab is already current, so the handler is called
    // directly; either way the page is refreshed.
    if (currentPage() != which)
        pages_->setCurrentIndex(which);  // runs VFDConPageChange
    else
        VFDConPageChange();
    return page(which);
}

void TVFDForm::showPage(Page page) {
    // The program's page switch is not the user's: no page refresh here.
    const QSignalBlocker quiet(pages_);
    pages_->setCurrentIndex(page);
}

bool TVFDForm::showRecord(lumadex::DesignTable table, int record, int line) {
    using lumadex::DesignTable;
    // kPageCount serves as "no page yet"; each case below either sets a real page or returns
    // false.
    Page which = kPageCount;
    switch (table) {
        case DesignTable::Digits: which = kFontPage; break;
        case DesignTable::Icons: which = kIconPage; break;
        case DesignTable::Char8:
        case DesignTable::Char14: which = kCharPage; break;
        case DesignTable::Texts: which = kTextPage; break;
        case DesignTable::Wheel: which = kWheelPage; break;
        case DesignTable::CrossDirect: {
            // An entry belongs to a message: the Text page with that message.
            const auto& entries = session_.project().crossDirectTable;
            which = kTextPage;
            table = DesignTable::Texts;
            // An index outside the cross-direct table becomes -1 rather than being read.
            record = record >= 0 && record < static_cast<int>(entries.size())
                         ? entries[static_cast<std::size_t>(record)].messageIndex
                         : -1;
            break;
        }
        case DesignTable::Settings: {
            // The driver and the mode show above the pages; the panel's
            // sizes on the Font page.
            using lumadex::ProjectHeader;
            using lumadex::settingsField;
            // Driver and mode show above the tabs, so the page in view stays; the three size
            // fields go to the Font page, and any other settings field is refused.
            if (record == settingsField(&ProjectHeader::driverIc) ||
                record == settingsField(&ProjectHeader::modeSet))
                which = currentPage();
            else if (record == settingsField(&ProjectHeader::segmentSize) ||
                     record == settingsField(&ProjectHeader::digitCount) ||
                     record == settingsField(&ProjectHeader::fontCount))
                which = kFontPage;
            else
                return false;
            break;
        }
        default: return false;
    }
    show();
    raise();
    activateWindow();
    // The switch is silent, so the page is not refreshed; selectRecord alone picks the record.
    showPage(which);
    // Settings records name no row on a page, so nothing is selected for them. A line of -1, as
    // the panel view sends for icons and wheel points, keeps the page's line selection.
    if (table != DesignTable::Settings)
        page(which)->selectRecord(
            table, record, line >= 0 ? lumadex::Selection::row(line) : lumadex::Selection::keep());
    return true;
}

void TVFDForm::fillModeList() {
    modeListBox_->fill(session_.setup().modeItems());
}

void TVFDForm::showModeSet() {
    modeEdit_->setText(latin1Text(session_.setup().modeText()));
}

void TVFDForm::refreshPages() {
    const int ic = session_.project().header.driverIc;
    // A driver outside the list leaves the driver and mode boxes as they were; the current page is
    // still refreshed.
    if (ic >= 0 && ic < driverBox_->count()) {
        fillModeList();
        driverBox_->setCurrentRow(ic);
    }
    pageList_[currentPage()]->refresh();
}

void TVFDForm::panelRefresh() {
    session_.setup().suppressed([this] { refreshPages(); });
    // The grid's extent is applied after the pages follow the project's settings.
    session_.grid().applyGridExtent();
}

void TVFDForm::projectLoaded(bool ntPlatform) {
    showPage(kFontPage);
    // On the nt platform the boxes, the mode sent to the board and the mode row are left alone;
    // only the mode text and the pages follow the load.
    if (!ntPlatform) {
        panelRefresh();
        session_.setup().sendDisplayMode();
        modeListBox_->setCurrentRow(session_.setup().modePosition());
    }
    showModeSet();
    // The pages not in view show the loaded design, nothing selected; the
    // "Font" page had its refresh. Their boxes follow the loaded settings
    // without running their handlers.
    for (PanelPage* page : pageList_)
        if (page != pageList_[kFontPage]) page->redrawLoaded();
    // Every page, the Font page included, then gets its projectLoaded() after the redraws.
    for (PanelPage* page : pageList_) page->projectLoaded();
}

void TVFDForm::DriverBoxClick() {
    const int position = driverBox_->currentRow();
    // A refused driver change leaves the mode list, its row and the mode text untouched.
    if (!session_.setup().driverClick(position)) return;
    fillModeList();
    // A new driver's mode list starts at its first row.
    modeListBox_->setCurrentRow(0);
    showModeSet();
}

void TVFDForm::ModeListBoxClick() {
    const auto selected = modeListBox_->selectedItems();
    // A click that leaves nothing selected changes nothing.
    if (selected.isEmpty()) return;
    if (session_.setup().selectDisplayMode(modeListBox_->row(selected.first()))) showModeSet();
}

void TVFDForm::VFDConPageChange() {
    refreshPages();
}

void TVFDForm::Button2Click() {
    // The run is stopped before hiding, so no step reaches the board from a window that is out of
    // sight; closeEvent does the same.
    runner_.stop();
    hide();
}

void TVFDForm::closeEvent(QCloseEvent* event) {
    runner_.stop();
    QWidget::closeEvent(event);
}

void TVFDForm::CheckBox001Click(int cell) {
    // The grid decides the cell's new state; the cell shows what it reports.
    session_.grid().toggleCell(cell);
}

void TVFDForm::Ram00Click(int address) {
    session_.grid().addressLabelClick(address);
}

void TVFDForm::TurnAllOnBtnClick() {
    session_.grid().turnAllOn();
}

void TVFDForm::TurnAllOffBtnClick() {
    // The run stops first, so no later stretch of steps relights cells after they are turned off.
    // "Turn All On" needs no such step, since it is disabled while a run plays.
    runner_.stop();
    session_.grid().turnAllOff();
}

void TVFDForm::PanelViewBtnClick() {
    openPanelView();
}

void TVFDForm::ShowStopBtnClick() {
    runner_.stop();
}

TPanelViewForm* TVFDForm::openPanelView() {
    if (!panelView_) {
        // Made on first use with no parent, so it is a window of its own; the unique_ptr keeps it
        // alive until this form is destroyed.
        panelView_ = std::make_unique<TPanelViewForm>(context_, session_);
        panelView_->openRecord = [this](lumadex::DesignTable table, int record, int line) {
            showRecord(table, record, line);
        };
    }
    // Only the minimized flag is cleared, so a maximized window keeps its state.
    if (panelView_->isMinimized())
        panelView_->setWindowState(panelView_->windowState() & ~Qt::WindowMinimized);
    panelView_->show();
    panelView_->raise();
    panelView_->activateWindow();
    return panelView_.get();
}

void TVFDForm::showRunPlaying(bool playing) {
    // Stop first, so that the focus leaving a control disabled here can
    // land on it.
    stopBtn_->setEnabled(playing);
    // Esc stops a run while one plays and closes the window otherwise; two
    // live shortcuts on one key would leave it doing neither.
    stopKey_->setEnabled(playing);
    // The action is looked up by name; if the window has none, only the shortcut changes.
    if (auto* close = findChild<QAction*>(QStringLiteral("CloseOnEscape")))
        close->setEnabled(!playing);
    for (QWidget* control :
         std::initializer_list<QWidget*>{driverBox_, modeListBox_, pages_, ramGrid_, turnAllOnBtn_})
        control->setEnabled(!playing);
    // ShowRunner::stop() ends the run, which sends playingChanged(false) and clears this label,
    // and only then sends stopped, so the "stopped at" text stays.
    if (!playing) progress_->clear();
}

void TVFDForm::showRunProgress(int step, int count) {
    progress_->setText(QStringLiteral("step %1 of %2").arg(step).arg(count));
}

void TVFDForm::showRunStopped(int step, int count) {
    progress_->setText(QStringLiteral("stopped at step %1 of %2").arg(step).arg(count));
}

void TVFDForm::SetDirClick() {
    const lumadex::EditOutcome outcome = session_.setAsCrossDirect();
    // The message's mark shows on the Text page, whichever page is showing.
    redrawPages();
    showOutcome(*context_.dialogs, outcome);
}

void TVFDForm::ClearAllCrossDirect1Click() {
    const lumadex::EditOutcome outcome = session_.clearAllCrossDirect();
    redrawPages();
    showOutcome(*context_.dialogs, outcome);
}

void TVFDForm::designChanged(const lumadex::DesignChange& change) {
    // A load is followed by projectLoaded(), in the order the board needs.
    if (change.cause == lumadex::ChangeCause::Load) return;
    // Edits made on these pages already updated the boxes; undo, redo and other causes need them
    // brought in line with the header.
    if (change.cause != lumadex::ChangeCause::Edit &&
        change.touches(lumadex::DesignTable::Settings)) {
        // The driver and mode as the design now has them; the display
        // image stays as it is, and nothing is sent.
        const lumadex::ProjectHeader& header = session_.project().header;
        session_.setup().suppressed([&] {
            // A driver past the list's end leaves the driver and mode boxes as they were.
            if (header.driverIc < driverBox_->count()) {
                fillModeList();
                driverBox_->setCurrentRow(header.driverIc);
                modeListBox_->setCurrentRow(session_.setup().modePosition());
            }
        });
        showModeSet();
        session_.grid().applyGridExtent();
    }
    // Every page sees each change except a load, which ends at the early return above and is
    // handled by projectLoaded().
    for (PanelPage* page : pageList_) page->designChanged(change);
}

void TVFDForm::cellChanged(int cell, bool on, lumadex::RamPair currentRamBit) {
    ramGrid_->setCellChecked(cell, on);
    const QString text = latin1Text(lumadex::GridCell::ramBitText(currentRamBit));
    // Each page receives the RAM bit text, whichever one is showing.
    for (PanelPage* page : pageList_) page->currentRamBitChanged(text);
}

// The grid's enabled and lit states for cells and addresses are passed straight to the RAM bit
// grid.
void TVFDForm::cellEnabledChanged(int cell, bool enabled) {
    ramGrid_->setCellEnabled(cell, enabled);
}

void TVFDForm::addressEnabledChanged(int address, bool enabled) {
    ramGrid_->setLabelEnabled(address, enabled);
}

void TVFDForm::addressLitChanged(int address, bool lit) {
    ramGrid_->setLabelLit(address, lit);
}
