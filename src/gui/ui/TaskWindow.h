#pragma once
#include <QPointer>
#include <QWidget>
#include <utility>

#include "gui/ui/WindowHost.h"

class QMdiSubWindow;

namespace dorkat {

// The base of every task window. A task window is two parts: a plain object
// in core that holds the window's state and rules (testable without
// widgets) and a thin Qt window derived from this class that passes the
// user's actions on to it and shows the state it leaves.
//
// The base does what every task window does alike: opening (or bringing
// the open one to the front), placing the window inside the work area,
// telling the window when the user comes back to it from another window,
// Enter pressing the default button, the window's own access keys winning
// over the main window's menu bar while it has the focus, the guard against
// handlers running while the widgets are being set from the core, and
// leaving, which brings the Status panel back.
//
// Handlers are named after their control and event, as `Command1_Click`,
// `List1_DblClick`, `Text1_Change`; the window's own events are
// `Form_Load`, `Form_Activate`, `Form_QueryUnload`, `Form_Unload`.
class TaskWindow : public QWidget {
    Q_OBJECT
public:
    // What differs between task windows in opening and leaving.
    struct Traits {
        const char* name;             // object name: one window of a name is open at a time
        bool fixedSize = true;        // the frame keeps the size the window asks for
        bool hidesStatus = false;     // the Status panel is hidden as the window opens
        bool refreshesStatus = true;  // leaving the window shows the Status panel, refreshed
    };

    // Brings the open window of this kind to the front, or opens one; any
    // further arguments go to the new window's constructor.
    template <typename W, typename... Args>
    static W* Open(WindowHost& host, Args&&... args) {
        const Traits& t = W::kTraits;
        if (t.hidesStatus) host.HideStatus();
        const QString name = QString::fromLatin1(t.name);
        if (host.ActivateChild(name)) return static_cast<W*>(host.FindChildWindow(name));
        auto* window = new W(host, std::forward<Args>(args)...);
        window->ShowInHost();
        return window;
    }

    // Shows a window made by hand in the work area, as Open does.
    void ShowInHost();

    WindowHost& Host() const { return host_; }
    // The frame around the window in the work area, if it is shown there.
    QMdiSubWindow* Frame() const;
    // Closes the window as its close box does.
    void CloseWindow();

    // Moves a frame so that it lies wholly inside its work area where it
    // fits, and to the work area's top left corner where it does not.
    static void KeepInsideWorkArea(QMdiSubWindow* frame);

protected:
    TaskWindow(WindowHost& host, const Traits& traits, QWidget* parent = nullptr);

    // Runs a handler of the core, then shows what it left. While the
    // widgets are being set from the core their change signals run nothing.
    template <typename F>
    void Act(F&& handler) {
        if (syncing_) return;
        host_.ActionStarted();
        handler();
        host_.ActionEnded();
        Sync();
    }
    // Copies the core's state into the widgets (ShowForm), guarded.
    void Sync();
    bool Syncing() const { return syncing_; }
    virtual void ShowForm() {}

    // Sizes and places the frame in a work area of this size; centred
    // unless the window says otherwise. The base then keeps it inside.
    virtual void Arrange(QMdiSubWindow* frame, QSize workArea);
    // Once, after the window was placed.
    virtual void Form_Load() {}
    // After Form_Load, and each time the user comes back to the window from
    // another one (not on the return from one of its message boxes).
    virtual void Form_Activate() {}
    // Asked before the window closes; false keeps it open.
    virtual bool Form_QueryUnload() { return true; }
    // The window's own closing work, done once, before the Status panel returns.
    virtual void Form_Unload() {}
    // Enter anywhere in the window but on a button (which takes it itself):
    // presses the visible, enabled default button.
    virtual void Form_KeyEnter();

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SubWindowActivated(QMdiSubWindow* frame);
    void Leave();

    WindowHost& host_;
    Traits traits_;
    bool syncing_ = false;
    bool left_ = false;
    QPointer<QMdiSubWindow> lastActive_;
};

}  // namespace dorkat
