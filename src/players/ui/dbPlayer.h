/*
 * Declares the window that joins the Qt widgets to the player core it owns. User actions go in
 * through Run and the core's form comes out through ShowForm, so the widgets hold no rules of
 * their own. Box and FieldOf translate between the core's field names and the widgets.
 */
#pragma once
#include <string>
#include <vector>

#include "gui/ui/TaskWindow.h"
#include "players/PlayerMaintenance.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace dorkat {

// Player Database Management: entering, changing and deleting players.
// The rules are in PlayerMaintenance; this window shows its state.
class dbPlayer : public TaskWindow {
    Q_OBJECT
public:
    static constexpr Traits kTraits{"dbPlayer", false, true, true};
    explicit dbPlayer(WindowHost& host, QWidget* parent = nullptr);
    static dbPlayer* Open(WindowHost& host) { return TaskWindow::Open<dbPlayer>(host); }

    PlayerMaintenance& Core() { return core_; }

protected:
    void ShowForm() override;
    void Arrange(QMdiSubWindow* frame, QSize workArea) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Runs once, from the constructor, before anything is shown or connected.
    void Build();
    void Connect();
    // Hands the typed texts to the core, runs an action, shows the outcome.
    template <typename F>
    void Run(F&& action);
    void PullFields();
    void ShowList();
    QLineEdit* Box(PlayerField f) const;
    PlayerField FieldOf(QObject* box) const;

    void Command1_Click();
    void Command2_Click();

    PlayerMaintenance core_;
    // The lines List1 holds now, in order. ShowList compares against them, so nothing else should
    // alter the list's items.
    std::vector<std::string> shownLines_;

    // Null until Build creates the widgets; they are children of the window, so Qt deletes them
    // with it.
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
