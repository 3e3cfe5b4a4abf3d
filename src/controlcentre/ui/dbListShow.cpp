/*
 * Shows a list of lines in a fixed font under a header and reports the row the user chooses
 * through LineClicked. The owner sets header and lines; filling the list from code sends no
 * signal, so LineClicked stands for the user's choice alone.
 */
#include "controlcentre/ui/dbListShow.h"

#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "gui/ui/Widgets.h"

namespace dorkat {

dbListShow::dbListShow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("dbListShow"));
    const QFont courier = FixedFont(QStringLiteral("Courier"), 10);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(courier);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(courier);
    List1->setUniformItemSizes(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    layout->addWidget(Label1);
    layout->addWidget(List1, 1);
    // A line chosen with the mouse or the arrow keys.
    connect(List1, &QListWidget::currentRowChanged, this, &dbListShow::LineClicked);
    // A click on the row that is already current changes no row, so this second signal is needed
    // to report it.
    connect(List1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { emit LineClicked(List1->row(item)); });
}

void dbListShow::SetHeader(const QString& header) { Label1->setText(header); }

void dbListShow::SetLines(const QStringList& lines, int selected) {
    // Without the blocker, clearing, filling and selecting would each be able to emit LineClicked.
    const QSignalBlocker quiet(List1);
    QStringList current;
    for (int i = 0; i < List1->count(); ++i) current << List1->item(i)->text();
    // Equal lines are left in place, so a repeated update does not rebuild the list and lose its
    // scroll position.
    if (current != lines) {
        List1->clear();
        List1->addItems(lines);
    }
    if (selected >= 0 && selected < List1->count())
        List1->setCurrentRow(selected);
    else
        List1->clearSelection();
}

}  // namespace dorkat
