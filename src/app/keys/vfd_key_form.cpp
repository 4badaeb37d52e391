#include "app/keys/vfd_key_form.h"

#include <QLabel>
#include <QLineEdit>

#include "app/main/app_context.h"
#include "app/widgets/report_box.h"

TVFDKeyForm::TVFDKeyForm(AppContext& context, QWidget* parent)
    : QWidget(parent), context_(context) {
    setObjectName(QStringLiteral("VFDKeyForm"));
    setWindowTitle(QStringLiteral("VFDKeyForm"));
    buildControls();
}

void TVFDKeyForm::buildControls() {
    auto* label = new QLabel(QStringLiteral("Receive  Key Value"), this);
    label->setObjectName(QStringLiteral("InKeyValLabel"));
    label->move(16, 16);
    inKeyValEdit_ = new QLineEdit(this);
    inKeyValEdit_->setObjectName(QStringLiteral("InKeyValEdit"));
    inKeyValEdit_->setGeometry(16, 36, 121, 21);
}

void TVFDKeyForm::projectLoaded() {}

void TVFDKeyForm::keyReportReceived(std::uint8_t code) {
    receivedKeyCode_ = code;
    showReportValue(inKeyValEdit_, code);
}
