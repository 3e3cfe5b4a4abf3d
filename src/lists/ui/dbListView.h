#pragma once
#include <QStringList>

#include "gui/ui/TaskWindow.h"
#include "lists/ListViewContent.h"

class QLabel;
class QListView;
class QStringListModel;

namespace dorkat {

// The list window of the ranking list and the master lists: a column
// heading above a list of fixed-width lines.
class dbListView : public TaskWindow {
    Q_OBJECT
public:
    static constexpr Traits kTraits{"dbListView", false, false, false};
    explicit dbListView(WindowHost& host, QWidget* parent = nullptr);
    // Caption, widths, heading and lines of one list; the list is filled anew.
    void Fill(const ListViewContent& content);
    QStringList Lines() const;
    QString Heading() const;

    QLabel* Label1 = nullptr;
    QListView* List1 = nullptr;

protected:
    void Arrange(QMdiSubWindow* frame, QSize workArea) override;

private:
    QStringListModel* model_ = nullptr;
};

// Shows the list window with this content, opening it if it is not open.
dbListView* ShowListView(WindowHost& host, const ListViewContent& content);

}  // namespace dorkat
