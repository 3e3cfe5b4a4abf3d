#pragma once
#include <functional>
#include <optional>
#include <string>

#include "controlcentre/AddResultsFromFile.h"
#include "controlcentre/AddTournament.h"
#include "controlcentre/ControlCentreForm.h"
#include "controlcentre/RemoveTournament.h"
#include "store/AppState.h"

namespace dorkat {

// The rules of the Control Centre window: what each option prepares, what
// Enter does, keyboard entry of results, the overviews, the duel count and
// the player lists. Every action leaves its outcome in `form`, which the
// window shows.
class ControlCentre {
public:
    explicit ControlCentre(AppState& state);
    ControlCentre(const ControlCentre&) = delete;
    ControlCentre& operator=(const ControlCentre&) = delete;

    AppState& State() { return state_; }
    const AppState& State() const { return state_; }

    ControlCentreForm form;
    // The kind of player list that List1 shows (ListModes), 0 for none.
    int ListMode = 0;
    // Called where a long action lets the window repaint (the red option
    // button while the duels are counted).
    std::function<void()> Repaint;
    // Called when players were added to the player table, so that other
    // windows that show it can refresh.
    std::function<void()> PlayerTableChanged;

    // Opening the window: it starts on the File Overview.
    void Load();
    void ResetControlCentre();
    // A click on an option button.
    void SelectOption(CcOption option);
    // Command1, "&Enter".
    void Enter();
    // The Enter key: presses the default button.
    void PressDefault();
    // Command2, "E&xit": the window's part; the caller then shows the
    // Status window and closes.
    void Exit();

    // Command5..Command8: ListBySysId .. ListByRanking.
    void ShowPlayerList(int listMode);

    void SelectList1(int row);
    void List1DoubleClick();
    // The right mouse button on List1.
    void List1RightClick();
    void Pic1DoubleClick();
    void BackgroundClick();
    // A click on Text1..Text6 (box 1..6).
    void BoxClick(int box);
    // The user changed the text of box 1..6.
    void BoxChanged(int box, const std::string& text);

    // Double-click on List3 (a tournament file to add); click and right
    // click on List2 (non-matching participants).
    void List3DoubleClick(int row);
    void List2Click(int row);
    void List2RightClick();
    // Command3 ("&Correct" or "Add Players"), Command4 ("&Save File"),
    // Command9 ("&Delete Transaction").
    void Command3Click();
    void Command4Click();
    void Command9Click();

    // A click on a line of the Result Overview's list window.
    void ListShowClick(int row);
    // The list window was closed by the user.
    void ListShowClosed();

    // The work behind Enter, by option.
    void FileOverview();
    void ShowMonthResults();
    void SaveKeyboardResult();
    void CountDuels();

private:
    void PrepareKeyboardMode();
    void FillPlayerList(int listMode);
    void SetBox(int box, std::string text);
    void NameBoxChanged(int box);
    void DrawBoxChanged();
    CcBox& Box(int box);
    void CloseListShow();
    bool InKeyboardMode() const { return form.option == CcOption::AddResultsKeyboard; }
    // Checks of a winner or loser box; nullopt to go on, otherwise the
    // focus with which the attempt stops.
    std::optional<CcFocus> CheckSysId(int box, const char* missingMessage, CcFocus focus);
    std::optional<CcFocus> CheckMembership(int box, const char* missingMessage, CcFocus focus);

    AppState& state_;

public:
    // The options that run in classes of their own.
    AddTournament addTournament{*this};
    RemoveTournament removeTournament{*this};
    AddResultsFromFile addResultsFromFile{*this};
};

}  // namespace dorkat
