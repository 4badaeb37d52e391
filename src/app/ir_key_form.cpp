/*
 * Builds an empty window titled "IR KEY SETUP" with no controls; projectLoaded does nothing here.
 */
#include "ir_key_form.h"

#include "app_context.h"

TIRKeyForm::TIRKeyForm(AppContext& context, QWidget* parent) : QWidget(parent), context_(context) {
    setObjectName(QStringLiteral("IRKeyForm"));
    setWindowTitle(QStringLiteral("IR KEY SETUP"));
}

void TIRKeyForm::projectLoaded() {}
