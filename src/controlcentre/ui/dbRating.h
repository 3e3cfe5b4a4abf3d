#pragma once
#include <QPointer>

#include "controlcentre/ControlCentre.h"
#include "gui/ui/TaskWindow.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QMdiSubWindow;
class QPushButton;
class QRadioButton;

namespace dorkat {

class dbListShow;

// The Control Centre, "Rating Management Control Centre": results and
// tournament files enter the system here. Every rule lives in
// ControlCentre; this window passes the user's actions on and shows the
// form it leaves.
class dbRating : public TaskWindow {
    Q_OBJECT
public:
    static constexpr Traits kTraits{"dbRating", false, true, true};
    explicit dbRating(WindowHost& host, QWidget* parent = nullptr);
    ~dbRating() override;

    // Shows the window in the host's work area (or brings the open one to
    // the front) and starts it on the File Overview.
    static dbRating* Open(WindowHost& host) { return TaskWindow::Open<dbRating>(host); }

    ControlCentre& Core() { return cc_; }
    dbListShow* ListShowWindow() const;

protected:
    void ShowForm() override;
    void Arrange(QMdiSubWindow* frame, QSize workArea) override;
    void Form_Load() override;
    // Leaving: the list window closes; the base brings Status back.
    void Form_Unload() override;
    void Form_KeyEnter() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Build();
    void SyncListShow();
    void Command2_Click();
    QWidget* FocusWidget(CcFocus focus) const;

    ControlCentre cc_;

    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QRadioButton* Option4 = nullptr;
    QRadioButton* Option5 = nullptr;
    QRadioButton* Option6 = nullptr;
    QRadioButton* Option7 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* Command8 = nullptr;
    QPushButton* Command9 = nullptr;
    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;
    QListWidget* List3 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text5 = nullptr;
    QLineEdit* Text6 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Pic1 = nullptr;

    QPointer<dbListShow> listShow_;
    QPointer<QMdiSubWindow> listShowSub_;
};

}  // namespace dorkat
