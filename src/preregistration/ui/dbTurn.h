#pragma once
#include "gui/ui/TaskWindow.h"
#include "preregistration/TurnWindow.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace dorkat {

// "Players for ZEP Tournament": picks players and reserved slots for a ZEP
// tournament and exports them to it. The rules are in TurnWindow.
class dbTurn : public TaskWindow {
    Q_OBJECT
public:
    static constexpr Traits kTraits{"dbTurn", false, true, true};
    explicit dbTurn(WindowHost& host, QWidget* parent = nullptr);

    // Shows the window, or brings the open one to the front.
    static dbTurn* Open(WindowHost& host) { return TaskWindow::Open<dbTurn>(host); }

    TurnWindow& Core() { return core_; }

    QTableView* Grid1 = nullptr;
    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* Command8 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;

protected:
    void ShowForm() override;
    void Arrange(QMdiSubWindow* frame, QSize workArea) override;
    void Form_Activate() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    void ShowGrid();
    void FitGrid();
    int RemWidth() const;
    // The selected block of grid rows, first and last; -1, -1 for none.
    std::pair<int, int> SelectedRows() const;
    void Command1_Click();
    void Command6_Click();
    void Grid1_MouseUp();

    TurnWindow core_;
    QStandardItemModel* model_ = nullptr;
    int shownBuilds_ = -1;
};

}  // namespace dorkat
