#pragma once
#include <QPointer>
#include <QWidget>
#include <string>
#include <vector>

#include "players/PlayerMaintenance.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMdiSubWindow;
class QPushButton;
class QRadioButton;

namespace dorkat {

class WindowHost;

// Player Database Management: entering, changing and deleting players.
// The rules are in PlayerMaintenance; this window shows its state.
class dbPlayer : public QWidget {
    Q_OBJECT
public:
    explicit dbPlayer(WindowHost& host, QWidget* parent = nullptr);

    PlayerMaintenance& Core() { return core_; }
    // The player table was replaced: the list is shown afresh.
    void Reload();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    void Connect();
    // Hands the typed texts to the core, runs an action, shows the outcome.
    template <typename F>
    void Run(F&& action);
    void PullFields();
    void ShowCore();
    void ShowList();
    QLineEdit* Box(PlayerField f) const;
    PlayerField FieldOf(QObject* box) const;
    void SubWindowActivated(QMdiSubWindow* sub);

    void Command1_Click();
    void Command2_Click();

    WindowHost& host_;
    PlayerMaintenance core_;
    bool showing_ = false;  // widgets are being set from the core
    bool opened_ = false;
    std::vector<std::string> shownLines_;
    QPointer<QMdiSubWindow> lastActive_;

    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* text1 = nullptr;
    QLineEdit* text2 = nullptr;
    QLineEdit* text3 = nullptr;
    QLineEdit* text4 = nullptr;
    QLineEdit* Text5 = nullptr;
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;
    QLabel* Pic1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QLabel* Label10 = nullptr;
    QListWidget* List1 = nullptr;
    QLabel* Label11 = nullptr;
};

}  // namespace dorkat
