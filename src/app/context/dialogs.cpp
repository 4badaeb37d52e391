/*
 * Implements the Dialogs interface with Qt's static QMessageBox and QFileDialog helpers. Each
 * opens over the stored parent window, except the link's error box, which has no owner, and the
 * unexpected-error box, which prefers the active window.
 */
#include "app/context/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

void QtDialogs::message(const QString& text) {
    QMessageBox::information(parent_, QString(), text, QMessageBox::Ok);
}

bool QtDialogs::question(const QString& text) {
    // No is the default button, so Enter alone answers No. Only an explicit Yes returns true.
    return QMessageBox::question(parent_, QString(), text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

Dialogs::Answer QtDialogs::questionWithCancel(const QString& text) {
    // Cancel is the default button here. Any result other than Yes or No maps to Answer::Cancel.
    const auto b = QMessageBox::question(parent_, QString(), text,
                                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                         QMessageBox::Cancel);
    return b == QMessageBox::Yes ? Answer::Yes : b == QMessageBox::No ? Answer::No : Answer::Cancel;
}

void QtDialogs::error(const QString& text) {
    // The link's error box has no owner window.
    QMessageBox::critical(nullptr, QStringLiteral("Error"), text, QMessageBox::Ok);
}

void QtDialogs::unexpectedError(const QString& text) {
    // Uses the window that is active when the failure surfaces, so the box comes up over whatever
    // the user is looking at. It falls back to parent_, which may itself be null, only when no
    // window is active.
    QWidget* owner = QApplication::activeWindow() ? QApplication::activeWindow() : parent_;
    QMessageBox::critical(owner, QStringLiteral("Lumadex"), text, QMessageBox::Ok);
}

QString QtDialogs::openFileName(const QString& filter, const QString& folder) {
    return QFileDialog::getOpenFileName(parent_, QString(), folder, filter);
}

QString QtDialogs::saveFileName(const QString& filter, const QString& folder) {
    return QFileDialog::getSaveFileName(parent_, QString(), folder, filter);
}

QString QtDialogs::folderName(const QString& caption, const QString& startFolder) {
    // Like the file dialogs, an empty string is the cancel result, and callers must test for it.
    return QFileDialog::getExistingDirectory(parent_, caption, startFolder);
}
