// Dialogs for window tests: records every box and answers from a script.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>

#include "app/context/dialogs.h"

class ScriptedDialogs : public Dialogs {
public:
    struct Shown {
        QString kind;    // "message", "question", "questionWithCancel", "error",
                         // "unexpectedError", "open", "save", "folder"
        QString text;    // the box's text, the file dialog's filter, or the
                         // folder dialog's caption
        QString folder;  // the folder a file dialog starts in
    };

    void message(const QString& text) override { shown.push_back({"message", text, {}}); }
    bool question(const QString& text) override {
        shown.push_back({"question", text, {}});
        return take(yesNo, true);
    }
    Answer questionWithCancel(const QString& text) override {
        shown.push_back({"questionWithCancel", text, {}});
        return take(yesNoCancel, Answer::Cancel);
    }
    void error(const QString& text) override { shown.push_back({"error", text, {}}); }
    void unexpectedError(const QString& text) override {
        shown.push_back({"unexpectedError", text, {}});
    }
    QString openFileName(const QString& filter, const QString& folder = QString()) override {
        shown.push_back({"open", filter, folder});
        return take(fileNames, QString());
    }
    QString saveFileName(const QString& filter, const QString& folder = QString()) override {
        shown.push_back({"save", filter, folder});
        return take(fileNames, QString());
    }
    QString folderName(const QString& caption, const QString& startFolder) override {
        shown.push_back({"folder", caption, startFolder});
        folderStarts << startFolder;
        return take(folders, QString());
    }

    // Texts of the boxes of one kind, in order.
    QStringList texts(const QString& kind) const {
        QStringList out;
        for (const auto& s : shown)
            if (s.kind == kind) out << s.text;
        return out;
    }

    std::deque<bool> yesNo;          // answers to question(); Yes when empty
    std::deque<Answer> yesNoCancel;  // answers to questionWithCancel(); Cancel when empty
    std::deque<QString> fileNames;   // answers to the file dialogs; cancel when empty
    std::deque<QString> folders;     // answers to the folder dialog; cancel when empty
    QStringList folderStarts;        // where each folder dialog opened
    std::vector<Shown> shown;

private:
    template <class T, class U>
    static T take(std::deque<T>& q, U fallback) {
        if (q.empty()) return T(fallback);
        T v = q.front();
        q.pop_front();
        return v;
    }
};
