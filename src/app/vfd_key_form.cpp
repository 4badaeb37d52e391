/*
 * Names and titles the key window and keeps the application context it was given.
 */
#include "vfd_key_form.h"

#include "app_context.h"

TVFDKeyForm::TVFDKeyForm(AppContext& context, QWidget* parent) : QWidget(parent), context_(context) {
    setObjectName(QStringLiteral("VFDKeyForm"));
    setWindowTitle(QStringLiteral("VFDKeyForm"));
}

void TVFDKeyForm::projectLoaded() {}
