// The findings of the design check in a window of their own: one line per
// finding, errors and warnings; double-clicking a finding asks for its record
// to be opened where it can be mended.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "core/check/design_check.h"

class QListWidget;
class QLabel;

class TCheckForm : public QWidget {
    Q_OBJECT
public:
    explicit TCheckForm(QWidget* parent = nullptr);

    // Lists the findings (a line saying there are none when the list is empty).
    // Lists the findings; with errorsOnly, the list holds only the errors
    // (before "Make Data File ") and the summary counts nothing else.
    void showFindings(std::vector<lumadex::Finding> findings, bool errorsOnly = false);
    const std::vector<lumadex::Finding>& findings() const { return findings_; }

    // Called with the finding the user double-clicks.
    std::function<void(const lumadex::Finding&)> openRecord;

    void FindingListDblClick();
    void CheckCloseBtnClick();

private:
    QListWidget* list_ = nullptr;
    QLabel* summary_ = nullptr;
    std::vector<lumadex::Finding> findings_;
};
