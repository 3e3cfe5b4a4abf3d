#pragma once
#include <QString>

class QMdiSubWindow;
class QWidget;

namespace dorkat {

struct AppState;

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
};

}  // namespace dorkat
