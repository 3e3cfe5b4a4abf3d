#pragma once
#include <QWidget>
#include <array>

class QLineEdit;
class QPushButton;

namespace dorkat {

class WindowHost;

// Ranking System Setup: the setup values with their checks, and the way
// back to the previous rating year. The rules are in SaveSetup.
class dbSetup : public QWidget {
    Q_OBJECT
public:
    explicit dbSetup(WindowHost& host, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Command1_Click();
    void Command2_Click();

    WindowHost& host_;
    bool placed_ = false;
    // Text1 .. Text9 at their own numbers; [0] is unused.
    std::array<QLineEdit*, 10> Text{};
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
};

}  // namespace dorkat
