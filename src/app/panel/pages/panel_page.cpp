/*
 * Holds what every panel page shares: redrawing when the design changes or an undo selects a
 * record, ending each handler through finish, and the In RamBit edit that turns red on a new grid
 * bit.
 */
#include "app/panel/pages/panel_page.h"

#include <QLabel>
#include <QLineEdit>

#include "app/context/outcome_view.h"
#include "app/widgets/edit_text_colour.h"

PanelPage::PanelPage(lumadex::PanelSession& session, Dialogs& dialogs, const char* objectName)
    : session_(session), dialogs_(dialogs) {
    setObjectName(QString::fromLatin1(objectName));
}

void PanelPage::currentRamBitChanged(const QString& text) {
    // A page that never called addRamBitEdit has no edit and ignores the bit.
    if (!ramBitEdit_) return;
    ramBitEdit_->setText(text);
    setEditTextColour(ramBitEdit_, Qt::red);
}

void PanelPage::designChanged(const lumadex::DesignChange& change) {
    for (int t = 0; t < lumadex::kDesignTables; ++t) {
        const auto table = lumadex::DesignTable(t);
        // A change to Settings redraws any page. The return makes a page draw once, even when the
        // change touches several of its tables.
        if (change.touches(table) && (shows(table) || table == lumadex::DesignTable::Settings)) {
            redraw();
            return;
        }
    }
}

void PanelPage::selectRecord(lumadex::DesignTable table, int record, lumadex::Selection line) {
    // A table the page does not show leaves it as it is.
    if (shows(table)) render(lumadex::Selection::row(record), line);
}

bool PanelPage::finish(const lumadex::EditOutcome& outcome) {
    // A warning comes once the page shows what it warns about.
    if (outcome.accepted()) render(outcome.select, outcome.line);
    return showOutcome(dialogs_, outcome);
}

QLineEdit* PanelPage::addRamBitEdit(const char* name, int left, int top) {
    auto* label = new QLabel(QStringLiteral("In RamBit"), this);
    label->setGeometry(left, top, 80, 16);
    // Only one edit is kept, so a page calls this once.
    ramBitEdit_ = new QLineEdit(this);
    ramBitEdit_->setObjectName(QString::fromLatin1(name));
    ramBitEdit_->setReadOnly(true);
    ramBitEdit_->setGeometry(left, top + 18, 80, 21);
    label->setBuddy(ramBitEdit_);
    return ramBitEdit_;
}
