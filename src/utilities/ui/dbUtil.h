#pragma once
#include "gui/ui/TaskWindow.h"
#include "utilities/UtilWindow.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace dorkat {

// "Ranking Database Utilities": player search, deleted players, rating
// adjustments per player, change to default ratings and the New Year
// conversion. The rules are in UtilWindow; this window shows its form.
class dbUtil : public TaskWindow {
    Q_OBJECT
public:
    static constexpr Traits kTraits{"dbUtil", false, true, true};
    explicit dbUtil(WindowHost& host, QWidget* parent = nullptr);

    // Shows the window (or brings the open one to the front); the Status
    // window is hidden while it is open.
    static dbUtil* Open(WindowHost& host) { return TaskWindow::Open<dbUtil>(host); }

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
    QPushButton* Command7 = nullptr;  // Statement

protected:
    void ShowForm() override;
    void Arrange(QMdiSubWindow* frame, QSize workArea) override;
    void Form_Activate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();

    UtilWindow core_;
};

}  // namespace dorkat
