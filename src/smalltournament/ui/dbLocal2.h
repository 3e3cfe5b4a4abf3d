#pragma once
#include <memory>

#include "gui/ui/TaskWindow.h"
#include "smalltournament/Local2Window.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;

namespace dorkat {

// "Local Tournament: Management": results, standings, the playoff, the
// files for the ranking system and for sanctioned reporting, printouts.
// The rules are in Local2Window.
class dbLocal2 : public TaskWindow {
    Q_OBJECT
public:
    // The selection window comes back when this one closes; it refreshes Status.
    static constexpr Traits kTraits{"dbLocal2", true, true, false};
    dbLocal2(WindowHost& host, std::shared_ptr<SmallTournament> tournament);

    // An open management window is handed the tournament and starts over
    // with it, so that it never shows one tournament while holding another.
    static dbLocal2* Open(WindowHost& host, std::shared_ptr<SmallTournament> tournament);

    Local2Window& Core() { return core_; }

    QMenuBar* Menu = nullptr;
    QLabel* Label2 = nullptr;
    QListWidget* List1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;

protected:
    void ShowForm() override;
    void ReadControls();
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;

private:
    void Build();
    // Reads the boxes back into the form, runs the rule, shows the form.
    template <typename F>
    void Do(F&& rule);

    QWidget* body_ = nullptr;
    std::shared_ptr<SmallTournament> tournament_;
    Local2Window core_;
};

}  // namespace dorkat
