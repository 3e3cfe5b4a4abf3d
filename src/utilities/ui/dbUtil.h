#pragma once
#include <QPointer>
#include <QWidget>

#include "utilities/UtilWindow.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QMdiSubWindow;
class QPushButton;
class QRadioButton;

namespace dorkat {

class WindowHost;

// "Ranking Database Utilities": player search, deleted players, rating
// adjustments per player, change to default ratings and the New Year
// conversion. The rules are in UtilWindow; this window shows its form.
class dbUtil : public QWidget {
    Q_OBJECT
public:
    explicit dbUtil(WindowHost& host, QWidget* parent = nullptr);

    // Shows the window (or brings the open one to the front); the Status
    // window is hidden while it is open.
    static dbUtil* Open(WindowHost& host);

    UtilWindow& Core() { return core_; }

    QRadioButton* Option3 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option4 = nullptr;
    QRadioButton* Option6 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QListWidget* List1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command2 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    // Runs a rule and shows the form it leaves.
    template <typename F>
    void Act(F&& rule);
    void Sync();
    void Command2_Click();
    void Leave();
    void SubWindowActivated(QMdiSubWindow* sub);

    WindowHost& host_;
    UtilWindow core_;
    bool syncing_ = false;
    bool left_ = false;
    bool opened_ = false;
    QPointer<QMdiSubWindow> lastActive_;
};

}  // namespace dorkat
