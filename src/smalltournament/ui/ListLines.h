#pragma once
// Lines of the small-tournament lists into list boxes, item data in a role.
#include <QListWidget>
#include <vector>

#include "platform/qt/QtText.h"
#include "smalltournament/Grouping.h"

namespace dorkat {

// Sets the list box to these lines (untouched when they are already shown)
// and selects `selected` when it names a line.
inline void ShowLines(QListWidget* list, const std::vector<ListLine>& lines, int selected = -1) {
    bool same = list->count() == static_cast<int>(lines.size());
    for (int i = 0; same && i < list->count(); ++i)
        same = list->item(i)->text() == ToQt(lines[static_cast<size_t>(i)].text) &&
               list->item(i)->data(Qt::UserRole).toInt() == lines[static_cast<size_t>(i)].data;
    if (!same) {
        list->clear();
        for (const ListLine& l : lines) {
            auto* item = new QListWidgetItem(ToQt(l.text), list);
            item->setData(Qt::UserRole, l.data);
        }
    }
    if (selected >= 0 && selected < list->count())
        list->setCurrentRow(selected);
    else if (!same)
        list->setCurrentRow(-1);
}

}  // namespace dorkat
