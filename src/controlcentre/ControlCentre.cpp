/*
 * Turns the events of one window into changes of a shared form, mostly by passing them to the
 * option object that form_.option picks out. Form_Load has to run first, since it gives the form
 * its starting look and enters the first option. Changing options goes through Option_Click, which
 * lets the old option go before the new one sets up. Box texts set by the user or by an option
 * both pass through SetBox, so name labels and Text_Changed follow either way. The window reads
 * the outcome from the form, and fetches focus and placement requests through the two Take calls.
 */
#include "controlcentre/ControlCentre.h"

#include <cmath>
#include <cstdio>

#include "controlcentre/ControlCentreOption.h"
#include "controlcentre/PlayerLists.h"
#include "controlcentre/options/AddResultsFromFileOption.h"
#include "controlcentre/options/AddTournamentOption.h"
#include "controlcentre/options/CountDuelsOption.h"
#include "controlcentre/options/FileOverviewOption.h"
#include "controlcentre/options/KeyboardEntryOption.h"
#include "controlcentre/options/RemoveTournamentOption.h"
#include "controlcentre/options/ResultOverviewOption.h"
#include "store/Text.h"

namespace dorkat {

bool WholeNumber(const std::string& text, long& out) {
    if (!IsNumeric(text)) return false;
    const double v = ToNumber(text);
    // "12" passes, while "2.5" fails because its floor is 2. The limit of 1e9 keeps the cast below
    // within a 32-bit long. On failure out keeps its old value.
    if (v != std::floor(v) || std::fabs(v) > 1e9) return false;
    out = static_cast<long>(v);
    return true;
}

std::string Digits(long n, int width) {
    char buf[32];
    // The width is a minimum: 7 in width 2 gives "07", but 123 in width 2 stays "123".
    std::snprintf(buf, sizeof buf, "%0*ld", width, n);
    return buf;
}

ControlCentre::ControlCentre(AppState& state) : state_(state) {
    // The enum starts at 1, so slot 0 stays null. A CcOption value without an object here would
    // make Current() dereference null.
    options_[static_cast<size_t>(CcOption::FileOverview)] = std::make_unique<FileOverviewOption>(*this);
    options_[static_cast<size_t>(CcOption::ResultOverview)] = std::make_unique<ResultOverviewOption>(*this);
    options_[static_cast<size_t>(CcOption::AddTournament)] = std::make_unique<AddTournamentOption>(*this);
    options_[static_cast<size_t>(CcOption::RemoveTournament)] = std::make_unique<RemoveTournamentOption>(*this);
    options_[static_cast<size_t>(CcOption::AddResultsKeyboard)] = std::make_unique<KeyboardEntryOption>(*this);
    options_[static_cast<size_t>(CcOption::AddResultsFromFile)] = std::make_unique<AddResultsFromFileOption>(*this);
    options_[static_cast<size_t>(CcOption::CountDuels)] = std::make_unique<CountDuelsOption>(*this);
}

// Defined here because deleting the options needs the complete ControlCentreOption, which the
// header only declares.
ControlCentre::~ControlCentre() = default;

ControlCentreOption& ControlCentre::Current() { return *options_[static_cast<size_t>(form_.option)]; }

void ControlCentre::Form_Load() {
    ResetControlCentre();
    // Written straight into the box rather than through SetBox, so no option receives Text_Changed
    // for it.
    form_.Text1.text = std::to_string(state_.Setup.RatingYear);
    // This also calls Option_Leave on the option the form already names, so Option_Leave must cope
    // with an option that was never entered.
    Option_Click(CcOption::FileOverview);
}

// Boxes, labels and lists are only hidden here; their texts and lines stay. An option must show
// again whatever it uses.
void ControlCentre::ResetControlCentre() {
    ControlCentreForm& form = form_;
    for (CcList* l : {&form.List1, &form.List2, &form.List3}) l->visible = false;
    for (CcBox* b : {&form.Text1, &form.Text2, &form.Text3, &form.Text4, &form.Text5, &form.Text6}) b->visible = false;
    for (CcLabel* l : {&form.Label1, &form.Label2, &form.Label3, &form.Label4, &form.Label5, &form.Label6, &form.Label7,
                       &form.Label8, &form.Label9, &form.Label10, &form.Label11})
        l->visible = false;
    form.Pic1 = false;
    form.List1.font = "Courier";
    form.List1.fontSize = 10;
    CloseListShow();
    form.Command3.visible = false;
    // The button is shared and may have been renamed "Add Players", so its caption is put back.
    form.Command3.caption = "&Correct";
    form.Command4.visible = false;
    form.Command9.visible = false;
    for (CcButton* b : {&form.Command5, &form.Command6, &form.Command7, &form.Command8}) b->enabled = true;
}

void ControlCentre::Option_Click(CcOption option) {
    // Must come before the assignment, because Current() looks up form_.option. Choosing the same
    // option again also leaves and re-enters it.
    Current().Option_Leave();
    form_.option = option;
    Current().Option_Click();
}

void ControlCentre::Command1_Click() { Current().Command1_Click(); }

void ControlCentre::Form_KeyEnter() {
    if (form_.defaultButton == 1 && form_.Command1.visible && form_.Command1.enabled) Command1_Click();
    if (form_.defaultButton == 3 && form_.Command3.visible && form_.Command3.enabled) Command3_Click();
}

void ControlCentre::Command3_Click() { Current().Command3_Click(); }

void ControlCentre::Command4_Click() { Current().Command4_Click(); }

void ControlCentre::Command9_Click() { Current().Command9_Click(); }

void ControlCentre::Form_Unload() { CloseListShow(); }

void ControlCentre::CloseListShow() {
    form_.ListShow.open = false;
    form_.ListShow.visible = false;
    form_.ListShow.lines.clear();
    form_.ListShow.selected = -1;
}

// Reading resets the request, so a second call returns None and the focus is not moved twice.
CcFocus ControlCentre::TakeFocus() {
    const CcFocus f = form_.focus;
    form_.focus = CcFocus::None;
    return f;
}

bool ControlCentre::TakeListShowPlacement() {
    const bool due = form_.ListShow.placeDue;
    form_.ListShow.placeDue = false;
    return due;
}

// ------------------------------------------------------------------ boxes

CcBox& ControlCentre::Box(int box) {
    switch (box) {
        case 1:
            return form_.Text1;
        case 2:
            return form_.Text2;
        case 3:
            return form_.Text3;
        case 4:
            return form_.Text4;
        case 5:
            return form_.Text5;
        default:
            return form_.Text6;
    }
}

// The name label beside a player box follows the Sys Id typed in it.
void ControlCentre::SetBox(int box, std::string text) {
    // The text is stored before Text_Changed runs, so the option finds the new text and name in
    // the form. An option that calls SetBox from Text_Changed enters this method again.
    Box(box).text = std::move(text);
    if (box == 4 || box == 5) {
        const CcBox& own = box == 4 ? form_.Text4 : form_.Text5;
        CcLabel& name = box == 4 ? form_.Label10 : form_.Label11;
        // Cleared first, so a text that names no player leaves the label blank: with 50 players,
        // "51" does so.
        name.caption.clear();
        long id = 0;
        if (!own.text.empty() && IsNumeric(own.text) && WholeNumber(own.text, id) && id >= 1 &&
            id <= state_.Players.PlayerCount)
            name.caption = state_.Players[static_cast<int>(id)].Name;
    }
    Current().Text_Changed(box);
}

void ControlCentre::Text_Change(int box, const std::string& text) {
    // Box() takes any number outside 1 to 5 as Text6, so a stray number must be stopped here.
    if (box >= 1 && box <= 6) SetBox(box, text);
}

void ControlCentre::Text_Click(int box) { Current().Text_Click(box); }

// ------------------------------------------------------------ player lists

void ControlCentre::FillPlayerList(int listMode) {
    form_.List1.Clear();
    // The Sys Id travels with the line as its datum, so a row leads to its player whatever the
    // sort order.
    for (auto& line : PlayerListLines(state_, listMode)) form_.List1.Add(std::move(line.text), line.sysId);
    ListMode = listMode;
}

void ControlCentre::ShowPlayerList(int listMode) {
    // Tested before the form is touched, so the list on show survives the message. The Sys Id list
    // is exempt and may come up empty.
    if (listMode != ListBySysId && state_.Players.PlayerCount == 0) {
        state_.dialogs.Message("No players enrolled yet");
        return;
    }
    form_.List1.visible = false;
    form_.List1.width = 5415;
    form_.List1.height = 4545;
    form_.List1.Clear();
    form_.Label7.visible = false;
    form_.Label8.visible = false;
    FillPlayerList(listMode);
    form_.List1.visible = true;
    form_.Label8 = {PlayerListHeader(listMode), true};
    // Sets the selection directly, so the option gets no List1_Click for it.
    if (listMode != ListBySysId && form_.List1.Count() > 0) form_.List1.selected = 0;
    if (listMode == ListByRanking) form_.focus = CcFocus::List1;
}

void ControlCentre::List1_Click(int row) {
    // A row outside the list clears the selection, and the option is still called, with -1.
    form_.List1.selected = row >= 0 && row < form_.List1.Count() ? row : -1;
    Current().List1_Click(form_.List1.selected);
}

// The row is passed on unchecked, unlike in List1_Click, so range checking falls to the option.
void ControlCentre::List2_Click(int row) { Current().List2_Click(row); }

void ControlCentre::List2_RightClick() { Current().List2_RightClick(); }

void ControlCentre::List2_Select(int row) {
    // A row outside the list leaves the old selection standing.
    if (row >= 0 && row < form_.List2.Count()) form_.List2.selected = row;
}

void ControlCentre::List3_DblClick(int row) { Current().List3_DblClick(row); }

void ControlCentre::List1_DblClick() {
    form_.Label7.caption.clear();
    Command1_Click();
}

void ControlCentre::List1_RightClick() { Current().List1_RightClick(); }

void ControlCentre::Pic1_DblClick() { Command1_Click(); }

void ControlCentre::Form_Click() { form_.Label7.visible = false; }

// ------------------------------------------------------- the list window

void ControlCentre::ListShow_Click(int row) {
    CcListShow& show = form_.ListShow;
    if (row < 0 || row >= static_cast<int>(show.lines.size())) return;
    // Selected before the option is told, so its handler already sees the new selection in the
    // form.
    show.selected = row;
    Current().ListShow_Click(row);
}

void ControlCentre::ListShow_Unload() { CloseListShow(); }

}  // namespace dorkat
