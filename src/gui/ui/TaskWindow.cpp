#include "gui/ui/TaskWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>
#include <utility>

namespace dorkat {

namespace {

// The visible, enabled control of the window whose access key is this key
// combination, if any.
QWidget* AccessKeyControl(const QWidget* window, const QKeyEvent& key) {
    if (!(key.modifiers() & Qt::AltModifier) || key.key() == Qt::Key_Alt) return nullptr;
    const QKeySequence pressed(key.keyCombination());
    auto usable = [window](QWidget* w) { return w->isVisibleTo(window) && w->isEnabled(); };
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (usable(b) && QKeySequence::mnemonic(b->text()) == pressed) return b;
    for (QLabel* l : window->findChildren<QLabel*>())
        if (usable(l) && l->buddy() && QKeySequence::mnemonic(l->text()) == pressed) return l;
    return nullptr;
}

// The entry of the window's own menu bar whose access key this is, if any:
// the main window's menu bar has entries of the same letters (File, Print).
std::pair<QMenuBar*, QAction*> OwnMenuEntry(const QWidget* window, const QKeyEvent& key) {
    if (!(key.modifiers() & Qt::AltModifier) || key.key() == Qt::Key_Alt) return {};
    const QKeySequence pressed(key.keyCombination());
    for (QMenuBar* bar : window->findChildren<QMenuBar*>())
        if (bar->isVisibleTo(window) && bar->isEnabled())
            for (QAction* a : bar->actions())
                if (a->isVisible() && a->isEnabled() && QKeySequence::mnemonic(a->text()) == pressed) return {bar, a};
    return {};
}

// Watches the key events of the whole program for one task window. An
// object of its own, so that the windows' own event filters see only their
// own controls.
class AccessKeys : public QObject {
public:
    explicit AccessKeys(QWidget* window) : QObject(window), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) return false;
        auto* target = qobject_cast<QWidget*>(watched);
        if (!target || (target != window_ && !window_->isAncestorOf(target))) return false;
        const auto& key = *static_cast<QKeyEvent*>(event);
        QWidget* control = AccessKeyControl(window_, key);
        if (!control) {
            const auto [bar, entry] = OwnMenuEntry(window_, key);
            if (!entry) return false;
            // Claimed as below; the key press opens the window's own menu,
            // or runs an entry that has none (ReadMe).
            if (type == QEvent::ShortcutOverride)
                event->accept();
            else if (entry->menu())
                bar->setActiveAction(entry);
            else
                entry->trigger();
            return true;
        }
        if (type == QEvent::ShortcutOverride) {
            // Claimed here, the key comes back as a key press instead of
            // going to the menu bar.
            event->accept();
            return true;
        }
        // What the access key does: a button takes the focus and is
        // clicked; a label gives the focus to its field.
        if (auto* label = qobject_cast<QLabel*>(control)) {
            label->buddy()->setFocus(Qt::ShortcutFocusReason);
        } else {
            auto* button = static_cast<QAbstractButton*>(control);
            if (button->focusPolicy() != Qt::NoFocus) button->setFocus(Qt::ShortcutFocusReason);
            button->click();
        }
        return true;
    }

private:
    QWidget* window_;
};

}  // namespace

TaskWindow::TaskWindow(WindowHost& host, const Traits& traits, QWidget* parent)
    : QWidget(parent), host_(host), traits_(traits) {
    setObjectName(QString::fromLatin1(traits.name));
    // Access keys of the window's controls and of the main window's menu bar
    // share the main window; a key the focused window answers is kept from
    // the menu bar before the shortcuts are looked up. A filter of its own,
    // so that the windows' own event filters see only their own controls.
    qApp->installEventFilter(new AccessKeys(this));
}

QMdiSubWindow* TaskWindow::Frame() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }

void TaskWindow::ShowInHost() {
    QMdiSubWindow* frame = host_.ShowChild(this, traits_.fixedSize);
    if (QMdiArea* area = frame ? frame->mdiArea() : nullptr) {
        Arrange(frame, area->viewport()->size());
        KeepInsideWorkArea(frame);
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
    const int x = std::max(0, std::min(frame->x(), room.width() - frame->width()));
    const int y = std::max(0, std::min(frame->y(), room.height() - frame->height()));
    if (frame->pos() != QPoint(x, y)) frame->move(x, y);
}

void TaskWindow::Sync() {
    const bool was = syncing_;
    syncing_ = true;
    ShowForm();
    syncing_ = was;
}

// Activation means coming back from another window, not the return from a
// message box of this one.
void TaskWindow::SubWindowActivated(QMdiSubWindow* frame) {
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
        // A button with the focus takes Enter itself, as the user expects:
        // Enter on "E&xit" must not press the default button.
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        if (focused && focused->isVisible() && focused->isEnabled())
            focused->click();
        else
            Form_KeyEnter();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Access keys are handled by the window's AccessKeys object, which sees
// the keys before the window's controls do.

void TaskWindow::Leave() {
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
    if (!Form_QueryUnload()) {
        event->ignore();
        return;
    }
    Leave();
    QWidget::closeEvent(event);
}

}  // namespace dorkat
