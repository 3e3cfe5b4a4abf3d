#pragma once
// Small pieces that several windows share.
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QWidget>
#include <algorithm>

#include "platform/qt/QtText.h"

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

}  // namespace dorkat
