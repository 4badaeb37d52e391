// Every message box, question and file dialog of the windows goes through this
// interface, so that tests can read the texts and answer from a script.
#pragma once

#include <QString>

class QWidget;

class Dialogs {
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~Dialogs() = default;
    // A plain message with one OK button and an empty title.
    virtual void message(const QString& text) = 0;
    // A Yes/No question with an empty title; true for Yes.
    virtual bool question(const QString& text) = 0;
    // A Yes/No/Cancel question with an empty title.
    virtual Answer questionWithCancel(const QString& text) = 0;
    // The serial link's box titled "Error".
    virtual void error(const QString& text) = 0;
    // The application's own error box, for a failure that escaped a handler.
    virtual void unexpectedError(const QString& text) = 0;
    // File dialogs, starting in `folder` (the process's current folder when
    // empty); an empty result means the user cancelled.
    virtual QString openFileName(const QString& filter, const QString& folder = QString()) = 0;
    virtual QString saveFileName(const QString& filter, const QString& folder = QString()) = 0;
    // A folder dialog with its caption, opened at startFolder; empty when
    // the user cancelled.
    virtual QString folderName(const QString& caption, const QString& startFolder) = 0;
};

// The real boxes and dialogs of the desktop.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    void message(const QString& text) override;
    bool question(const QString& text) override;
    Answer questionWithCancel(const QString& text) override;
    void error(const QString& text) override;
    void unexpectedError(const QString& text) override;
    QString openFileName(const QString& filter, const QString& folder = QString()) override;
    QString saveFileName(const QString& filter, const QString& folder = QString()) override;
    QString folderName(const QString& caption, const QString& startFolder) override;

private:
    QWidget* parent_;
};
