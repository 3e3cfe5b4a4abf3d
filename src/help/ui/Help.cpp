#include "help/ui/Help.h"

#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QResizeEvent>
#include <QStringListModel>
#include <algorithm>

#include "platform/qt/QtText.h"
#include "shell/ui/WindowHost.h"

namespace dorkat {

namespace {
constexpr int kWidthTwips = 7350;
constexpr int kHeightTwips = 5970;
constexpr int kTopTwips = 900;
// What the window's height keeps beside the list: title bar and frame.
constexpr int kFrameTwips = 600;

QMdiSubWindow* SubOf(QWidget* w) { return qobject_cast<QMdiSubWindow*>(w->parentWidget()); }
}  // namespace

Help::Help(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Help"));
    setWindowTitle(QStringLiteral("ReadMe"));
    List1 = new QListView(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    List1->setUniformItemSizes(true);
    List1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    model_ = new QStringListModel(this);
    List1->setModel(model_);
    List1->move(0, 0);
    resize(Twips(kWidthTwips), Twips(kHeightTwips - kFrameTwips));
}

Help* Help::Open(WindowHost& host, int menuIndex) {
    auto* help = qobject_cast<Help*>(host.FindChildWindow(QStringLiteral("Help")));
    QMdiSubWindow* sub = nullptr;
    if (help) {
        sub = SubOf(help);
    } else {
        help = new Help;
        sub = host.ShowChild(help, false);
        // Closing only hides the window: the guide is kept for the run.
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
        sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
        // Centred across the work area, 900 twips from its top, and wholly
        // inside it.
        QSize size(Twips(kWidthTwips), Twips(kHeightTwips));
        QPoint at(0, Twips(kTopTwips));
        if (QMdiArea* area = sub->mdiArea()) {
            const QSize room = area->viewport()->size();
            if (room.width() > 0 && room.height() > 0) {
                size = size.boundedTo(room);
                at.setX((room.width() - size.width()) / 2);
                at.setY(std::max(0, std::min(at.y(), room.height() - size.height())));
            }
        }
        sub->setGeometry(QRect(at, size));
    }
    if (sub) {
        sub->show();
        if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
    }
    help->rmdb_Click(menuIndex);
    return help;
}

void Help::rmdb_Click(int menuIndex) {
    const bool empty = model_->rowCount() == 0;
    const int line = core_.rmdb_Click(menuIndex);
    if (empty) {
        QStringList lines;
        lines.reserve(static_cast<int>(core_.Lines().size()));
        for (const std::string& l : core_.Lines()) lines << ToQt(l);
        model_->setStringList(lines);
    }
    const QModelIndex at = model_->index(line);
    List1->setCurrentIndex(at);
    List1->selectionModel()->select(at, QItemSelectionModel::ClearAndSelect);
    List1->scrollTo(at, QAbstractItemView::PositionAtTop);
    List1->setFocus();
}

int Help::TopIndex() const { return List1->indexAt(QPoint(1, 1)).row(); }

void Help::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

// In the normal state the list takes the window's height less the frame;
// minimised or maximised, nothing changes.
void Help::Form_Resize() {
    QMdiSubWindow* sub = SubOf(this);
    if (!sub || sub->isMinimized() || sub->isMaximized()) return;
    // Never below the window's own edge, whatever the style's title bar.
    List1->resize(width(), std::clamp(sub->height() - Twips(kFrameTwips), 0, height()));
}

}  // namespace dorkat
