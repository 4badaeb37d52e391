// The findings of the design check in a window of their own: a table of
// level, table, record and finding, errors first, which the user may sort by
// any column and resize; double-clicking a finding (or Enter on it) asks for
// its record to be opened where it can be mended.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "core/check/design_check.h"

class QLabel;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;

class TCheckForm : public QWidget {
    Q_OBJECT
public:
    // The columns of the table, in order.
    enum Column { kLevelColumn, kTableColumn, kRecordColumn, kFindingColumn, kColumns };
    // The rows the window shows when it opens, without scrolling.
    static constexpr int kRowsShown = 15;

    explicit TCheckForm(QWidget* parent = nullptr);

    // Lists the findings in the check's order (a line saying there are none
    // when the list is empty); with errorsOnly, the list holds only the
    // errors (before "Make Data File ") and the summary counts nothing else.
    void showFindings(std::vector<lumadex::Finding> findings, bool errorsOnly = false);
    const std::vector<lumadex::Finding>& findings() const { return findings_; }

    // Called with the finding the user double-clicks.
    std::function<void(const lumadex::Finding&)> openRecord;

    void FindingListDblClick();
    void CheckCloseBtnClick();

private:
    QTableView* table_ = nullptr;
    QStandardItemModel* model_ = nullptr;
    QSortFilterProxyModel* sorted_ = nullptr;
    QLabel* summary_ = nullptr;
    std::vector<lumadex::Finding> findings_;
};
