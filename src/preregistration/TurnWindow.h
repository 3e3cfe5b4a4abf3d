#pragma once
#include <functional>
#include <string>
#include <vector>

#include "preregistration/PreregEntries.h"
#include "store/AppState.h"
#include "store/SortedTextList.h"

namespace dorkat {

inline constexpr const char* TurnLabel1Hint =
    "You may save the selected players and edit the file later until you are ready to Export";
inline constexpr const char* TurnLabel1Saving =
    "Please choose a temporary directory when saving your provisory file of pre-registered players";
inline constexpr const char* TurnLabel2Hint =
    "Select one or more players with the mouse left button\rClick the mouse right button or click Add Players to add";
inline constexpr const char* TurnLabel3Hint = "To remove: Highlight and click right mouse button or Remove Player.";

// What the pre-registration window shows; the window copies it into its widgets.
struct TurnForm {
    enum class Focus { None, Text2, Text3 };

    std::vector<TurnGridRow> Grid1;
    // Counts the times the grid was built anew, so that the window knows when
    // to lay it out again rather than update its Name cells.
    int GridBuilds = 0;
    // The grid row a rule selected (Clear List selects the first), -1 for none.
    int SelectRow = -1;
    SortedTextList List1;     // player entries
    SortedTextList List2;     // slot entries
    std::string Text1 = "0";  // Total
    std::string Text4 = "0";  // Selected
    std::string Text2 = "0";  // Nbr
    std::string Text3;        // slot text
    std::string Label1, Label2, Label3;
    Focus focus = Focus::None;
};

// The pre-registration window `dbTurn` without its widgets: picking players
// and slots, the workfile, and the export to a ZEP tournament. Rows and
// entries are given by their 0-based positions.
class TurnWindow {
public:
    explicit TurnWindow(AppState& s);

    const TurnForm& Form() const { return form_; }
    // Called when the form changed in the middle of a rule, before a dialog,
    // so that the window shows what the dialog refers to.
    std::function<void()> Changed;

    void Form_Load();
    // Every time the window becomes the active one: grid and lists are built
    // anew from the player table and the workfile saved last.
    void Form_Activate();
    // Add Players: the selected rows first .. last, skipping players rated 0
    // or less.
    void Command1_Click(int first, int last);
    // A right-button click on the grid adds whatever rating they have.
    void Grid1_MouseUp(int first, int last);
    // Remove Player, and the right mouse button on List1: the focused entry.
    void Command2_Click(int focused);
    // A double-click or the right mouse button on List2.
    void List2_DblClick(int focused);
    void Text2_Change(const std::string& text) { form_.Text2 = text; }
    void Text3_Change(const std::string& text) { form_.Text3 = text; }
    void Command8_Click();  // Add Slots, from Text2 and Text3
    void Command3_Click();  // Clear List
    void Command4_Click();  // Save Workfile
    void Command7_Click();  // Load Workfile
    void Command5_Click();  // Export to tournament
    // Exit: false when the user keeps the window open.
    bool Command6_Click();
    // The field that should get the focus now; None once taken.
    TurnForm::Focus TakeFocus();
    // The grid row a rule selected; -1 once taken.
    int TakeSelectRow();

private:
    void BuildGrid();
    void AddRows(int first, int last, bool skipUnrated);
    // Puts workfile entries into the lists, marking players' rows as taken.
    void PlaceEntries(const std::vector<std::string>& entries);
    void RefreshCounters();

    AppState& s_;
    TurnForm form_;
    std::vector<int> rowOf_;  // grid row of each Sys Id, -1 for none
};

}  // namespace dorkat
