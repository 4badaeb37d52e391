/*
 * The shared base of the key windows. The constructor lays out the fixed-size controls, attaches
 * Undo and Redo buttons and shortcuts and Escape-to-close, and registers with the document until
 * destruction. The handlers pass the user's input to KeyNameEditor and show the outcome.
 * designChanged refills the lists after edits, undos and redos, and leaves loads to projectLoaded.
 * makeKeyFile chains the save dialog, the remembered folder and the retry-in-another-folder
 * helper.
 */
#include "app/keys/key_form.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <optional>

#include "app/context/app_context.h"
#include "app/context/dialogs.h"
#include "app/context/outcome_view.h"
#include "app/context/write_elsewhere.h"
#include "app/keys/key_lists.h"
#include "app/widgets/click_list_box.h"
#include "app/widgets/escape_closes.h"
#include "app/widgets/latin1_text.h"
#include "app/widgets/name_box.h"
#include "app/widgets/status_line.h"

using lumadex::DesignTable;

KeyForm::KeyForm(AppContext& context, lumadex::KeyNameEditor& names, const Names& kind,
                 QWidget* parent)
    : QWidget(parent), context_(context), names_(names), slotTable_(kind.slotTable) {
    setObjectName(QString::fromLatin1(kind.window));
    setWindowTitle(QString::fromLatin1(kind.title));
    // The layout, with a status line at its foot.
    setFixedSize(660, 444);
    makeHeading(this, kind.heading)->setGeometry(16, 8, 300, 28);

    keyTypeBox_ = makeKeyTypeBox(this);
    keyTypeBox_->setGeometry(152, 64, 210, 24);
    keyDefList_ = makeCheckList(this, kind.nameList);
    keyDefList_->setGeometry(152, 94, 210, 250);
    makeBuddyLabel(this, "Key define List", kind.nameLabel, keyDefList_)
        ->setGeometry(152, 44, 210, 18);

    inVKeyEdit_ = new QLineEdit(this);
    inVKeyEdit_->setObjectName(QStringLiteral("InVKeyEdit"));
    makeNameBox(inVKeyEdit_, lumadex::kMaxKeyNameLength);
    inVKeyEdit_->setGeometry(152, 376, 210, 22);
    makeBuddyLabel(this, "Input New Key Name", "InVKeyLabel", inVKeyEdit_)
        ->setGeometry(152, 356, 210, 18);
    // Enter in the name box adds, as "Add New Key" does.
    connect(inVKeyEdit_, &QLineEdit::returnPressed, this, &KeyForm::addName);

    keyList_ = makeCheckList(this, kind.slotList);
    keyList_->setGeometry(376, 64, 160, 334);

    // Undo at x 548 and Redo at x 600, both at y 344, below the button column, whose last button
    // (n = 6) spans y 304 to 332.
    context_.undoStack.addButtons(this, {548, 344, 48, 28}, {600, 344, 48, 28});

    statusLine_ = new StatusLine(this);
    statusLine_->setObjectName(QStringLiteral("StatusLine"));
    statusLine_->setGeometry(16, 418, 628, 18);
    context_.undoStack.addShortcuts(this);
    closeOnEscape(this);
    // Registered last, once every list and box it refills exists.
    context_.document.addListener(this);
}

KeyForm::~KeyForm() {
    context_.document.removeListener(this);
}

QRect KeyForm::buttonPlace(int n) {
    // One column of buttons, 40 pixels apart.
    return {548, 64 + 40 * n, 100, 28};
}

void KeyForm::fillNames() {
    fillNameList(keyDefList_, names_.names());
}

void KeyForm::fillSlots(lumadex::Selection select) {
    // The selected row is read before the refill, which would lose it. The row is then resolved
    // against the new number of lines.
    const int row = select.resolve(selectedRow(keyList_), static_cast<int>(slotLines().size()));
    fillSlotList(keyList_, slotLines());
    selectRow(keyList_, row);
}

void KeyForm::comeForward() {
    show();
    raise();
    activateWindow();
}

bool KeyForm::shown(const lumadex::EditOutcome& outcome) {
    return showOutcome(*context_.dialogs, outcome);
}

void KeyForm::makeKeyFile(
    const QString& filter, const QString& what,
    const std::function<lumadex::EditOutcome(const std::filesystem::path&)>& write) {
    const QString path = context_.dialogs->saveFileName(
        filter, context_.settings->folder(AppSettings::Folder::KeyFiles));
    if (path.isEmpty()) return;
    // The chosen folder is remembered before writing, even if the write then fails there.
    context_.settings->setFolderOf(AppSettings::Folder::KeyFiles, path);
    // The path as the system spells it (UTF-8).
    const std::filesystem::path file(path.toStdString());
    const std::optional<std::filesystem::path> written = writeOfferingAnotherFolder(
        *context_.dialogs, file.parent_path(),
        {QString(), QStringLiteral("Choose another folder for %1?").arg(what),
         QStringLiteral("Folder for %1").arg(what)},
        [&](const std::filesystem::path& folder) {
            // Each attempt keeps the file name chosen in the dialog and joins it to the folder
            // being tried.
            const lumadex::EditOutcome outcome = write(folder / file.filename());
            // Only a refusal counts as a failure, and its text becomes the message in the failure
            // box. Notes of an accepted outcome are not shown.
            return outcome.refused() ? lumadex::Status::failure(outcome.text)
                                     : lumadex::Status::success();
        });
    if (!written) return;
    // The status line names the folder that actually took the file, which after a retry differs
    // from the one chosen in the dialog.
    statusLine_->showMessage(
        QStringLiteral("Wrote ") +
        QDir::toNativeSeparators(QString::fromStdString((*written / file.filename()).string())));
}

void KeyForm::addName() {
    const lumadex::EditOutcome outcome = names_.addName(latin1Bytes(inVKeyEdit_->text()));
    // Both windows' name lists were filled again as the name went in.
    if (shown(outcome)) selectRow(keyDefList_, outcome.select.resolve(-1, keyDefList_->count()));
}

void KeyForm::changeName() {
    const lumadex::EditOutcome outcome =
        names_.changeName(selectedRow(keyDefList_), latin1Bytes(inVKeyEdit_->text()));
    if (shown(outcome)) selectRow(keyDefList_, outcome.select.resolve(-1, keyDefList_->count()));
}

void KeyForm::nameSelected() {
    // Only moves the type box to the selected name's key type. Since setCurrentIndex does not emit
    // activated, keyTypePicked does not run.
    keyTypeBox_->setCurrentIndex(names_.keyTypePosition(selectedRow(keyDefList_)));
}

void KeyForm::keyTypePicked() {
    const lumadex::EditOutcome outcome = names_.jumpToKeyType(keyTypeBox_->currentIndex());
    // Keeps the current name row unless the outcome names another one.
    selectRow(keyDefList_, outcome.select.resolve(selectedRow(keyDefList_), keyDefList_->count()));
}

void KeyForm::designChanged(const lumadex::DesignChange& change) {
    // A load is followed by projectLoaded().
    if (change.cause == lumadex::ChangeCause::Load) return;
    // Any cause other than Load or Edit counts as an undo or redo step.
    const bool stepped = change.cause != lumadex::ChangeCause::Edit;
    const bool names = change.touches(DesignTable::KeyNames);
    if (names) {
        const int row = selectedRow(keyDefList_);
        fillNames();
        // Refilling clears the ticks; the same row number is then selected again.
        selectRow(keyDefList_, row);
    }
    // After a plain edit, a change of names leaves the slot list alone. After an undo or redo it
    // refills the slot list too, so that no renamed name taken back stays on screen.
    if (change.touches(slotTable_) || (stepped && names)) fillSlots();
}
