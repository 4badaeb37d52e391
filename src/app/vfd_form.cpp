/*
 * Names and titles the panel editor window and keeps the application context it was given.
 */
#include "vfd_form.h"

#include "app_context.h"

TVFDForm::TVFDForm(AppContext& context, QWidget* parent) : QWidget(parent), context_(context) {
    setObjectName(QStringLiteral("VFDForm"));
    setWindowTitle(QStringLiteral("VFDForm"));
}

void TVFDForm::projectLoaded(bool) {}

void TVFDForm::panelRefresh() {}
