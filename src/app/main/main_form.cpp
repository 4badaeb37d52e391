#include "app/main/main_form.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSerialPortInfo>
#include <algorithm>
#include <filesystem>
#include <optional>

#include "app/context/app_context.h"
#include "app/context/app_settings.h"
#include "app/context/dialogs.h"
#include "app/context/write_elsewhere.h"
#include "app/keys/ir_key_form.h"
#include "app/keys/vfd_key_form.h"
#include "app/main/check_form.h"
#include "app/main/design_title.h"
#include "app/main/history_form.h"
#include "app/main/link_state_label.h"
#include "app/main/receive_data_model.h"
#include "app/main/recent_designs_button.h"
#include "app/main/show_link_error.h"
#include "app/panel/pages/panel_page.h"
#include "app/panel/vfd_form.h"
#include "app/widgets/button_list.h"
#include "app/widgets/click_list_box.h"
#include "app/widgets/named_controls.h"
#include "app/widgets/port_combo_box.h"
#include "app/widgets/receive_list_view.h"
#include "app/widgets/status_line.h"
#include "app/widgets/tab_order.h"
#include "core/check/design_check.h"
#include "core/firmware/firmware_constants.h"
#include "core/firmware/header_files.h"
#include "core/firmware/header_generator.h"
#include "core/panel/panel_session.h"
#include "link/link_watcher.h"
#include "link/serial_link.h"

namespace {

// The .vfd image first; the readable text form after it. A load tells the
// forms apart by content, a save writes the text form for a ".json" name.
const QString kProjectFilter = QStringLiteral("VFD file (*.vfd);;Lumadex design (*.json)");

// The program's own title, after the design's name.
const QString kProgramTitle = QStringLiteral("Lumadex    VERSON: 24");

QString shownPath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString shownPath(const std::filesystem::path& path) {
    return shownPath(QString::fromStdString(path.string()));
}

void showTool(QWidget* w) {
    if (!w) return;
    // A minimised window comes back as it was before, maximised or not.
    if (w->isMinimized()) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->show();
    w->raise();
    w->activateWindow();
}

// The decorative picture beside "Close Tool": a disc with its wheel segments.
QPixmap discPicture(const QSize& size) {
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(2, 2, size.width() - 4, size.height() - 4);
    p.setBrush(QColor(20, 30, 40));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(r, 6, 6);
    const QPointF c = r.center();
    const qreal radius = std::min(r.width(), r.height()) / 2 - 4;
    p.setPen(QPen(QColor(80, 230, 200), 3, Qt::SolidLine, Qt::FlatCap));
    for (int i = 0; i < 7; ++i)
        p.drawArc(QRectF(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius),
                  i * 16 * 51 + 8 * 16, 36 * 16);
    p.setBrush(QColor(80, 230, 200));
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, radius / 4, radius / 4);
    return pm;
}

}  // namespace

TMainForm::TMainForm(AppContext& context, QWidget* parent) : QWidget(parent), context_(context) {
    setObjectName(QStringLiteral("MainForm"));
    buildControls();
    title_ = std::make_unique<DesignTitle>(*this, context_.document, kProgramTitle);
    context_.undoStack.addShortcuts(this);
    if (context_.link) connect(context_.link, &SerialLink::linkLost, this, &TMainForm::linkLost);
    if (context_.linkWatcher)
        connect(context_.linkWatcher, &LinkWatcher::reconnected, this, &TMainForm::linkBack);
    linkState_->follow(context_.link, context_.linkWatcher, context_.settings);
    // A settings file that cannot be kept costs what it would remember,
    // nothing else: a word in the status line.
    if (!context_.settings->problem().isEmpty())
        statusLine_->showMessage(context_.settings->problem());
    connect(context_.settings, &AppSettings::problemFound, statusLine_, &StatusLine::showMessage);

    // Ctrl+S and Ctrl+O in every window of the program.
    auto* save = new QAction(this);
    save->setObjectName(QStringLiteral("SaveAction"));
    save->setShortcut(QKeySequence::Save);
    save->setShortcutContext(Qt::ApplicationShortcut);
    connect(save, &QAction::triggered, this, &TMainForm::saveDesign);
    addAction(save);
    auto* open = new QAction(this);
    open->setObjectName(QStringLiteral("OpenAction"));
    open->setShortcut(QKeySequence::Open);
    open->setShortcutContext(Qt::ApplicationShortcut);
    connect(open, &QAction::triggered, this, &TMainForm::MainLoadBtnClick);
    addAction(open);
    // Whoever resets the frame ("Reset RS232", "Connect Key", "Turn All
    // On/Off"), the hint goes with it.
    context_.receiveFrame.setStuckListener([this](bool stuck) { receiveHint_->setVisible(stuck); });
    // The header start values (keyScanSize 24, modeSet 3, driverIc 1) come
    // with the project's start-up contents; the document counts them as
    // unchanged.
}

TMainForm::~TMainForm() {
    context_.receiveFrame.setStuckListener({});
}

void TMainForm::buildControls() {
    // The layout's window, with the link's state and the status line below.
    setFixedSize(372, 448);
    // The layout was drawn for 8 point type; the desktop's own family is kept
    // (asking for a family the machine lacks costs a font search at start-up).
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(pal);

    auto* label3 = new QLabel(QStringLiteral("Select Serial Port "), this);
    label3->setObjectName(QStringLiteral("Label3"));
    label3->move(136, 8);

    portBox_ = new PortComboBox(this);
    portBox_->setObjectName(QStringLiteral("PortBox"));
    portBox_->setEditable(true);
    // The user may also type a device path and confirm it with Enter. The box
    // then adds the path as an entry and reports one activation, the same
    // signal a pick from the list gives; a path that does not open is taken
    // off the list again.
    portBox_->setInsertPolicy(QComboBox::InsertAtBottom);
    portBox_->setCompleter(nullptr);
    portBox_->setGeometry(112, 24, 145, 21);
    portBox_->setEditText(QStringLiteral("Not Connect "));
    // Ctrl+Z in the main window takes back a step of the design, also with
    // the port box focused.
    DesignUndoStack::leaveUndoKeysToWindow(portBox_);
    DesignUndoStack::leaveUndoKeysToWindow(portBox_->lineEdit());
    connect(portBox_, &PortComboBox::popupAboutToShow, this, &TMainForm::fillPortBox);
    connect(portBox_, &QComboBox::activated, this, &TMainForm::PortBoxChange);

    buildButtons<TMainForm>(
        this, this,
        {
            {"VFDBtn", "Test  VFD", {112, 56, 145, 25}, &TMainForm::VFDBtnClick},
            {"Button1", "Test VFD Key", {112, 95, 145, 25}, &TMainForm::Button1Click},
            {"Button4", "Test IR Key", {112, 134, 145, 25}, &TMainForm::Button4Click},
            {"MainSaveBtn", "Save to File", {112, 173, 145, 25}, &TMainForm::MainSaveBtnClick},
            {"MainLoadBtn", "Load from File", {112, 211, 145, 25}, &TMainForm::MainLoadBtnClick},
            {"MainMakeBtn", "Make Data File ", {112, 250, 145, 25}, &TMainForm::MainMakeBtnClick},
            {"Button2", "Reset RS232", {112, 289, 145, 25}, &TMainForm::Button2Click},
            {"Button3", "Close Tool", {112, 328, 145, 25}, &TMainForm::Button3Click},
            {"MainCheckBtn", "Check Design", {112, 367, 145, 25}, &TMainForm::MainCheckBtnClick},
        });

    auto* label1 = new QLabel(QStringLiteral("Receive Data"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->move(288, 80);

    // Shown while the receiver has lost step: after six bytes that formed no
    // report, every later report is ignored until the frame is reset.
    receiveHint_ = new QLabel(QStringLiteral("Reports are ignored until Reset RS232"), this);
    receiveHint_->setObjectName(QStringLiteral("ReceiveHintLabel"));
    receiveHint_->setWordWrap(true);
    receiveHint_->setGeometry(264, 22, 104, 56);
    receiveHint_->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    {
        QPalette hintPalette = receiveHint_->palette();
        hintPalette.setColor(QPalette::WindowText, Qt::red);
        receiveHint_->setPalette(hintPalette);
    }
    receiveHint_->setToolTip(
        QStringLiteral("The board sent six bytes that form no report, so the receiver lost "
                       "step. \"Reset RS232\", \"Connect Key\", \"Turn All On\" or \"Turn All "
                       "Off\" starts it anew."));
    receiveHint_->hide();

    receiveData_ = new ReceiveDataModel(this);
    receiveList_ = new ReceiveListView(this);
    receiveList_->setObjectName(QStringLiteral("ListBox1"));
    receiveList_->setGeometry(296, 104, 57, 185);
    receiveList_->setModel(receiveData_);
    connect(receiveList_, &ReceiveListView::listDoubleClicked, this, &TMainForm::ListBox1DblClick);

    auto* image1 = new QLabel(this);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setGeometry(288, 328, 73, 57);

    buildButtons<TMainForm>(
        this, this,
        {
            {"MainHistoryBtn", "History", {288, 296, 73, 25}, &TMainForm::MainHistoryBtnClick},
            {"MainViewBtn", "Panel View", {288, 52, 73, 25}, &TMainForm::MainViewBtnClick},
        });
    image1->setPixmap(discPicture(image1->size()));

    // The designs opened or saved lately, beside "Load from File".
    auto* recent = new RecentDesignsButton(*context_.settings, this);
    recent->setGeometry(259, 211, 22, 25);
    connect(recent, &RecentDesignsButton::designChosen, this, &TMainForm::loadRecent);

    linkState_ = new LinkStateLabel(this);
    linkState_->setGeometry(8, 400, 356, 18);
    statusLine_ = new StatusLine(this);
    statusLine_->setObjectName(QStringLiteral("StatusLine"));
    statusLine_->setGeometry(8, 422, 356, 18);

    orderTabs(this, {"PortBox", "VFDBtn", "Button1", "Button4", "MainSaveBtn", "MainLoadBtn",
                     "MainRecentBtn", "MainMakeBtn", "Button2", "Button3", "MainCheckBtn",
                     "MainViewBtn", "ListBox1", "MainHistoryBtn"});

    // The labels name the port box and the receive list.
    label3->setBuddy(portBox_);
    label1->setBuddy(receiveList_);
}

void TMainForm::fillPortBox() {
    machinePorts_.clear();
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
#ifdef Q_OS_WIN
        machinePorts_ << info.portName();  // COM1; the system location is \\.\COM1
#else
        machinePorts_ << info.systemLocation();  // /dev/ttyUSB0
#endif
    }
    listPorts(portBox_->currentText());
}

void TMainForm::listPorts(const QString& shown) {
    QStringList ports = machinePorts_;
    // The last port that was open stays on offer, also after it was lost, so
    // that it can be picked again once the device is back; so do the paths
    // the user typed that opened.
    if (!lastOpenPort_.isEmpty() && !ports.contains(lastOpenPort_)) ports << lastOpenPort_;
    for (const QString& typed : context_.settings->typedPorts())
        if (!ports.contains(typed)) ports << typed;
    const QSignalBlocker quiet(portBox_);
    portBox_->clear();
    portBox_->addItems(ports);
    portBox_->setCurrentIndex(portBox_->findText(shown));
    if (portBox_->currentIndex() < 0) portBox_->setEditText(shown);
}

void TMainForm::setToolWindows(TVFDForm* vfd, TVFDKeyForm* vfdKey, TIRKeyForm* irKey) {
    vfdForm_ = vfd;
    vfdKeyForm_ = vfdKey;
    irKeyForm_ = irKey;
}

bool TMainForm::designChanged() const {
    return context_.document.changed();
}

QString TMainForm::projectFolder() const {
    return QString::fromStdString(context_.document.projectFolder().string());
}

void TMainForm::VFDBtnClick() {
    showTool(vfdForm_);
}
void TMainForm::Button1Click() {
    showTool(vfdKeyForm_);
}
void TMainForm::Button4Click() {
    showTool(irKeyForm_);
}

QString TMainForm::designFolder() const {
    const QString own = projectFolder();
    return own.isEmpty() ? context_.settings->folder(AppSettings::Folder::Designs) : own;
}

TMainForm::SaveOutcome TMainForm::saveProject() {
    const QString path = context_.dialogs->saveFileName(kProjectFilter, designFolder());
    if (path.isEmpty()) return SaveOutcome::Cancelled;
    context_.settings->setFolderOf(AppSettings::Folder::Designs, path);
    return saveTo(path);
}

TMainForm::SaveOutcome TMainForm::saveTo(const QString& path) {
    const lumadex::Status s = context_.document.save(path.toStdString());
    if (!s) {
        context_.dialogs->message(QString::fromStdString(s.message()));
        return SaveOutcome::Failed;
    }
    const QString file = QString::fromStdString(context_.document.file().string());
    context_.settings->addRecentDesign(file);
    statusLine_->showMessage(QStringLiteral("Saved ") + shownPath(file));
    return SaveOutcome::Saved;
}

void TMainForm::MainSaveBtnClick() {
    const bool nt = context_.ntPlatform;
    if (nt && context_.link) context_.link->CloseLink();
    // A cancelled dialog leaves the link closed; it is reopened after a save.
    if (saveProject() == SaveOutcome::Cancelled) return;
    if (nt) reopenLink();
}

void TMainForm::saveDesign() {
    if (context_.document.file().empty()) {
        MainSaveBtnClick();
        return;
    }
    const bool nt = context_.ntPlatform;
    if (nt && context_.link) context_.link->CloseLink();
    saveTo(QString::fromStdString(context_.document.file().string()));
    if (nt) reopenLink();
}

bool TMainForm::unsavedChangesSettled() {
    if (!designChanged()) return true;
    switch (context_.dialogs->questionWithCancel(
        QStringLiteral("Save the changes to the current design first?"))) {
        case Dialogs::Answer::Yes: return saveProject() == SaveOutcome::Saved;
        case Dialogs::Answer::No: return true;
        case Dialogs::Answer::Cancel: break;
    }
    return false;
}

void TMainForm::MainLoadBtnClick() {
    // A load replaces the whole design: unsaved edits are saved or given up
    // first, never lost without a word.
    if (!unsavedChangesSettled()) return;
    const bool nt = context_.ntPlatform;
    if (nt && context_.link) context_.link->CloseLink();
    const QString path = context_.dialogs->openFileName(kProjectFilter, designFolder());
    if (path.isEmpty()) return;
    context_.settings->setFolderOf(AppSettings::Folder::Designs, path);
    loadDesign(path);
}

bool TMainForm::loadDesign(const QString& path) {
    const bool nt = context_.ntPlatform;
    const lumadex::Status s = context_.document.load(path.toStdString());
    if (!s) {
        // The design in memory is untouched; the user may pick another file.
        context_.dialogs->message(QString::fromStdString(s.message()));
        if (nt) reopenLink();
        return false;
    }
    if (vfdForm_) vfdForm_->projectLoaded(nt);
    if (vfdKeyForm_) vfdKeyForm_->projectLoaded();
    if (irKeyForm_) irKeyForm_->projectLoaded();
    if (nt) {
        reopenLink();
        if (vfdForm_) vfdForm_->panelRefresh();
    }
    const QString file = QString::fromStdString(context_.document.file().string());
    context_.settings->addRecentDesign(file);
    statusLine_->showMessage(QStringLiteral("Loaded ") + shownPath(file));
    return true;
}

void TMainForm::loadRecent(const QString& path) {
    // As with "Load from File", unsaved edits are saved or given up first.
    if (!unsavedChangesSettled()) return;
    const bool nt = context_.ntPlatform;
    if (nt && context_.link) context_.link->CloseLink();
    // A file that is gone leaves the list; one that is there but refused
    // stays, to be tried again once mended.
    if (!loadDesign(path) && !QFileInfo::exists(path)) context_.settings->removeRecentDesign(path);
}

void TMainForm::MainMakeBtnClick() {
    if (!context_.dialogs->question(
            QStringLiteral("Do you want to make vfd_cus.h and vfd_func.h?")))
        return;
    // The headers go beside the project file; before any save or load, into
    // the current folder of the process.
    const std::filesystem::path folder =
        context_.document.headerFolder(QDir::currentPath().toStdString());
    // What would stop the firmware build is listed before anything is written.
    std::vector<lumadex::Finding> errors;
    for (lumadex::Finding& f : lumadex::checkDesign(context_.project()))
        if (f.level == lumadex::FindingLevel::Error) errors.push_back(std::move(f));
    if (!errors.empty()) {
        TCheckForm* form = checkForm();
        form->showFindings(std::move(errors), /*errorsOnly=*/true);
        showTool(form);
        if (!context_.dialogs->question(QStringLiteral(
                "The design has errors that will stop the firmware build. Make the files anyway?")))
            return;
    }
    // The design takes the text names the headers define, as a step of its
    // own before they are made; when the files cannot be written the step is
    // withdrawn and the design stays as it was.
    const lumadex::EditOutcome upperCased = context_.document.apply(
        {"Upper-case text names", lumadex::DesignTable::Texts, -1}, [](lumadex::Project& p) {
            lumadex::upperCaseTextNames(p);
            return lumadex::EditOutcome::done();
        });
    // A folder that does not take them (read-only, say) need not leave the
    // design without headers: another one may be chosen, and the design's
    // headers go there until a design is loaded.
    const std::optional<std::filesystem::path> written = writeOfferingAnotherFolder(
        *context_.dialogs, folder,
        {QStringLiteral("make file error!"),
         QStringLiteral("Choose another folder for this design's headers?"),
         QStringLiteral("Folder for this design's headers")},
        [this](const std::filesystem::path& f) {
            return lumadex::writeHeaderFiles(context_.project(), f);
        });
    if (!written) {
        if (upperCased.changed) context_.document.withdraw();
        return;
    }
    if (*written != folder) context_.document.setHeaderFolder(*written);
    context_.settings->setFolderOf(AppSettings::Folder::Headers,
                                   QString::fromStdString(written->string()));
    statusLine_->showMessage(QStringLiteral("Wrote vfd_cus.h and vfd_func.h in ") +
                             shownPath(*written));
    context_.dialogs->message(
        QStringLiteral("vfd_cus.h and vfd_func.h have been updated in the directory of ") +
        QDir::toNativeSeparators(QString::fromStdString(written->string())));
}

void TMainForm::MainCheckBtnClick() {
    TCheckForm* form = checkForm();
    form->showFindings(lumadex::checkDesign(context_.project()));
    showTool(form);
}

void TMainForm::MainHistoryBtnClick() {
    showTool(historyForm());
}

void TMainForm::MainViewBtnClick() {
    if (vfdForm_) vfdForm_->openPanelView();
}

void TMainForm::showRunPlaying(bool playing) {
    setNamedControlsEnabled(
        this, {"MainLoadBtn", "MainRecentBtn", "MainMakeBtn", "Button2", "PortBox"}, !playing);
    if (auto* open = findChild<QAction*>(QStringLiteral("OpenAction"))) open->setEnabled(!playing);
    // Where the link closes around the file dialog, a save sends the link
    // reset when it opens the port again.
    if (context_.ntPlatform) {
        setNamedControlsEnabled(this, {"MainSaveBtn"}, !playing);
        if (auto* save = findChild<QAction*>(QStringLiteral("SaveAction")))
            save->setEnabled(!playing);
    }
}

TCheckForm* TMainForm::checkForm() {
    if (!checkForm_) {
        checkForm_ = new TCheckForm(this);
        checkForm_->openRecord = [this](const lumadex::Finding& f) { openFinding(f); };
        context_.undoStack.addShortcuts(checkForm_);
    }
    return checkForm_;
}

THistoryForm* TMainForm::historyForm() {
    if (!historyForm_) historyForm_ = new THistoryForm(context_.undoStack, this);
    return historyForm_;
}

namespace {

// Selects a row of the list with that name in the window, as a user's click
// does (its handler runs); false when there is no such list or row.
bool clickRow(QWidget* window, const char* listName, int row) {
    auto* list = window ? window->findChild<ClickListBox*>(QString::fromLatin1(listName)) : nullptr;
    if (!list || row < 0 || row >= list->count()) return false;
    list->selectRow(row);
    list->scrollToItem(list->item(row));
    emit list->clicked();
    return true;
}

}  // namespace

void TMainForm::openFinding(const lumadex::Finding& f) {
    using lumadex::DesignPlace;
    struct Target {
        TVFDForm::Page page;
        const char* list;
    };
    auto openPanel = [&](Target t, int row) {
        if (!vfdForm_) return;
        PanelPage* page = vfdForm_->openPage(t.page);
        if (t.list && row >= 0) clickRow(page, t.list, row);
    };
    switch (f.place) {
        case DesignPlace::Settings:
            if (f.name == "keyScanSize") {
                showTool(vfdKeyForm_);
            } else if (f.name == "driverIc" || f.name == "modeSet") {
                showTool(vfdForm_);
            } else {
                openPanel({TVFDForm::kFontPage, nullptr}, -1);
            }
            break;
        case DesignPlace::IconTable:
            openPanel({TVFDForm::kIconPage, "IconListBox"}, f.position);
            break;
        case DesignPlace::WheelTable:
            openPanel({TVFDForm::kWheelPage, "WheelListBox"}, f.position);
            break;
        case DesignPlace::DigitTable:
            openPanel({TVFDForm::kFontPage, "FontListBox"}, f.position);
            break;
        case DesignPlace::Char8Table:
        case DesignPlace::Char14Table:
            // The page lists the finding's table, as choosing it in the
            // page's 8/14 box does; the page refresh shows the choice.
            if (vfdForm_)
                vfdForm_->session().setup().setCharSegmentKind(
                    f.place == DesignPlace::Char8Table ? 8 : 14);
            openPanel({TVFDForm::kCharPage, "CharListBox"}, f.position);
            break;
        case DesignPlace::TextTable:
            openPanel({TVFDForm::kTextPage, "TextListBox"}, f.position);
            break;
        case DesignPlace::CrossDirectTable: {
            // An entry belongs to a message: the Text page with that message.
            const auto& entry =
                context_.project()
                    .crossDirectTable[static_cast<std::size_t>(std::clamp(f.position, 0, 19))];
            openPanel({TVFDForm::kTextPage, "TextListBox"}, entry.messageIndex);
            break;
        }
        case DesignPlace::IrKeyNameTable:
            showTool(irKeyForm_);
            clickRow(irKeyForm_, "IRKeyDefList", f.position);
            break;
    }
}

void TMainForm::reopenLink() {
    if (!context_.link || context_.link->ReopenLink()) return;
    // One box, naming the device and why; the program goes on, so nothing
    // asks for it to be started again.
    ShowLinkError(*context_.dialogs, context_.link->lastFailure());
}

void TMainForm::Button2Click() {
    lumadex::SendLinkReset(*context_.board);
    context_.receiveFrame.ResetReceiveFrame();
}

void TMainForm::PortBoxChange() {
    if (!context_.link) return;
    SerialLink& link = *context_.link;
    const QString port = portBox_->currentText().trimmed();
    // The open device, however it was spelt: nothing is closed or sent.
    if (link.isOpenOn(port)) {
        listPorts(link.portName());
        return;
    }
    // The user's choice: a lost port is waited for no longer.
    if (context_.linkWatcher) context_.linkWatcher->stop();
    openPort(port);
}

bool TMainForm::openPort(const QString& port) {
    SerialLink& link = *context_.link;
    // The new port is tried before the open one goes: a port that cannot be
    // opened leaves the working link as it was.
    if (link.OpenLink(port)) {
        lastOpenPort_ = port;
        context_.settings->setLastPort(port);
        // A path the machine does not list was typed: it is offered from
        // now on.
        if (!machinePorts_.contains(port)) context_.settings->addTypedPort(port);
        listPorts(port);
        lumadex::SendLinkReset(*context_.board);
        return true;
    }
    const bool kept = link.isOpen();
    // The box shows the port still open; a typed path that failed leaves
    // the list, its text stays to be mended when no port is open.
    listPorts(kept ? link.portName() : port);
    ShowLinkError(*context_.dialogs, link.lastFailure());
    // With no port open the reset goes nowhere, as the port list always
    // sent it; the board on a kept link needs none.
    if (!kept) lumadex::SendLinkReset(*context_.board);
    return false;
}

void TMainForm::openLastPort() {
    const QString port = context_.settings->lastPort();
    if (!context_.link || port.isEmpty()) return;
    lastOpenPort_ = port;
    listPorts(port);
    if (QFileInfo::exists(SerialLink::deviceOf(port))) {
        openPort(port);
        return;
    }
    // Not plugged in (yet): no box at start-up, a word in the status line.
    const bool waits = context_.linkWatcher && context_.linkWatcher->enabled();
    statusLine_->showMessage(
        waits ? QStringLiteral("The last port, %1, is not there; it opens when it is.").arg(port)
              : QStringLiteral("The last port, %1, is not there.").arg(port));
    if (waits) context_.linkWatcher->waitFor(port);
}

void TMainForm::ListBox1DblClick() {
    receiveData_->clear();
}

void TMainForm::linkLost(const QString& portName) {
    // The link waits for the port to come back: the link's state shows it,
    // and a board that is power-cycled needs no box each time.
    if (context_.linkWatcher && context_.linkWatcher->enabled()) {
        statusLine_->showMessage(
            QStringLiteral("Lost %1; it reopens when it is back.").arg(portName));
        return;
    }
    // The system's last error ("Resource temporarily unavailable") says
    // nothing useful about a pulled cable; plain words do.
    context_.dialogs->error(
        QStringLiteral("The serial port %1 was disconnected or stopped answering, and the link "
                       "has been closed. Pick a port in the port list to connect again.")
            .arg(portName));
}

void TMainForm::linkBack(const QString& device, bool restored) {
    listPorts(device);
    statusLine_->showMessage(
        restored ? QStringLiteral("Reconnected to %1; the panel shows the grid again.").arg(device)
                 : QStringLiteral("Opened %1.").arg(device));
}

void TMainForm::Button3Click() {
    closingByTool_ = true;
    close();
    closingByTool_ = false;
}

void TMainForm::closeEvent(QCloseEvent* event) {
    if (designChanged()) {
        const auto answer = context_.dialogs->questionWithCancel(QStringLiteral(
            "The design has changed since it was last saved or loaded. Save it before closing?"));
        if (answer == Dialogs::Answer::Cancel ||
            (answer == Dialogs::Answer::Yes && saveProject() != SaveOutcome::Saved)) {
            event->ignore();
            return;
        }
    }
    if (closingByTool_ && context_.link) context_.link->CloseLink();
    event->accept();
    // The tool windows are separate top-level windows: end the program here
    // rather than when the last of them closes.
    QCoreApplication::quit();
}
