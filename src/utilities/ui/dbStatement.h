#pragma once
#include "gui/ui/TaskWindow.h"
#include "utilities/StatementWindow.h"

class QListWidget;
class QPushButton;

namespace dorkat {

// A player's rating statement: every rated duel of the year as the
// calculation applies it. Opened from the rating adjustments.
class dbStatement : public TaskWindow {
    Q_OBJECT
public:
    static constexpr Traits kTraits{"dbStatement", false, false, false};
    explicit dbStatement(WindowHost& host, QWidget* parent = nullptr);

    // Opens (or brings forward) the window on this player.
    static dbStatement* Open(WindowHost& host, int sysId);

    StatementWindow& Core() { return core_; }

    QListWidget* List1 = nullptr;
    QPushButton* Command1 = nullptr;  // Print
    QPushButton* Command2 = nullptr;  // Close

protected:
    void ShowForm() override;
    void Arrange(QMdiSubWindow* frame, QSize workArea) override;

private:
    StatementWindow core_;
};

}  // namespace dorkat
