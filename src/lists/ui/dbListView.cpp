/*
 * Shows a ready-made list in a child window, with a heading in the same fixed font as the lines so
 * that the columns line up. ShowListView gets the window, fills it, then sizes and activates its
 * frame. Fill replaces the whole content, so one window can go from one list to another.
 */
#include "lists/ui/dbListView.h"

#include <QLabel>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStringListModel>
#include <QVBoxLayout>

#include "gui/ui/Widgets.h"
#include "platform/qt/QtText.h"

namespace dorkat {

namespace {
QFont ListFont() { return FixedFont(QStringLiteral("Courier New"), 9.75); }
}  // namespace

dbListView::dbListView(WindowHost& host, QWidget* parent) : TaskWindow(host, kTraits, parent) {
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(ListFont());
    List1 = new QListView(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(ListFont());
    List1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    List1->setUniformItemSizes(true);
    List1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    model_ = new QStringListModel(this);
    List1->setModel(model_);
    // The list takes the window's height below the heading.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Twips(120), Twips(60), Twips(120), Twips(120));
    layout->setSpacing(0);
    layout->addWidget(Label1);
    layout->addWidget(List1, 1);
}

void dbListView::Fill(const ListViewContent& c) {
    setWindowTitle(ToQt(c.caption));
    Label1->setFixedWidth(Twips(c.listWidth));
    List1->setFixedWidth(Twips(c.listWidth));
    Label1->setText(ToQt(c.heading));
    QStringList lines;
    lines.reserve(static_cast<int>(c.lines.size()));
    for (const std::string& line : c.lines) lines << ToQt(line);
    model_->setStringList(lines);
    List1->clearSelection();
    // The first index is valid only when there is a line, hence the test. The row is made current
    // as well as selected, so that the arrow keys start from it.
    if (c.selectFirst && !lines.isEmpty()) {
        const QModelIndex first = model_->index(0);
        List1->setCurrentIndex(first);
        List1->selectionModel()->select(first, QItemSelectionModel::ClearAndSelect);
    }
    List1->scrollToTop();
}

QStringList dbListView::Lines() const { return model_->stringList(); }
QString dbListView::Heading() const { return Label1->text(); }

// A sizeable window without a maximise button; it opens where the work
// area puts a new window.
void dbListView::Arrange(QMdiSubWindow* frame, QSize) {
    frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Only the height is set here; the width comes with the content in ShowListView.
    frame->resize(frame->width(), Twips(5490));
}

dbListView* ShowListView(WindowHost& host, const ListViewContent& content) {
    dbListView* view = TaskWindow::Open<dbListView>(host);
    view->Fill(content);
    if (QMdiSubWindow* frame = view->Frame()) {
        // A minimised or maximised frame is not resized; otherwise the width follows the list and
        // the height stays as it was.
        if (!frame->isMinimized() && !frame->isMaximized()) frame->resize(Twips(content.windowWidth), frame->height());
        frame->show();
        // Comes after the resize, since a wider list can push the frame over the edge.
        TaskWindow::KeepInsideWorkArea(frame);
        if (QMdiArea* area = frame->mdiArea()) area->setActiveSubWindow(frame);
    }
    // Focus on the list lets the keys work at once, and CopyToClipboard looks for the list as the
    // focus widget.
    view->List1->setFocus();
    return view;
}

}  // namespace dorkat
