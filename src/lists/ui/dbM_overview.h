#pragma once
#include "gui/ui/TaskWindow.h"
#include "lists/RatingHistory.h"

class QStandardItemModel;
class QTableView;

namespace dorkat {

// The rating history grid: start rating and month-end ratings of every
// active player.
class dbM_overview : public TaskWindow {
    Q_OBJECT
public:
    static constexpr Traits kTraits{"dbM_overview", false, false, false};
    dbM_overview(WindowHost& host, HistoryOrder order, QWidget* parent = nullptr);
    void Fill();

    QTableView* Grid1 = nullptr;

protected:
    void Arrange(QMdiSubWindow* frame, QSize workArea) override;

private:
    AppState& state_;
    HistoryOrder order_;
    QStandardItemModel* model_ = nullptr;
    int gridWidth_ = 0;  // pixels the grid needs to show every column
};

// Closes the rating history window if it is open and opens it anew in
// this order.
dbM_overview* ShowRatingHistory(WindowHost& host, HistoryOrder order);

}  // namespace dorkat
