/*
 * Carries a task window from opening to closing. ShowInHost places the frame and then runs
 * Form_Load and Form_Activate; Sync guards the filling of the widgets with syncing_; closing asks
 * Form_QueryUnload first and does the closing work through Leave. lastActive_ keeps the frame that
 * was active last, so that Form_Activate runs again only on a return from another one.
 */
#include "gui/TaskWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <algorithm>

namespace dorkat {

TaskWindow::TaskWindow(WindowHost& host, const Traits& traits, QWidget* parent)
    : QWidget(parent), host_(host), traits_(traits) {
    setObjectName(QString::fromLatin1(traits.name));
}

// Null while the parent is not an MDI frame, so callers have to check it.
QMdiSubWindow* TaskWindow::Frame() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }

void TaskWindow::ShowInHost() {
    QMdiSubWindow* frame = host_.ShowChild(this, traits_.fixedSize);
    if (QMdiArea* area = frame ? frame->mdiArea() : nullptr) {
        Arrange(frame, area->viewport()->size());
        KeepInsideWorkArea(frame);
        // Set before connecting, so that a later activation of this same frame does not count as a
        // return.
        lastActive_ = frame;
        connect(area, &QMdiArea::subWindowActivated, this, &TaskWindow::SubWindowActivated);
    }
    Form_Load();
    Form_Activate();
}

void TaskWindow::Arrange(QMdiSubWindow* frame, QSize room) {
    frame->move(std::max(0, (room.width() - frame->width()) / 2), std::max(0, (room.height() - frame->height()) / 2));
}

void TaskWindow::KeepInsideWorkArea(QMdiSubWindow* frame) {
    QMdiArea* area = frame ? frame->mdiArea() : nullptr;
    if (!area) return;
    const QSize room = area->viewport()->size();
    // The max comes last, so a frame too wide for the room ends at 0. In a room 800 wide, a frame
    // of 300 at x 600 moves to 500; one of 900 would get -100 and goes to 0.
    const int x = std::max(0, std::min(frame->x(), room.width() - frame->width()));
    const int y = std::max(0, std::min(frame->y(), room.height() - frame->height()));
    if (frame->pos() != QPoint(x, y)) frame->move(x, y);
}

void TaskWindow::Sync() {
    // The old value is put back at the end, so a Sync inside another does not lift the outer
    // guard.
    const bool was = syncing_;
    syncing_ = true;
    ShowForm();
    syncing_ = was;
}

// Activation means coming back from another window, not the return from a
// message box of this one.
void TaskWindow::SubWindowActivated(QMdiSubWindow* frame) {
    // No active frame leaves lastActive_ alone, so the same frame coming back is not a return from
    // elsewhere.
    if (!frame) return;
    const bool fromElsewhere = lastActive_ != frame;
    lastActive_ = frame;
    if (frame == Frame() && fromElsewhere) Form_Activate();
}

void TaskWindow::Form_KeyEnter() {
    for (QPushButton* b : findChildren<QPushButton*>())
        if (b->isDefault() && b->isVisible() && b->isEnabled()) {
            b->click();
            return;
        }
}

void TaskWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Form_KeyEnter();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TaskWindow::Leave() {
    // A second close finds left_ set, so Form_Unload and the status refresh run once.
    if (left_) return;
    left_ = true;
    Form_Unload();
    if (traits_.refreshesStatus) host_.RefreshStatus();
}

void TaskWindow::CloseWindow() {
    if (QMdiSubWindow* frame = Frame())
        frame->close();
    else
        close();
}

void TaskWindow::closeEvent(QCloseEvent* event) {
    // Asked before Leave, whose work is not undone if the window stays open.
    if (!Form_QueryUnload()) {
        event->ignore();
        return;
    }
    Leave();
    QWidget::closeEvent(event);
}

}  // namespace dorkat
