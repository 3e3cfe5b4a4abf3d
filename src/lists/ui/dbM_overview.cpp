#include "lists/ui/dbM_overview.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/qt/QtText.h"

namespace dorkat {

dbM_overview::dbM_overview(WindowHost& host, HistoryOrder order, QWidget* parent)
    : TaskWindow(host, kTraits, parent), state_(host.State()), order_(order) {
    Grid1 = new QTableView(this);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    Grid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    Grid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->verticalHeader()->hide();
    // A small face, as the grid's narrow rating columns were drawn for.
    QFont small = Grid1->font();
    small.setPointSizeF(8);
    Grid1->setFont(small);
    Grid1->horizontalHeader()->setFont(small);
    Grid1->verticalHeader()->setDefaultSectionSize(Grid1->fontMetrics().height() + 4);
    model_ = new QStandardItemModel(this);
    Grid1->setModel(model_);
    // The grid takes the window less a margin on every side.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Twips(75), Twips(75), Twips(75), Twips(75));
    layout->addWidget(Grid1);
}

void dbM_overview::Fill() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const HistoryGrid g = BuildHistoryGrid(state_, order_);
    setWindowTitle(ToQt(g.caption));
    Grid1->hide();
    model_->clear();
    model_->setColumnCount(static_cast<int>(g.headers.size()));
    model_->setRowCount(static_cast<int>(g.rows.size()));
    for (int c = 0; c < static_cast<int>(g.headers.size()); ++c) {
        auto* header = new QStandardItem(ToQt(g.headers[static_cast<size_t>(c)]));
        header->setTextAlignment(c == 1 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        model_->setHorizontalHeaderItem(c, header);
    }
    for (int r = 0; r < static_cast<int>(g.rows.size()); ++r) {
        const auto& row = g.rows[static_cast<size_t>(r)];
        for (int c = 0; c < static_cast<int>(row.size()); ++c) {
            auto* item = new QStandardItem(ToQt(row[static_cast<size_t>(c)]));
            if (c >= 2) item->setTextAlignment(Qt::AlignCenter);
            model_->setItem(r, c, item);
        }
    }
    // The given widths, but never so narrow that a name or a rating is cut
    // short; the window is made wide enough for every column.
    const QFontMetrics fm(Grid1->font());
    gridWidth_ = 2 * Grid1->frameWidth() + Grid1->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2;
    for (int c = 0; c < static_cast<int>(g.widths.size()); ++c) {
        int widest = 0;
        for (const auto& row : g.rows)
            if (c < static_cast<int>(row.size()))
                widest = std::max(widest, fm.horizontalAdvance(ToQt(row[static_cast<size_t>(c)])));
        Grid1->setColumnWidth(c, std::max(Twips(g.widths[static_cast<size_t>(c)]), widest + 8));
        gridWidth_ += Grid1->columnWidth(c);
    }
    Grid1->show();
    QApplication::restoreOverrideCursor();
}

// A sizeable window without a maximise button, in the middle of the work area.
void dbM_overview::Arrange(QMdiSubWindow* frame, QSize room) {
    frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    const QMargins chrome = frame->contentsMargins();
    const int wide = gridWidth_ + 2 * Twips(75) + chrome.left() + chrome.right();
    frame->resize(std::min(std::max(Twips(8760), wide), room.width()), Twips(6600));
    TaskWindow::Arrange(frame, room);
    frame->show();
    if (QMdiArea* area = frame->mdiArea()) area->setActiveSubWindow(frame);
}

dbM_overview* ShowRatingHistory(WindowHost& host, HistoryOrder order) {
    if (QWidget* open = host.FindChildWindow(QStringLiteral("dbM_overview"))) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(open->parentWidget())) {
            sub->close();
            // The old window goes at once, so that the new one is the only one.
            delete sub;
        }
    }
    auto* view = new dbM_overview(host, order);
    view->Fill();
    view->ShowInHost();
    view->Grid1->setFocus();
    return view;
}

}  // namespace dorkat
