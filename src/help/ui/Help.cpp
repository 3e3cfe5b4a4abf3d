#include "help/ui/Help.h"

#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStringListModel>
#include <algorithm>
#include <cstring>

#include "gui/ui/Widgets.h"
#include "help/UserGuide.h"
#include "platform/qt/QtText.h"

namespace dorkat {

namespace {
constexpr int kWidthTwips = 7350;
constexpr int kHeightTwips = 5970;
constexpr int kTopTwips = 900;
// What the window's height keeps beside the list: title bar and frame.
constexpr int kFrameTwips = 600;
}  // namespace

Help::Help(WindowHost& host, QWidget* parent) : TaskWindow(host, kTraits, parent) {
    setWindowTitle(QStringLiteral("ReadMe"));
    List1 = new QListView(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    List1->setUniformItemSizes(true);
    List1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The closing line of hyphens under each chapter is a rule, wider than
    // any text: it is cut at the list's edge, as in a list box without a
    // sideways scroll bar, never shortened to "...". The window is made
    // wide enough for every line of text.
    List1->setTextElideMode(Qt::ElideNone);
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Fixed pitch, so that the guide's small tables keep their columns.
    List1->setFont(FixedFont(QStringLiteral("Courier New"), 9));
    model_ = new QStringListModel(this);
    List1->setModel(model_);
    List1->move(0, 0);
    resize(Twips(kWidthTwips), Twips(kHeightTwips - kFrameTwips));
}

Help* Help::Open(WindowHost& host, int menuIndex) {
    Help* help = TaskWindow::Open<Help>(host);
    help->rmdb_Click(menuIndex);
    return help;
}

// Centred across the work area, 900 twips from its top, and wide enough for
// the guide's longest body line and chapter title line where the work area
// allows; the closing lines of hyphens are cut at its edge.
void Help::Arrange(QMdiSubWindow* frame, QSize room) {
    int widest = GuideLineWidth;
    for (const GuideChapter& c : GuideChapters())
        widest = std::max(widest, GuideTitleIndent + static_cast<int>(std::strlen(c.title)));
    const int text = List1->fontMetrics().horizontalAdvance(QString(widest + 1, QLatin1Char('M')));
    const int needed = text + List1->verticalScrollBar()->sizeHint().width() + 2 * List1->frameWidth() +
                       std::max(0, frame->width() - width());
    const QSize size = QSize(std::max(Twips(kWidthTwips), needed), Twips(kHeightTwips)).boundedTo(room);
    frame->setGeometry(std::max(0, (room.width() - size.width()) / 2), Twips(kTopTwips), size.width(), size.height());
}

void Help::Form_Load() {
    QMdiSubWindow* frame = Frame();
    if (!frame) return;
    // A sizeable window that may be minimised and maximised; closing it only
    // hides it, and the next ReadMe entry shows it again.
    frame->setAttribute(Qt::WA_DeleteOnClose, false);
    frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    frame->show();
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
    QMdiSubWindow* frame = Frame();
    if (!frame || frame->isMinimized() || frame->isMaximized()) return;
    // Never below the window's own edge, whatever the style's title bar.
    List1->resize(width(), std::clamp(frame->height() - Twips(kFrameTwips), 0, height()));
}

}  // namespace dorkat
