#include "app/panel/vfd_form.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include "app/main/app_context.h"
#include "app/panel/pages/char_page.h"
#include "app/panel/pages/font_page.h"
#include "app/panel/pages/icon_page.h"
#include "app/panel/pages/panel_page.h"
#include "app/panel/pages/text_page.h"
#include "app/panel/pages/wheel_page.h"
#include "app/widgets/button_list.h"
#include "app/widgets/click_list_box.h"
#include "app/widgets/edit_text_colour.h"
#include "app/widgets/latin1_text.h"
#include "app/widgets/ram_bit_grid.h"
#include "core/panel/grid_cell.h"
#include "core/panel/panel_geometry.h"

namespace {

// The room the layout gives the mode list; it takes the whole rows of it.
constexpr int kModeListHeight = 92;

}  // namespace

TVFDForm::TVFDForm(AppContext& context, QWidget* parent)
    : QWidget(parent),
      context_(context),
      grid_(context.project.header, *context.board, context.receiveFrame),
      setup_(context.project.header, grid_, *context.board) {
    setObjectName(QStringLiteral("VFDForm"));
    setWindowTitle(QStringLiteral("VFDForm"));
    buildControls();
    grid_.setListener(this);

    // digitCount 9, segmentSize 14 and fontCount 9 are the project's start
    // values already. The Char and Text pages' segment kinds (14) and their
    // first selections join here with those pages.
    showPage(kFontPage);
    setup_.suppressed([this] { refreshPages(); });
    modeListBox_->fitWholeRows(kModeListHeight);
    for (PanelPage* page : pageList_) page->created();
    // The start mode (3) is only marked: nothing is sent and every cell stays
    // enabled until a driver or mode is chosen or a project is loaded.
    if (modeListBox_->count() > 3) modeListBox_->setCurrentRow(3);
    showModeSet();
}

void TVFDForm::buildControls() {
    setFixedSize(790, 584);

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

    buildButtons<TVFDForm>(
        this, this,
        {
            {"Button4", "Turn All On", {362, 8, 76, 25}, &TVFDForm::TurnAllOnBtnClick},
            {"Button9", "Turn All Off", {362, 40, 76, 25}, &TVFDForm::TurnAllOffBtnClick},
            {"Button10", "Close Form", {362, 72, 76, 25}, &TVFDForm::Button2Click},
        });

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("VFDConPage"));
    pages_->setGeometry(8, 108, 428, 468);
    addPage(kFontPage, new FontPage(context_, *this), "Font");
    addPage(kIconPage, new IconPage(context_, *this), "Icon");
    addPage(kCharPage, new CharPage(context_, *this), "Char");
    addPage(kTextPage, new TextPage(context_, *this), "Text");
    addPage(kWheelPage, new WheelPage(context_, *this), "Wheel");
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
    // The menu remembers the label it was opened on: "Set as Cross Direct"
    // reads the address from that label's name.
    connect(ramGrid_, &RamBitGrid::labelMenuRequested, this,
            [this](int address, const QPoint& globalPos) {
                menuLabel_ = ramGrid_->label(address)->objectName();
                setDirMenu_->popup(globalPos);
            });
}

void TVFDForm::addPage(Page which, PanelPage* page, const char* caption) {
    pageList_[which] = page;
    pages_->addTab(page, QString::fromLatin1(caption));
}

void TVFDForm::segmentKindsChanged() {
    for (PanelPage* page : pageList_) page->segmentKindsChanged();
}

TVFDForm::Page TVFDForm::currentPage() const {
    const int index = pages_->currentIndex();
    return index >= 0 && index < kPageCount ? Page(index) : kFontPage;
}

PanelPage* TVFDForm::openPage(Page which) {
    show();
    raise();
    activateWindow();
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

void TVFDForm::fillModeList() {
    modeListBox_->fill(setup_.modeItems());
}

void TVFDForm::showModeSet() {
    modeEdit_->setText(latin1Text(setup_.modeText()));
}

void TVFDForm::refreshPages() {
    const int ic = context_.project.header.driverIc;
    if (ic >= 0 && ic < driverBox_->count()) {
        fillModeList();
        driverBox_->setCurrentRow(ic);
    }
    pageList_[currentPage()]->refresh();
}

void TVFDForm::panelRefresh() {
    setup_.suppressed([this] { refreshPages(); });
    grid_.applyGridExtent();
}

void TVFDForm::projectLoaded(bool ntPlatform) {
    showPage(kFontPage);
    if (!ntPlatform) {
        panelRefresh();
        setup_.sendDisplayMode();
        modeListBox_->setCurrentRow(setup_.modePosition());
    }
    showModeSet();
    // The pages' boxes follow the loaded settings without running their
    // handlers.
    for (PanelPage* page : pageList_) page->projectLoaded();
}

void TVFDForm::DriverBoxClick() {
    const int position = driverBox_->currentRow();
    if (!setup_.driverClick(position)) return;
    fillModeList();
    modeListBox_->setCurrentRow(0);
    showModeSet();
}

void TVFDForm::ModeListBoxClick() {
    const auto selected = modeListBox_->selectedItems();
    if (selected.isEmpty()) return;
    if (setup_.selectDisplayMode(modeListBox_->row(selected.first()))) showModeSet();
}

void TVFDForm::VFDConPageChange() {
    refreshPages();
}

void TVFDForm::Button2Click() {
    hide();
}

void TVFDForm::CheckBox001Click(int cell) {
    grid_.setGridCell(cell, ramGrid_->cellChecked(cell));
}

void TVFDForm::Ram00Click(int address) {
    grid_.addressLabelClick(address);
}

void TVFDForm::TurnAllOnBtnClick() {
    grid_.turnAllOn();
}

void TVFDForm::TurnAllOffBtnClick() {
    grid_.turnAllOff();
}

void TVFDForm::SetDirClick() {
    const auto address = lumadex::CrossDirectEditor::labelAddress(latin1Bytes(menuLabel_));
    if (address) static_cast<TextPage*>(page(kTextPage))->setAsCrossDirect(*address);
}

void TVFDForm::ClearAllCrossDirect1Click() {
    static_cast<TextPage*>(page(kTextPage))->clearAllCrossDirect();
}

void TVFDForm::cellChanged(int cell, bool on, lumadex::RamPair currentRamBit) {
    ramGrid_->setCellChecked(cell, on);
    const QString text = latin1Text(lumadex::GridCell::ramBitText(currentRamBit));
    for (PanelPage* page : pageList_) page->currentRamBitChanged(text);
}

void TVFDForm::cellEnabledChanged(int cell, bool enabled) {
    ramGrid_->setCellEnabled(cell, enabled);
}

void TVFDForm::addressEnabledChanged(int address, bool enabled) {
    ramGrid_->setLabelEnabled(address, enabled);
}

void TVFDForm::addressLitChanged(int address, bool lit) {
    ramGrid_->setLabelLit(address, lit);
}
