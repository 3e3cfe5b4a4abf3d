#pragma once
#include "extras/RestoreWindow.h"
#include "gui/ui/TaskWindow.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace dorkat {

// "Restore Points": the copies made before each action that rewrites many
// files, the files of each, and putting one back.
class dbRestore : public TaskWindow {
    Q_OBJECT
public:
    static constexpr Traits kTraits{"dbRestore", false, true, true};
    explicit dbRestore(WindowHost& host, QWidget* parent = nullptr);
    static dbRestore* Open(WindowHost& host) { return TaskWindow::Open<dbRestore>(host); }

    RestoreWindow& Core() { return core_; }

    QListWidget* List1 = nullptr;     // the points
    QListWidget* List2 = nullptr;     // the files of the chosen one
    QLineEdit* Text1 = nullptr;       // how many are kept
    QPushButton* Command1 = nullptr;  // Restore
    QPushButton* Command2 = nullptr;  // Keep
    QPushButton* Command3 = nullptr;  // Close

protected:
    void ShowForm() override;
    void Form_Load() override;
    void Arrange(QMdiSubWindow* frame, QSize workArea) override;

private:
    RestoreWindow core_;
};

}  // namespace dorkat
