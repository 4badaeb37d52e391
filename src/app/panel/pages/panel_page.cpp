#include "app/panel/pages/panel_page.h"

#include <QLabel>
#include <QLineEdit>

#include "app/widgets/edit_text_colour.h"

PanelPage::PanelPage(AppContext& context, TVFDForm& form, const char* objectName)
    : context_(context), form_(form) {
    setObjectName(QString::fromLatin1(objectName));
}

void PanelPage::currentRamBitChanged(const QString& text) {
    if (!ramBitEdit_) return;
    ramBitEdit_->setText(text);
    setEditTextColour(ramBitEdit_, Qt::red);
}

QLineEdit* PanelPage::addRamBitEdit(const char* name, int left, int top) {
    auto* label = new QLabel(QStringLiteral("In RamBit"), this);
    label->setGeometry(left, top, 80, 16);
    ramBitEdit_ = new QLineEdit(this);
    ramBitEdit_->setObjectName(QString::fromLatin1(name));
    ramBitEdit_->setReadOnly(true);
    ramBitEdit_->setGeometry(left, top + 18, 80, 21);
    label->setBuddy(ramBitEdit_);
    return ramBitEdit_;
}

PlainPage::PlainPage(AppContext& context, TVFDForm& form, const char* objectName,
                     const char* ramBitEditName)
    : PanelPage(context, form, objectName) {
    if (ramBitEditName) addRamBitEdit(ramBitEditName);
}
