/*
 * Builds a tool window that lists the design undo stack's steps through a QUndoView, which moves
 * the stack to the clicked step. The view is turned off while the stack is locked. Close only
 * hides the window, so it keeps its place and state for the next time it is shown.
 */
#include "app/main/history_form.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QUndoView>

#include "app/context/design_undo_stack.h"
#include "app/widgets/escape_closes.h"

THistoryForm::THistoryForm(DesignUndoStack& stack, QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HistoryForm"));
    setWindowTitle(QStringLiteral("History"));
    resize(320, 360);

    auto* label = new QLabel(QStringLiteral("&Steps of the design"), this);
    label->setObjectName(QStringLiteral("HistoryLabel"));
    label->setGeometry(8, 8, 304, 17);

    view_ = new QUndoView(&stack, this);
    view_->setObjectName(QStringLiteral("HistoryView"));
    view_->setEmptyLabel(QStringLiteral("Start"));
    view_->setCleanIcon(QApplication::style()->standardIcon(QStyle::SP_DialogSaveButton));
    view_->setGeometry(8, 28, 304, 290);
    // The "&S" in the label's text makes Alt+S move the focus to the view.
    label->setBuddy(view_);
    // No jump through the history while a Show run plays.
    connect(&stack, &DesignUndoStack::lockedChanged, view_,
            [this](bool locked) { view_->setEnabled(!locked); });
    // The connection only reports later changes, and the stack may already be locked when the
    // window is built, so the view starts out matching it.
    view_->setEnabled(!stack.locked());

    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("HistoryCloseBtn"));
    close->setGeometry(232, 326, 80, 25);
    connect(close, &QPushButton::clicked, this, &THistoryForm::HistoryCloseBtnClick);

    stack.addShortcuts(this);
    closeOnEscape(this);
}

void THistoryForm::HistoryCloseBtnClick() {
    hide();
}
