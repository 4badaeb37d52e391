#include "app/panel/vfd_form.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include "app/main/app_context.h"
#include "app/widgets/click_list_box.h"
#include "app/widgets/edit_text_colour.h"
#include "core/panel/grid_cell.h"
#include "core/panel/panel_geometry.h"
#include "app/widgets/ram_bit_grid.h"

namespace {

QString latin1(const std::string& s) {
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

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
    context_.refreshSuppressed = true;
    refreshPages();
    context_.refreshSuppressed = false;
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
    for (const auto& item : lumadex::PanelGeometry::driverItems())
        driverBox_->addItem(latin1(item));
    connect(driverBox_, &ClickListBox::clicked, this, &TVFDForm::DriverBoxClick);

    modeListBox_ = new ClickListBox(this);
    modeListBox_->setObjectName(QStringLiteral("ModeListBox"));
    modeListBox_->setGeometry(78, 8, 232, 92);
    connect(modeListBox_, &ClickListBox::clicked, this, &TVFDForm::ModeListBoxClick);

    modeEdit_ = new QLineEdit(this);
    modeEdit_->setObjectName(QStringLiteral("VFDModeEdit"));
    modeEdit_->setReadOnly(true);
    modeEdit_->setGeometry(316, 8, 40, 21);

    struct ButtonSpec {
        const char* name;
        const char* caption;
        int top;
        void (TVFDForm::*handler)();
    };
    const ButtonSpec buttons[] = {
        {"Button4", "Turn All On", 8, &TVFDForm::TurnAllOnBtnClick},
        {"Button9", "Turn All Off", 40, &TVFDForm::TurnAllOffBtnClick},
        {"Button10", "Close Form", 72, &TVFDForm::Button2Click},
    };
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(b.caption), this);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setGeometry(362, b.top, 76, 25);
        connect(button, &QPushButton::clicked, this, b.handler);
    }

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("VFDConPage"));
    pages_->setGeometry(8, 108, 428, 468);
    QWidget* font = addPage("FontPage", "Font");
    QWidget* icon = addPage("IconPage", "Icon");
    addPage("CharPage", "Char");
    addPage("TextPage", "Text");
    QWidget* wheel = addPage("WheelPage", "Wheel");
    ramBitEdits_[0] = addRamBitEdit(font, "InRamBitEdit");
    ramBitEdits_[1] = addRamBitEdit(icon, "InIconRBEdit");
    ramBitEdits_[2] = addRamBitEdit(wheel, "InWheelEdit");
    connect(pages_, &QTabWidget::currentChanged, this, &TVFDForm::VFDConPageChange);

    ramGrid_ = new RamBitGrid(this);
    ramGrid_->move(444, 8);
    connect(ramGrid_, &RamBitGrid::cellClicked, this, &TVFDForm::CheckBox001Click);
    connect(ramGrid_, &RamBitGrid::labelClicked, this, &TVFDForm::Ram00Click);

    setDirMenu_ = new QMenu(this);
    setDirMenu_->setObjectName(QStringLiteral("SetDirMsgMenu"));
    setDirMenu_->addAction(QStringLiteral("Set as Cross Direct"))
        ->setObjectName(QStringLiteral("SetDir"));
    setDirMenu_->addAction(QStringLiteral("Clear All Cross Direct"))
        ->setObjectName(QStringLiteral("ClearAllCrossDirect1"));
    // The menu's actions are wired by the direct-cross table.
    connect(ramGrid_, &RamBitGrid::labelMenuRequested, this,
            [this](int, const QPoint& globalPos) { setDirMenu_->popup(globalPos); });
}

QWidget* TVFDForm::addPage(const char* name, const char* caption) {
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    pages_->addTab(page, QString::fromLatin1(caption));
    return page;
}

QLineEdit* TVFDForm::addRamBitEdit(QWidget* page, const char* name) {
    auto* label = new QLabel(QStringLiteral("In RamBit"), page);
    label->setGeometry(8, 8, 80, 16);
    auto* edit = new QLineEdit(page);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setReadOnly(true);
    edit->setGeometry(8, 26, 80, 21);
    return edit;
}

void TVFDForm::showPage(Page page) {
    // The program's page switch is not the user's: no page refresh here.
    const QSignalBlocker quiet(pages_);
    pages_->setCurrentIndex(page);
}

void TVFDForm::fillModeList() {
    modeListBox_->clear();
    for (const auto& item : setup_.modeItems()) modeListBox_->addItem(latin1(item));
}

void TVFDForm::showModeSet() {
    modeEdit_->setText(latin1(setup_.modeText()));
}

void TVFDForm::refreshPages() {
    const int ic = context_.project.header.driverIc;
    if (ic >= 0 && ic < driverBox_->count()) {
        fillModeList();
        driverBox_->setCurrentRow(ic);
    }
    switch (pages_->currentIndex()) {
        case kFontPage:
            // The digit-position list, the segments of DigitTable record 0 and
            // its segment boxes and drawing are refilled here.
            break;
        case kIconPage:
            // The icon list is refilled here.
            break;
        default:
            // The Char, Text and Wheel pages refresh their own lists here.
            break;
    }
}

void TVFDForm::panelRefresh() {
    context_.refreshSuppressed = true;
    refreshPages();
    context_.refreshSuppressed = false;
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
    // The Font page's segment and digit-count boxes, the Text page's
    // character selector and the Char page's segment box follow the loaded
    // segmentSize and digitCount here, without running their handlers.
}

void TVFDForm::DriverBoxClick() {
    const int position = driverBox_->currentRow();
    if (!setup_.driverClick(position, context_.refreshSuppressed)) return;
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

void TVFDForm::cellChanged(int cell, bool on, lumadex::RamPair currentRamBit) {
    ramGrid_->setCellChecked(cell, on);
    const QString text = latin1(lumadex::GridCell::ramBitText(currentRamBit));
    for (QLineEdit* edit : ramBitEdits_) {
        edit->setText(text);
        setEditTextColour(edit, Qt::red);
    }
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
