#pragma once
#include <QWidget>

#include "lists/RatingHistory.h"

class QStandardItemModel;
class QTableView;

namespace dorkat {

class WindowHost;

// The rating history grid: start rating and month-end ratings of every
// active player.
class dbM_overview : public QWidget {
    Q_OBJECT
public:
    dbM_overview(AppState& state, HistoryOrder order, QWidget* parent = nullptr);
    void Fill();

    QTableView* Grid1 = nullptr;

private:
    AppState& state_;
    HistoryOrder order_;
    QStandardItemModel* model_ = nullptr;
};

// Closes the rating history window if it is open and opens it anew in
// this order.
dbM_overview* ShowRatingHistory(WindowHost& host, HistoryOrder order);

}  // namespace dorkat
