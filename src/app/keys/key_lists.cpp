#include "app/keys/key_lists.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>

#include "app/widgets/click_list_box.h"
#include "app/widgets/latin1_text.h"

namespace {

// The item is complete before it joins the list: flags and tick set on an
// item of no list announce nothing, where each would otherwise be a change
// the list's model reports to its view (the key windows fill 150-line lists).
void addCheckItem(QListWidget* list, const std::string& text, bool ticked) {
    auto* item = new QListWidgetItem(latin1Text(text));
    // Selectable, but the tick is the program's: a click does not toggle it.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    list->addItem(item);
}

}  // namespace

void fillNameList(QListWidget* list, const std::vector<std::string>& names) {
    list->clear();
    for (const std::string& name : names) addCheckItem(list, name, false);
}

void fillSlotList(QListWidget* list, const std::vector<lumadex::SlotLine>& lines) {
    list->clear();
    for (const lumadex::SlotLine& line : lines) addCheckItem(list, line.text, line.assigned);
}

void tickRow(QListWidget* list, int row) {
    if (QListWidgetItem* item = list->item(row)) item->setCheckState(Qt::Checked);
}

void selectRow(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    if (!item) return;
    list->setCurrentItem(item);
    list->scrollToItem(item);
}

int selectedRow(const QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

ClickListBox* makeCheckList(QWidget* parent, const char* name) {
    auto* list = new ClickListBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    return list;
}

QComboBox* makeKeyTypeBox(QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("KeyTypeBox"));
    for (const std::string_view type : lumadex::keyTypeNames())
        box->addItem(latin1Text(std::string(type)));
    box->setCurrentIndex(-1);
    return box;
}

QLabel* makeBuddyLabel(QWidget* parent, const char* text, const char* name, QWidget* buddy) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setBuddy(buddy);
    return label;
}

QLabel* makeHeading(QWidget* parent, const char* text) {
    auto* heading = new QLabel(QString::fromLatin1(text), parent);
    heading->setObjectName(QStringLiteral("HeadingLabel"));
    QFont font = heading->font();
    font.setPointSize(14);
    font.setBold(true);
    heading->setFont(font);
    return heading;
}
