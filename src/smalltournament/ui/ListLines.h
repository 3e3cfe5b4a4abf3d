#pragma once
// Lines of the small-tournament lists into list boxes, item data in a role.
#include <QListWidget>
#include <vector>

#include "gui/ui/Widgets.h"
#include "platform/qt/QtText.h"
#include "smalltournament/Grouping.h"

namespace dorkat {

// Sets the list box to these lines and selects `selected` when it names a
// line. A list that keeps lines at either end changes only the others and
// stays where the user was; one of wholly other lines opens at its top.
inline void ShowLines(QListWidget* list, const std::vector<ListLine>& lines, int selected = -1) {
    QStringList texts;
    for (const ListLine& l : lines) texts << ToQt(l.text);
    bool same = list->count() == static_cast<int>(lines.size());
    for (int i = 0; same && i < list->count(); ++i)
        same = list->item(i)->text() == texts[i] &&
               list->item(i)->data(Qt::UserRole).toInt() == lines[static_cast<size_t>(i)].data;
    if (!same) {
        const SameEnds ends(list, texts);
        if (ends.head + ends.tail == 0) {
            list->clear();
            list->addItems(texts);
            list->scrollToTop();
        } else {
            UpdateLinesInPlace(list, texts);
        }
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setData(Qt::UserRole, lines[static_cast<size_t>(i)].data);
    }
    if (selected >= 0 && selected < list->count())
        list->setCurrentRow(selected);
    else if (!same)
        list->setCurrentRow(-1);
}

}  // namespace dorkat
