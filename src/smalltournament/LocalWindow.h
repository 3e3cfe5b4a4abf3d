#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "smalltournament/Grouping.h"
#include "smalltournament/SmallTournament.h"
#include "store/AppState.h"

namespace dorkat {

// What the selection window shows; the window copies it into its widgets.
struct LocalForm {
    static constexpr int List9FullHeight = 6780;
    static constexpr int List9TournamentsHeight = 5300;
    static constexpr int List9GroupsHeight = 3630;

    std::vector<ListLine> List9;  // all active players; a taken one is a single blank
    int List9Height = List9FullHeight;
    std::vector<ListLine> List11;  // the selection, sorted
    std::string Text1 = "0";
    bool Check1 = false;  // Groups Randomly
    // List1..List8: "Group g" on line 0, then the players.
    std::array<std::vector<ListLine>, MaxGroups + 1> Groups;
    std::array<bool, MaxGroups + 1> GroupVisible{false, true, true, true, true, true, false, false, false};
    std::string Label2;
    bool Check2 = false;  // Delete Tournament
    bool Frame3Visible = false;
    bool Frame3Red = false;  // blue otherwise
    std::string Frame3Caption;
    std::vector<std::string> List10;
    bool List10Visible = false;
    int List10Selected = -1;

    // What the window is to do once the rule has run.
    enum class Next { Stay, Close, OpenManagementAndClose, OpenManagementAndHide };
    Next next = Next::Stay;
};

// The selection window `dbLocal` without its widgets: choosing the players,
// making the groups, the match program, and the stored tournaments.
class LocalWindow {
public:
    LocalWindow(AppState& s, std::shared_ptr<SmallTournament> t);

    LocalForm& Form() { return form_; }
    const LocalForm& Form() const { return form_; }
    SmallTournament& Tournament() { return *t_; }
    std::shared_ptr<SmallTournament> SharedTournament() const { return t_; }

    void Form_Load();
    void Form_Unload();
    void List9_Click(int index);
    void List11_Click(int index);
    void List10_Click(int index);
    void ltmnu_load_Click();
    void ltmnu_delete_Click();
    void ltmnu_exit_Click();
    void ltmnu_new_Click();
    void ltmnu_groups_Click();
    void ltmnu_match_Click();
    void ltmnu_readme_Click();

    static const char* const Caption;
    static std::string ReadMeText();

    // Shows the window as the rules left it so far, so that a question or
    // message stands over what it is about (set by the Qt window).
    std::function<void()> Changed;

private:
    void Repaint() {
        if (Changed) Changed();
    }
    void BuildPlayerList();
    bool GroupsShown() const;
    void ClearGroups();
    void HideTournamentFrame();
    void FillTournamentList();
    // Reports a failed write with the file's name; false when it failed.
    bool Saved(const IoResult& r);

    AppState& s_;
    std::shared_ptr<SmallTournament> t_;
    LocalForm form_;
    int groupCount_ = 0;
};

}  // namespace dorkat
