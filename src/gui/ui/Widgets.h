#pragma once
// Small pieces that several windows share.
#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QWidget>
#include <algorithm>

#include "platform/qt/QtText.h"
#include "store/PlayerTable.h"
#include "store/Text.h"

namespace dorkat {

// A fixed-pitch font of this name ("Courier", "Courier New") and size; any
// installed fixed-pitch face stands in when the name is not installed.
inline QFont FixedFont(const QString& name, double pointSize) {
    QFont f(name);
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPointSizeF(pointSize);
    return f;
}

// Places a control by its position and size in twips.
inline void Place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(Twips(left), Twips(top), Twips(width), Twips(height));
}

// How much taller a word-wrapped label must be to show all its lines.
inline int MissingHeight(const QLabel* l) { return std::max(0, l->heightForWidth(l->width()) - l->height()); }

// The width of the club's longest name in this font: boxes and lists that
// show a name are made at least this wide (23 characters of a proportional
// face need more than the room the forms give them).
inline int WidestName(const PlayerTable& players, const QFontMetrics& fm) {
    int widest = 0;
    for (int p = 1; p <= players.PlayerCount; ++p)
        widest = std::max(widest, fm.horizontalAdvance(ToQt(TrimRight(players[p].Name))));
    return widest;
}

// A button whose caption wraps over two lines where its blanks allow.
// text() keeps the caption as it is, mnemonic included.
class WrapButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        style()->drawControl(QStyle::CE_PushButton, &option, &p, this);
        style()->drawItemText(&p, rect().adjusted(4, 2, -4, -2),
                              Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, palette(), isEnabled(),
                              text().simplified(), QPalette::ButtonText);
    }
};

// How many lines at the start and at the end of the list stay the same in `lines`.
struct SameEnds {
    int head = 0, tail = 0;
    SameEnds(const QListWidget* list, const QStringList& lines) {
        const int n = list->count(), m = static_cast<int>(lines.size());
        while (head < n && head < m && list->item(head)->text() == lines[head]) ++head;
        while (tail < n - head && tail < m - head && list->item(n - 1 - tail)->text() == lines[m - 1 - tail]) ++tail;
    }
};

// Gives the list these lines by changing, adding or removing only those
// that differ, so that it stays where the user was working in it.
inline void UpdateLinesInPlace(QListWidget* list, const QStringList& lines) {
    const SameEnds ends(list, lines);
    const int n = list->count(), m = static_cast<int>(lines.size());
    const int same = std::min(n, m) - ends.tail;
    for (int i = ends.head; i < same; ++i) list->item(i)->setText(lines[i]);
    for (int i = n - ends.tail - 1; i >= same; --i) delete list->takeItem(i);
    for (int i = same; i < m - ends.tail; ++i) list->insertItem(i, lines[i]);
}

}  // namespace dorkat
