#include "app/keys/ir_key_form.h"

#include <QLabel>
#include <QLineEdit>

#include "app/main/app_context.h"
#include "app/widgets/report_box.h"

TIRKeyForm::TIRKeyForm(AppContext& context, QWidget* parent) : QWidget(parent), context_(context) {
    setObjectName(QStringLiteral("IRKeyForm"));
    setWindowTitle(QStringLiteral("IR KEY SETUP"));
    buildControls();
}

void TIRKeyForm::buildControls() {
    struct BoxSpec {
        const char* label;
        const char* labelName;
        const char* boxName;
        QLineEdit** box;
    };
    const BoxSpec boxes[] = {
        {"Custom code", "InKeyCusLabel", "InKeyCusEdit", &inKeyCusEdit_},
        {"Custom Sub code", "InKeySubCusLabel", "InKeySubCusEdit", &inKeySubCusEdit_},
        {"Key Value", "InKeyDataLabel", "InKeyDataEdit", &inKeyDataEdit_},
    };
    int left = 16;
    for (const auto& entry : boxes) {
        auto* label = new QLabel(QString::fromLatin1(entry.label), this);
        label->setObjectName(QString::fromLatin1(entry.labelName));
        label->move(left, 16);
        auto* box = new QLineEdit(this);
        box->setObjectName(QString::fromLatin1(entry.boxName));
        box->setGeometry(left, 36, 97, 21);
        *entry.box = box;
        left += 112;
    }
}

void TIRKeyForm::projectLoaded() {}

void TIRKeyForm::customCodeReceived(std::uint8_t code) {
    customCode_ = code;
    showReportValue(inKeyCusEdit_, code);
}

void TIRKeyForm::customSubCodeReceived(std::uint8_t code) {
    customSubCode_ = code;
    showReportValue(inKeySubCusEdit_, code);
}

void TIRKeyForm::keyValueReceived(std::uint8_t value) {
    receivedKeyValue_ = value;
    showReportValue(inKeyDataEdit_, value);
}
