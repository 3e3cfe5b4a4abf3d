#pragma once
#include <QPointer>
#include <QWidget>

#include "ratings/CalcWindow.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMdiSubWindow;
class QPushButton;

namespace dorkat {

class WindowHost;

// "Calculate ratings": starts a calculation run and shows the ranking it
// gives. The rules are in CalcWindow; this window shows its form.
class dbCalc : public QWidget {
    Q_OBJECT
public:
    explicit dbCalc(WindowHost& host, QWidget* parent = nullptr);

    // Shows the window (or brings the open one to the front); the Status
    // window is hidden while it is open.
    static dbCalc* Open(WindowHost& host);

    CalcWindow& Core() { return core_; }

    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Text3 = nullptr;
    QCheckBox* Check1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QListWidget* List1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    // Runs a rule and shows the form it leaves.
    template <typename F>
    void Act(F&& rule);
    void Sync();
    void Command2_Click();
    void Command4_Click();
    void Leave();
    void SubWindowActivated(QMdiSubWindow* sub);

    WindowHost& host_;
    CalcWindow core_;
    bool syncing_ = false;
    bool left_ = false;
    bool opened_ = false;
    QPointer<QMdiSubWindow> lastActive_;
};

// What Rating History opens: the rating history window ordered by name.
void OpenRatingHistoryFromCalc(WindowHost& host);

}  // namespace dorkat
