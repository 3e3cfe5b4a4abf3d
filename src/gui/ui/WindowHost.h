#pragma once
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

class QMdiSubWindow;
class QObject;
class QWidget;

namespace dorkat {

struct AppState;

// Windows that one task window opens from another, through the host, so
// that no window includes another subsystem's window.
enum class HostWindow { RatingHistoryByName };

// What a task window needs of the main window.
class WindowHost {
public:
    virtual ~WindowHost() = default;
    virtual AppState& State() = 0;
    // Shows the Status window again with a fresh summary.
    virtual void RefreshStatus() = 0;
    virtual void HideStatus() = 0;
    // Puts a window into the main window's work area and shows it, with a
    // close box but no minimise or maximise button. A fixed window has the
    // size its widget asks for.
    virtual QMdiSubWindow* ShowChild(QWidget* window, bool fixedSize = true) = 0;
    // Brings the open child window of this object name to the front; false
    // when there is none.
    virtual bool ActivateChild(const QString& objectName) = 0;
    // The open child window with this object name, if any.
    virtual QWidget* FindChildWindow(const QString& objectName) = 0;
    // Opens one of the windows that task windows open for each other.
    virtual void OpenWindow(HostWindow window) = 0;

    // The player table was replaced in memory (the rating year rolled
    // back): every open window that shows it is told. A window subscribes
    // for as long as it lives.
    void PlayerTableChanged();
    void OnPlayerTableChanged(QObject* subscriber, std::function<void()> handler);

    // A handler of a task window runs (it may let window events in, to
    // repaint): the main window's close waits until the last has ended.
    void ActionStarted() { ++actions_; }
    void ActionEnded() {
        if (--actions_ == 0) ActionsEnded();
    }
    bool ActionRunning() const { return actions_ > 0; }

protected:
    virtual void ActionsEnded() {}

private:
    int actions_ = 0;
    struct Subscription {
        QPointer<QObject> subscriber;
        std::function<void()> handler;
    };
    std::vector<Subscription> playerTableSubscribers_;
};

}  // namespace dorkat
