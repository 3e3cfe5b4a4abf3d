#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "controlcentre/ControlCentreForm.h"
#include "controlcentre/PlayerLists.h"
#include "store/AppState.h"

namespace dorkat {

class ControlCentreOption;

// The rules of the Control Centre window. The window's form is shared by
// seven options, each a class of its own (controlcentre/options/): what
// choosing it prepares, what Enter does, and its part in the events it
// cares about. This class dispatches the window's events to the chosen
// option and does what all options share (the player lists, the boxes,
// the Result Overview's list window). Every action leaves its outcome in
// the form, which the window shows.
class ControlCentre {
public:
    explicit ControlCentre(AppState& state);
    ~ControlCentre();

    const ControlCentreForm& Form() const { return form_; }
    // The kind of player list that List1 shows (ListModes), 0 for none.
    int ListMode = 0;
    // Whether the next tournament validation run is its second pass.
    bool SecondPassDue = false;
    // Called where a long action lets the window repaint (the red option
    // button while the duels are counted).
    std::function<void()> Repaint;
    // Called when players were added to the player table, so that other
    // windows that show it can refresh.
    std::function<void()> PlayerTableChanged;

    // Opening the window: it starts on the File Overview.
    void Form_Load();
    // A click on an option button.
    void Option_Click(CcOption option);
    // Command1, "&Enter": the chosen option's work.
    void Command1_Click();
    // The Enter key: presses the default button.
    void Form_KeyEnter();
    // Leaving the window (Exit or its close box): the window's part; the
    // caller then shows the Status window.
    void Form_Unload();
    // Command5 .. Command8: the player lists.
    void Command5_Click() { ShowPlayerList(ListBySysId); }
    void Command6_Click() { ShowPlayerList(ListByMembership); }
    void Command7_Click() { ShowPlayerList(ListByName); }
    void Command8_Click() { ShowPlayerList(ListByRanking); }
    void ShowPlayerList(int listMode);

    void List1_Click(int row);
    void List1_DblClick();
    // The right mouse button on List1.
    void List1_RightClick();
    // A click and the right mouse button on List2 (non-matching participants).
    void List2_Click(int row);
    void List2_RightClick();
    // The selection moved by the keyboard, nothing marked.
    void List2_Select(int row);
    // A double-click on List3 (a tournament file to add).
    void List3_DblClick(int row);
    // Command3 ("&Correct" or "Add Players"), Command4 ("&Save File"),
    // Command9 ("&Delete Transaction").
    void Command3_Click();
    void Command4_Click();
    void Command9_Click();
    void Pic1_DblClick();
    // A click on the window's background.
    void Form_Click();
    // A click on Text1..Text6 (box 1..6).
    void Text_Click(int box);
    // The user changed the text of box 1..6.
    void Text_Change(int box, const std::string& text);

    // A click on a line of the Result Overview's list window.
    void ListShow_Click(int row);
    // The list window was closed by the user.
    void ListShow_Unload();

    // Where the focus goes after the action; None once taken.
    CcFocus TakeFocus();
    // Whether the list window is due to be put back beside the window; false once taken.
    bool TakeListShowPlacement();

private:
    friend class ControlCentreOption;

    ControlCentreOption& Current();
    // Every option starts from this look of the window.
    void ResetControlCentre();
    void FillPlayerList(int listMode);
    CcBox& Box(int box);
    void SetBox(int box, std::string text);
    void CloseListShow();

    AppState& state_;
    ControlCentreForm form_;
    // The options by their number, Option1 .. Option7 at [1] .. [7].
    std::array<std::unique_ptr<ControlCentreOption>, 8> options_;
};

}  // namespace dorkat
