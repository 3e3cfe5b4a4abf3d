#pragma once
#include <QMainWindow>
#include <QPointer>

#include "gui/ui/WindowHost.h"
#include "shell/Startup.h"

class QMdiArea;
class QMdiSubWindow;
class QAction;

namespace dorkat {

class StatusWindow;

// The main window: a work area for the task windows and the menu bar.
class dbh : public QMainWindow, public WindowHost {
    Q_OBJECT
public:
    explicit dbh(AppState& state, QWidget* parent = nullptr);
    ~dbh() override;

    // Start-up from the splash window to the maximised main window. The
    // outcome tells the caller whether the program goes on.
    StartupOutcome Startup();

    AppState& State() override { return state_; }
    void RefreshStatus() override;
    void HideStatus() override;
    QMdiSubWindow* ShowChild(QWidget* window, bool fixedSize = true) override;
    QWidget* FindChildWindow(const QString& objectName) override;
    bool ActivateChild(const QString& objectName) override;
    void OpenWindow(HostWindow window) override;

    QMdiArea* WorkArea() const { return mdi_; }
    StatusWindow* StatusPanel() const { return status_; }
    // The caption with the date in the system's short form.
    QString MainCaption() const;

public slots:
    // Closes every task window (each does its own closing work), then the
    // main window, which writes the statistics.
    void ExitSequence();

protected:
    void closeEvent(QCloseEvent* event) override;
    void ActionsEnded() override;

private:
    void BuildMenus();
    QAction* Entry(QMenu* menu, const char* name, const char* caption, void (dbh::*handler)());

    // Menu handlers, in menu order.
    void mnusetup_Click();
    void mnurestore_Click();
    void mnuexp1_Click();
    void mnuexp2_Click();
    void mnuexp3_Click();
    void mnuplay_Click();
    void mnukey_Click();
    void mnuutil_Click();
    void mnutour_Click();
    void mnucopc_Click();
    void mnucalc_Click();
    void mnuquery_Click();
    void mnu_lt_Click();
    void mnuv1_Click();
    void mnuv2_Click();
    void mnuv3_Click();
    void mnuv4_Click();
    void mnuv5_Click();
    void mnuv6_Click();
    void dbprt_Click(int index);
    void mnu_prh_Click();
    void mnu_prhn_Click();
    void rmdb_Click(int index);

    AppState& state_;
    QMdiArea* mdi_ = nullptr;
    StatusWindow* status_ = nullptr;
    QPointer<QMdiSubWindow> statusSub_;
    bool exiting_ = false;
    bool closeWanted_ = false;  // asked while a task window's handler ran
};

}  // namespace dorkat
