/*
 * Copies text from the focused list or grid of a child window to the clipboard and tells the user
 * how it went. CopyToClipboard picks the reader by widget type and hands its text to Copy. Each
 * way out runs through Copy or Refuse, which take back the override cursor set at the start; a new
 * way out must do so too, because Qt stacks these cursors and the wait cursor would stay.
 */
#include "lists/ui/CopyToClipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QListView>
#include <QMdiSubWindow>
#include <QTableView>
#include <algorithm>

#include "lists/ClipboardText.h"
#include "platform/qt/QtText.h"
#include "store/AppState.h"

namespace dorkat {

namespace {

std::string ListText(const QListView* list) {
    const QAbstractItemModel* model = list->model();
    std::vector<std::string> lines;
    std::vector<bool> selected;
    for (int r = 0; r < model->rowCount(); ++r) {
        lines.push_back(FromQt(model->index(r, 0).data().toString()));
        selected.push_back(list->selectionModel()->isRowSelected(r, QModelIndex()));
    }
    return ListSelectionText(lines, selected);
}

std::string GridText(const QTableView* grid) {
    const QAbstractItemModel* model = grid->model();
    QModelIndexList chosen = grid->selectionModel()->selectedIndexes();
    // With nothing selected, the current cell stands for the selection; without one either, the
    // range stays empty, from row 1 to row 0.
    if (chosen.isEmpty() && grid->currentIndex().isValid()) chosen << grid->currentIndex();
    // The selection is one block: from its first to its last row and column.
    int firstRow = 1, lastRow = 0, firstCol = 1, lastCol = 0;
    if (!chosen.isEmpty()) {
        firstRow = lastRow = chosen.front().row() + 1;
        firstCol = lastCol = chosen.front().column();
        for (const QModelIndex& i : chosen) {
            firstRow = std::min(firstRow, i.row() + 1);
            lastRow = std::max(lastRow, i.row() + 1);
            firstCol = std::min(firstCol, i.column());
            lastCol = std::max(lastCol, i.column());
        }
    }
    return GridSelectionText(firstRow, lastRow, firstCol, lastCol, [model](int row, int col) {
        // Rows are shifted by one so that 0 can mean the header: the model's row 4 is row 5 here
        // and is turned back for the lookup.
        const QVariant v = row == 0 ? model->headerData(col, Qt::Horizontal) : model->index(row - 1, col).data();
        return FromQt(v.toString());
    });
}

void Copy(AppState& s, QWidget* control, const std::string& text, const char* message) {
    control->setCursor(Qt::WaitCursor);
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(ToQt(text));
    control->unsetCursor();
    // Done before the message, so that the user does not answer it under a wait cursor.
    QApplication::restoreOverrideCursor();
    s.dialogs.Message(message);
}

void Refuse(AppState& s, const char* message) {
    QApplication::restoreOverrideCursor();
    s.dialogs.Beep();
    s.dialogs.Message(message);
}

}  // namespace

void CopyToClipboard(AppState& s, QMdiSubWindow* active) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // No child window open: nothing to copy from.
    if (!active || !active->widget()) return Refuse(s, ClipError);
    // This can be null; the casts then give null too, and the request is refused.
    QWidget* focus = active->widget()->focusWidget();
    if (auto* list = qobject_cast<QListView*>(focus)) return Copy(s, list, ListText(list), ClipLinesCopied);
    if (auto* grid = qobject_cast<QTableView*>(focus)) return Copy(s, grid, GridText(grid), ClipTextCopied);
    Refuse(s, ClipNotSupported);
}

}  // namespace dorkat
