#include "app/widgets/name_box.h"

#include <QLineEdit>
#include <QToolTip>
#include <string>

#include "core/model/project.h"

NameValidator::NameValidator(int maxChars, QLineEdit* box)
    : QValidator(box), maxChars_(maxChars), box_(box) {}

QValidator::State NameValidator::validate(QString& input, int&) const {
    const std::u32string text = input.toStdU32String();
    const std::string refusal = lumadex::nameRefusal(text, maxChars_);
    if (refusal.empty()) return Acceptable;
    // The box keeps its text; the note says why the input went nowhere.
    QToolTip::showText(box_->mapToGlobal(QPoint(0, box_->height())),
                       QString::fromStdString(refusal), box_);
    return Invalid;
}

void makeNameBox(QLineEdit* box, int maxChars) {
    // No length limit of the box's own: it would cut a paste short before
    // the validator sees it.
    box->setMaxLength(32767);
    box->setValidator(new NameValidator(maxChars, box));
}
