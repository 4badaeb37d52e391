#include "app/main/check_form.h"

#include <QBrush>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "app/widgets/escape_closes.h"
#include "app/widgets/latin1_text.h"

TCheckForm::TCheckForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("CheckForm"));
    setWindowTitle(QStringLiteral("Check Design"));
    resize(640, 320);

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("FindingLabel"));
    summary_->setGeometry(8, 8, 624, 17);

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("FindingList"));
    list_->setGeometry(8, 28, 624, 250);
    list_->setWordWrap(true);
    summary_->setBuddy(list_);
    connect(list_, &QListWidget::itemDoubleClicked, this, &TCheckForm::FindingListDblClick);
    // Enter on a finding opens it as a double click does.
    connect(list_, &QListWidget::itemActivated, this, [this] { FindingListDblClick(); });

    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("CheckCloseBtn"));
    close->setGeometry(552, 286, 80, 25);
    connect(close, &QPushButton::clicked, this, &TCheckForm::CheckCloseBtnClick);
    closeOnEscape(this);
}

void TCheckForm::showFindings(std::vector<lumadex::Finding> findings, bool errorsOnly) {
    findings_ = std::move(findings);
    list_->clear();
    int errors = 0;
    for (const lumadex::Finding& f : findings_) {
        auto* item = new QListWidgetItem(latin1Text(lumadex::findingLine(f)), list_);
        // The whole finding, also where the window is too narrow for it.
        item->setToolTip(item->text());
        if (f.level == lumadex::FindingLevel::Error) {
            item->setForeground(QBrush(Qt::red));
            ++errors;
        }
    }
    const int warnings = static_cast<int>(findings_.size()) - errors;
    if (findings_.empty())
        summary_->setText(QStringLiteral("&Findings: none"));
    else if (errorsOnly)
        summary_->setText(QStringLiteral("&Findings: %1 error(s) that stop the firmware build; "
                                         "double-click one to open its record")
                              .arg(errors));
    else
        summary_->setText(QStringLiteral("&Findings: %1 error(s), %2 warning(s); double-click "
                                         "one to open its record")
                              .arg(errors)
                              .arg(warnings));
    if (!findings_.empty()) list_->setCurrentRow(0);
}

void TCheckForm::FindingListDblClick() {
    const int row = list_->currentRow();
    if (row < 0 || row >= static_cast<int>(findings_.size()) || !openRecord) return;
    openRecord(findings_[static_cast<std::size_t>(row)]);
}

void TCheckForm::CheckCloseBtnClick() {
    hide();
}
