// The controls the two key windows have in common: the check lists of key
// names and key slots, the key type box, the labelled edits and the button
// column. Ticks in these lists are shown, not taken from the user: the name
// list ticks the names assigned since it was last filled, the slot list the
// slots that hold a key.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "core/keys/key_name_editor.h"

class ClickListBox;
class QComboBox;
class QLabel;
class QListWidget;
class QWidget;

// Fills a check list with the names, none ticked.
void fillNameList(QListWidget* list, const std::vector<std::string>& names);
// Fills a check list with the slot lines, each ticked when its slot is assigned.
void fillSlotList(QListWidget* list, const std::vector<lumadex::SlotLine>& lines);
void tickRow(QListWidget* list, int row);
// Selects the row and brings it into view; a row outside the list changes nothing.
void selectRow(QListWidget* list, int row);
// The selected row, or -1 when nothing is selected.
int selectedRow(const QListWidget* list);

ClickListBox* makeCheckList(QWidget* parent, const char* name);
// The key type box with the 14 key types.
QComboBox* makeKeyTypeBox(QWidget* parent);
// A label above a control, naming it: the label is the control's buddy.
QLabel* makeBuddyLabel(QWidget* parent, const char* text, const char* name, QWidget* buddy);
// The window's heading in large type.
QLabel* makeHeading(QWidget* parent, const char* text);
