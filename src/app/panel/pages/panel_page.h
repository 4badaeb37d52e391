// One page of the panel editor: its controls, wired to the page's core
// editor. The panel editor keeps a list of them and asks the page on show for
// its refresh, so that it needs no knowledge of what each page holds.
#pragma once

#include <QString>
#include <QWidget>

class QLineEdit;
class TVFDForm;
struct AppContext;

class PanelPage : public QWidget {
    Q_OBJECT
public:
    PanelPage(AppContext& context, TVFDForm& form, const char* objectName);

    // The page's share of the page refresh: its lists refilled from the
    // project and its selection set again. Sends nothing.
    virtual void refresh() {}
    // Once, after the panel editor's first page refresh: the page's start
    // selections.
    virtual void created() {}
    // After a project load: the page's boxes follow the loaded settings
    // without running their handlers.
    virtual void projectLoaded() {}
    // The Font page's 8/14 box changed the segment kinds in PanelSetup: the
    // Char and Text pages show the new kind without running their handlers.
    virtual void segmentKindsChanged() {}
    // A grid cell changed state: the page's RAM bit edit shows the new
    // current RAM bit in red.
    virtual void currentRamBitChanged(const QString& text);

protected:
    // The "In RamBit" edit of the Font, Icon and Wheel pages, with its label.
    QLineEdit* addRamBitEdit(const char* name, int left = 8, int top = 8);

    AppContext& context_;
    TVFDForm& form_;
    QLineEdit* ramBitEdit_ = nullptr;
};

// A page whose controls are not built yet: its caption and, where the page
// binds RAM bits, the RAM bit edit.
class PlainPage : public PanelPage {
    Q_OBJECT
public:
    PlainPage(AppContext& context, TVFDForm& form, const char* objectName,
              const char* ramBitEditName = nullptr);
};
