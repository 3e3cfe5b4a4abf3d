#pragma once
#include <array>

#include "gui/ui/TaskWindow.h"
#include "shell/SetupWindow.h"

class QLineEdit;
class QPushButton;

namespace dorkat {

// Ranking System Setup: the setup values with their checks, and the way
// back to the previous rating year. The rules are in SetupWindow.
class dbSetup : public TaskWindow {
    Q_OBJECT
public:
    static constexpr Traits kTraits{"dbSetup", true, false, true};
    explicit dbSetup(WindowHost& host, QWidget* parent = nullptr);
    static dbSetup* Open(WindowHost& host) { return TaskWindow::Open<dbSetup>(host); }

protected:
    void ShowForm() override;
    void Form_Load() override;

private:
    void Command1_Click();
    void Command2_Click();

    SetupWindow core_;
    // Text1 .. Text9 at their own numbers; [0] is unused.
    std::array<QLineEdit*, 10> Text{};
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
};

}  // namespace dorkat
