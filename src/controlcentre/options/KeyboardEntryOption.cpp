/*
 * Takes one result at a time from six text boxes, checks it and appends it to the file of its
 * month. The boxes hold year, month, day, winner, loser and the draw mark; players can be typed or
 * carried over from List1 with the right mouse button. On saving, each player entry is turned into
 * a Sys Id in its own box, so the record is built from the boxes only after both checks have
 * passed. A check that fails sets the focus and leaves the file untouched.
 */
#include "controlcentre/options/KeyboardEntryOption.h"

#include "controlcentre/PlayerLists.h"
#include "results/MonthFile.h"
#include "results/ResultFileNames.h"
#include "store/Text.h"

namespace dorkat {

namespace {

const char* const KeyboardInstructions =
    "Year: All digits\r"
    "Winner and Loser: Sys Id or Membership No\r"
    "Draw = X (mouse toggle)\r"
    "Click left mouse button to select and click "
    "right mouse button to transfer, or enter "
    "the Id's in winner/loser boxes. "
    "\rDblClick save icon or press Enter to save result";

}  // namespace

void KeyboardEntryOption::Option_Click() {
    AppState& s = State();
    ControlCentreForm& form = Form();
    // Without players there is nothing to choose from, so the window is left as it was.
    if (s.Players.PlayerCount == 0) {
        s.dialogs.Beep();
        s.dialogs.Message("No players in database");
        return;
    }
    ResetControlCentre();
    form.List1.width = 5340;
    form.List1.height = 4545;
    BusyPointer busy(s.dialogs);
    form.Command1.visible = true;
    // Command1 becomes the default button, so Enter saves the result.
    form.defaultButton = 1;
    for (CcLabel* l : {&form.Label1, &form.Label2, &form.Label3, &form.Label4, &form.Label5, &form.Label6})
        l->visible = true;
    form.Label1.caption = "Year";
    form.Label2.caption = "Month";
    form.Label3.caption = "Day";
    form.Label4.caption = "Winner";
    form.Label5.caption = "Loser";
    form.Label6.caption = "Draw";
    form.Label10.visible = true;
    form.Label11.visible = true;
    // The save symbol and its label stay hidden until both player boxes are filled.
    form.Label9.visible = false;
    form.Pic1 = false;
    for (CcBox* b : {&form.Text1, &form.Text2, &form.Text3, &form.Text4, &form.Text5, &form.Text6}) b->visible = true;
    const Date today = s.clock.Today();
    form.Text1.text = Digits(today.year, 4);
    form.Text2.text = Digits(today.month, 2);
    form.Text3.text = Digits(today.day, 2);
    SetBox(4, "");
    SetBox(5, "");
    SetBox(6, "");
    form.label7Font = "MS Sans Serif";
    form.label7Height = 1400;
    form.Label7 = {KeyboardInstructions, true};
    form.Label8 = {KeyboardListHeader(), true};
    FillPlayerList(ListByName);
    // With the first player selected, a right click has somebody to transfer from the start.
    if (form.List1.Count() > 0) form.List1.selected = 0;
    form.List1.visible = true;
    busy.Done();
    form.focus = CcFocus::Text4;
}

// A click empties boxes 1 to 5 for new typing. Box 6 is a toggle instead: "X" becomes empty, and
// whatever else it holds becomes "X".
void KeyboardEntryOption::Text_Click(int box) {
    if (box >= 1 && box <= 5) SetBox(box, "");
    if (box == 6) SetBox(6, Form().Text6.text == "X" ? "" : "X");
}

// The save symbol shows while both player boxes are filled; "Winner" and
// "Loser" make no sense for a draw.
void KeyboardEntryOption::Text_Changed(int box) {
    ControlCentreForm& form = Form();
    if (box == 4 || box == 5) {
        const CcBox& own = box == 4 ? form.Text4 : form.Text5;
        const CcBox& other = box == 4 ? form.Text5 : form.Text4;
        // Only the box that changed has to be a number; the other just has to hold something. An
        // entry that is emptied or is not a number hides the symbol, whatever the other box holds.
        // Saving tests both boxes again.
        if (!own.text.empty() && IsNumeric(own.text)) {
            if (!other.text.empty()) {
                form.Pic1 = true;
                form.Label9.visible = true;
            }
        } else {
            form.Pic1 = false;
            form.Label9.visible = false;
        }
    }
    if (box == 6) {
        const bool draw = form.Text6.text == "X";
        form.Label4.visible = !draw;
        form.Label5.visible = !draw;
    }
}

// Accepts a whole number from 1 to PlayerCount, which is used directly as the index into the
// player table. A player who is not active is accepted only after a question. On success the box
// is rewritten in plain form and nullopt lets the save go on.
std::optional<CcFocus> KeyboardEntryOption::CheckSysId(int box, const char* missingMessage, CcFocus focus) {
    AppState& s = State();
    const std::string typed = Box(box).text;
    long id = 0;
    if (!WholeNumber(typed, id) || id < 1 || id > s.Players.PlayerCount) {
        s.dialogs.Message(missingMessage);
        return focus;
    }
    if (s.Players[static_cast<int>(id)].PlayerStatus != StatusActive) {
        s.dialogs.Beep();
        const Answer a = s.dialogs.Message("Player " + typed + " is deleted\rIs the result valid?", Buttons::OkCancel,
                                           Icon::Question);
        // Cancel gives up the pair, not just this player: both boxes are emptied and entry starts
        // again at the winner, whichever box was being checked.
        if (a == Answer::Cancel) {
            SetBox(4, "");
            SetBox(5, "");
            return CcFocus::Text4;
        }
    }
    // The record holds the id in its plain form ("12", not "012" or " 12").
    SetBox(box, std::to_string(id));
    return std::nullopt;
}

// Searches the player table from 1 upwards for the trimmed membership text and stops at the first
// match. The comparison is of text, not of numbers, so leading zeros count. On success the box
// holds the player's Sys Id instead of the membership number, which is what the record needs. The
// player's status is not looked at here.
std::optional<CcFocus> KeyboardEntryOption::CheckMembership(int box, const char* missingMessage, CcFocus focus) {
    AppState& s = State();
    const std::string typed = Trim(Box(box).text);
    int found = 0;
    // 999999 stands for "no membership number" and names nobody.
    if (ToNumber(typed) != NonMatchingId)
        for (int p = 1; p <= s.Players.PlayerCount && !found; ++p)
            if (Trim(s.Players[p].MembershipText()) == typed) found = p;
    if (!found) {
        s.dialogs.Message(missingMessage);
        return focus;
    }
    SetBox(box, std::to_string(found));
    return std::nullopt;
}

// Checks run from the cheapest to the ones that may ask the user: whole numbers, ranges, the date
// as a whole, the player boxes, then the lookups. The first one that fails ends the attempt, in
// most cases by putting the focus on the box concerned.
void KeyboardEntryOption::Command1_Click() {
    AppState& s = State();
    ControlCentreForm& form = Form();
    auto stop = [&form](CcFocus f) { form.focus = f; };
    long year = 0, month = 0, day = 0;
    if (!WholeNumber(form.Text1.text, year)) return stop(CcFocus::Text1);
    if (!WholeNumber(form.Text2.text, month)) return stop(CcFocus::Text2);
    if (!WholeNumber(form.Text3.text, day)) return stop(CcFocus::Text3);
    const Date today = s.clock.Today();
    // With a rating year of 2024 the earliest year taken is 2023; the latest is the current
    // calendar year, and nothing before 1996 passes.
    if (year < s.Setup.RatingYear - 1 || year > today.year || year < 1996) return stop(CcFocus::Text1);
    if (month < 1 || month > 12) return stop(CcFocus::Text2);
    // The day is not held against the length of the month.
    if (day < 1 || day > 31) return stop(CcFocus::Text3);
    const std::string date = Digits(year, 4) + Digits(month, 2) + Digits(day, 2);
    // Text comparison orders the dates correctly because the parts have fixed widths and the year
    // comes first: "20240309" sorts before "20240310". Today itself is accepted.
    if (date > Digits(today.year, 4) + Digits(today.month, 2) + Digits(today.day, 2)) {
        s.dialogs.Beep();
        s.dialogs.Message("Are you a fortune teller?");
        return;
    }
    if (form.Text4.text.empty()) return stop(CcFocus::Text4);
    if (form.Text5.text.empty()) return stop(CcFocus::Text5);
    // Catches the same entry typed twice before any lookup; the two boxes are compared once more
    // after both have been turned into Sys Ids.
    if (form.Text4.text == form.Text5.text) return stop(CcFocus::Text5);
    if (!IsNumeric(form.Text4.text)) return stop(CcFocus::Text4);

    // Below 10000 the winner is a Sys Id, from there on a membership number.
    std::optional<CcFocus> refused = ToNumber(form.Text4.text) < 10000
                                         ? CheckSysId(4, "Winner number does not exist", CcFocus::Text4)
                                         : CheckMembership(4, "Winner Number does not exist", CcFocus::Text4);
    // From here on the winner box holds a Sys Id, even if the loser is refused later.
    if (refused) return stop(*refused);
    // Let the winner box show the Sys Id found before the loser is judged.
    Repaint();

    if (form.Text5.text.empty() || !IsNumeric(form.Text5.text)) return stop(CcFocus::Text5);
    // The loser is a Sys Id below 100000.
    refused = ToNumber(form.Text5.text) < 100000 ? CheckSysId(5, "Loser number does not exist", CcFocus::Text5)
                                                 : CheckMembership(5, "Loser Number does not exist", CcFocus::Text5);
    // Both boxes now hold Sys Ids in plain form, so comparing their text compares the players.
    if (refused) return stop(*refused);

    // A Sys Id in one box and the same player's membership number in the
    // other meet only here.
    if (form.Text4.text == form.Text5.text) {
        s.dialogs.Message("Winner and loser are the same player");
        return stop(CcFocus::Text5);
    }

    const ResultRecord record =
        ResultRecord::Keyboard(date, form.Text4.text, form.Text5.text, form.Text6.text == DrawMarkDraw);
    // The typed year and month choose the file; the day goes only into the record.
    const IoResult appended = AppendResultRecord(s.dir, static_cast<int>(year), static_cast<int>(month), record);
    if (!ReportWrite(s, appended)) {
        // The boxes keep the result so that it can be saved again.
        return stop(CcFocus::Text4);
    }
    // Only the players and the draw mark are cleared. The date stays for the next result of the
    // same day.
    form.Pic1 = false;
    form.Label9.visible = false;
    SetBox(4, "");
    SetBox(5, "");
    SetBox(6, "");
    stop(CcFocus::Text4);
}

// Carries the selected player into the winner box, or into the loser box
// when the winner is there; a third player starts a new pair.
void KeyboardEntryOption::List1_RightClick() {
    ControlCentreForm& form = Form();
    const int row = form.List1.selected;
    // A row whose itemData is not positive stands for no player and is ignored, as is a missing
    // selection.
    if (row < 0 || row >= form.List1.Count() || form.List1.itemData[row] <= 0) return;
    const std::string id = std::to_string(form.List1.itemData[row]);
    if (form.Text4.text.empty()) {
        SetBox(4, id);
    } else if (!form.Text5.text.empty()) {
        // With 12 and 40 in the boxes, a right click on player 7 leaves 7 as the winner and the
        // loser box empty. The names beside the boxes belong to the old pair and are cleared with
        // it.
        SetBox(4, "");
        SetBox(5, "");
        form.Label10.caption.clear();
        form.Label11.caption.clear();
        SetBox(4, id);
    } else {
        SetBox(5, id);
    }
    // The focus stays on the list so that the second player can be picked straight away.
    form.focus = CcFocus::List1;
    SetBox(4, TrimLeft(form.Text4.text));
    SetBox(5, TrimLeft(form.Text5.text));
}

}  // namespace dorkat
