#pragma once
#include <array>
#include <memory>

#include "gui/ui/TaskWindow.h"
#include "smalltournament/LocalWindow.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;

namespace dorkat {

// "Local Tournament: Selection, grouping and match making": choosing the
// players, the groups and the match program; loading and deleting stored
// tournaments. The rules are in LocalWindow.
class dbLocal : public TaskWindow {
    Q_OBJECT
public:
    static constexpr Traits kTraits{"dbLocal", true, true, true};
    explicit dbLocal(WindowHost& host, std::shared_ptr<SmallTournament> tournament = nullptr);

    static dbLocal* Open(WindowHost& host, std::shared_ptr<SmallTournament> tournament = nullptr) {
        return TaskWindow::Open<dbLocal>(host, std::move(tournament));
    }
    // Shows the window again after the management window closed.
    void ShowAgain();

    LocalWindow& Core() { return core_; }

    QMenuBar* Menu = nullptr;
    QListWidget* List9 = nullptr;
    QLabel* Label3 = nullptr;
    QListWidget* List11 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QCheckBox* Check1 = nullptr;
    QLabel* Label2 = nullptr;
    std::array<QListWidget*, MaxGroups + 1> Groups{};  // List1 .. List8
    QCheckBox* Check2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QListWidget* List10 = nullptr;

protected:
    void ShowForm() override;
    void Arrange(QMdiSubWindow* frame, QSize workArea) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;

private:
    void Build();
    // Runs a rule with the check boxes read back, then does what it asks of the window.
    template <typename F>
    void Do(F&& rule);
    void FollowUp();

    QWidget* body_ = nullptr;
    LocalWindow core_;
};

}  // namespace dorkat
