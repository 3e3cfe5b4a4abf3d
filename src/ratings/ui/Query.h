#pragma once
#include "gui/ui/TaskWindow.h"
#include "ratings/QueryWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace dorkat {

// "Rating Adjustment Query": what a duel between two players would do to
// their ratings today. The rules are in QueryWindow.
class Query : public TaskWindow {
    Q_OBJECT
public:
    // Leaving it leaves the Status panel as it is.
    static constexpr Traits kTraits{"Query", false, false, false};
    explicit Query(WindowHost& host, QWidget* parent = nullptr);

    // Shows the window, or brings the open one to the front.
    static Query* Open(WindowHost& host) { return TaskWindow::Open<Query>(host); }

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Pic1 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

protected:
    void ShowForm() override;
    void Arrange(QMdiSubWindow* frame, QSize workArea) override;
    void Form_Load() override;

private:
    void Build();
    int extraWidth_ = 0;  // what the name boxes need beyond their given width

    QueryWindow core_;
};

}  // namespace dorkat
