#pragma once
#include "gui/ui/TaskWindow.h"
#include "ratings/CalcWindow.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace dorkat {

// "Calculate ratings": starts a calculation run and shows the ranking it
// gives. The rules are in CalcWindow; this window shows its form.
class dbCalc : public TaskWindow {
    Q_OBJECT
public:
    static constexpr Traits kTraits{"dbCalc", false, true, true};
    explicit dbCalc(WindowHost& host, QWidget* parent = nullptr);

    // Shows the window (or brings the open one to the front); the Status
    // window is hidden while it is open.
    static dbCalc* Open(WindowHost& host) { return TaskWindow::Open<dbCalc>(host); }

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
    void ShowForm() override;
    void Arrange(QMdiSubWindow* frame, QSize workArea) override;
    void Form_Activate() override;
    bool Form_QueryUnload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int extraHeight_ = 0;
    unsigned list1Fills_ = 0;  // what the hint needs beyond its given height
    void Build();
    void Command2_Click();
    void Command4_Click();

    CalcWindow core_;
};

}  // namespace dorkat
