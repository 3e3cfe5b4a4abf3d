#include "controlcentre/ControlCentre.h"

#include <cmath>
#include <cstdio>

#include "controlcentre/BusyPointer.h"
#include "controlcentre/PlayerLists.h"
#include "controlcentre/ResultOverview.h"
#include "controlcentre/TournamentFilesToAdd.h"
#include "results/MonthFile.h"
#include "results/ResultFileNames.h"
#include "store/Text.h"

namespace dorkat {

namespace {

// A box that holds a whole number (blanks around it allowed). A fraction
// or an exponent form never becomes part of a date or an id.
bool WholeNumber(const std::string& text, long& out) {
    if (!IsNumeric(text)) return false;
    const double v = ToNumber(text);
    if (v != std::floor(v) || std::fabs(v) > 1e9) return false;
    out = static_cast<long>(v);
    return true;
}

std::string Digits(long n, int width) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0*ld", width, n);
    return buf;
}

const char* const KeyboardInstructions =
    "Year: All digits\r"
    "Winner and Loser: Sys Id or Membership No\r"
    "Draw = X (mouse toggle)\r"
    "Click left mouse button to select and click "
    "right mouse button to transfer, or enter "
    "the Id's in winner/loser boxes. "
    "\rDblClick save icon or press Enter to save result";

}  // namespace

ControlCentre::ControlCentre(AppState& state) : state_(state) {}

void ControlCentre::Load() {
    ResetControlCentre();
    form.Text1.text = std::to_string(state_.Setup.RatingYear);
    SelectOption(CcOption::FileOverview);
}

void ControlCentre::ResetControlCentre() {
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
    form.Command3.caption = "&Correct";
    form.Command4.visible = false;
    form.Command9.visible = false;
    for (CcButton* b : {&form.Command5, &form.Command6, &form.Command7, &form.Command8}) b->enabled = true;
}

void ControlCentre::SelectOption(CcOption option) {
    // Leaving the addition of a tournament abandons it.
    if (option != CcOption::AddTournament) addTournament.Abandon();
    form.option = option;
    const std::string ratingYear = std::to_string(state_.Setup.RatingYear);
    switch (option) {
        case CcOption::FileOverview:
            ResetControlCentre();
            form.Command1.visible = true;
            form.Text1 = {ratingYear, true};
            form.Label1.visible = true;
            form.focus = CcFocus::Text1;
            form.List1.width = 2000;
            form.List1.height = 3000;
            Enter();
            break;
        case CcOption::ResultOverview:
            ResetControlCentre();
            form.Command1.visible = true;
            form.List1.width = 1700;
            form.List1.height = 2500;
            form.List1.Clear();
            for (int m = 1; m <= 12; ++m) form.List1.Add(MonthName(m));
            form.List1.visible = true;
            form.Text1 = {ratingYear, true};
            form.Label1.visible = true;
            form.focus = CcFocus::Text1;
            form.label7Font = "Courier New";
            form.label7Height = 300;
            form.Label7 = {"   DblClick month", true};
            break;
        case CcOption::AddTournament: addTournament.Select(); break;
        case CcOption::RemoveTournament: removeTournament.Select(); break;
        case CcOption::AddResultsKeyboard:
            if (state_.Players.PlayerCount == 0) {
                state_.dialogs.Beep();
                state_.dialogs.Message("No players in database");
                return;
            }
            PrepareKeyboardMode();
            break;
        case CcOption::AddResultsFromFile: addResultsFromFile.Select(); break;
        case CcOption::CountDuels:
            ResetControlCentre();
            form.label7Height = 300;
            form.label7Font = "Courier New";
            Enter();
            break;
    }
}

void ControlCentre::Enter() {
    switch (form.option) {
        case CcOption::FileOverview: FileOverview(); break;
        case CcOption::ResultOverview: ShowMonthResults(); break;
        case CcOption::AddResultsKeyboard: SaveKeyboardResult(); break;
        case CcOption::CountDuels: CountDuels(); break;
        case CcOption::RemoveTournament: removeTournament.Enter(); break;
        case CcOption::AddResultsFromFile: addResultsFromFile.Enter(); break;
        // Adding a tournament starts from a double-click on its file.
        case CcOption::AddTournament: break;
    }
}

void ControlCentre::PressDefault() {
    if (form.defaultButton == 1 && form.Command1.visible && form.Command1.enabled) Enter();
    if (form.defaultButton == 3 && form.Command3.visible && form.Command3.enabled) Command3Click();
}

void ControlCentre::List3DoubleClick(int row) {
    if (form.option == CcOption::AddTournament) addTournament.List3DoubleClick(row);
}

void ControlCentre::List2Click(int row) {
    if (form.option == CcOption::AddTournament) addTournament.List2Click(row);
}

void ControlCentre::List2RightClick() {
    if (form.option == CcOption::AddTournament) addTournament.List2RightClick();
}

void ControlCentre::Command3Click() {
    if (form.option == CcOption::AddTournament) addTournament.AddPlayers();
    if (form.option == CcOption::AddResultsFromFile) addResultsFromFile.CorrectImportLine();
}

void ControlCentre::Command4Click() {
    if (form.option == CcOption::AddResultsFromFile) addResultsFromFile.SaveFile();
}

void ControlCentre::Command9Click() {
    if (form.option == CcOption::AddResultsFromFile) addResultsFromFile.DeleteTransaction();
}

void ControlCentre::Exit() { CloseListShow(); }

void ControlCentre::CloseListShow() {
    form.ListShow.open = false;
    form.ListShow.visible = false;
    form.ListShow.lines.clear();
    form.ListShow.selected = -1;
}

// ---------------------------------------------------------------- options

void ControlCentre::FileOverview() {
    BusyPointer busy(state_.dialogs);
    const int year = state_.Setup.RatingYear;
    form.Text1 = {std::to_string(year), true};
    form.List1.visible = true;
    form.List1.Clear();
    const FileOverviewResult overview = MakeFileOverview(state_.dir, year);
    for (const auto& line : overview.lines) form.List1.Add(line);
    busy.Done();
    if (!overview.registerProblem.ok) {
        if (state_.dir.Exists(RegisterFileName(year))) {
            state_.dialogs.Beep();
            state_.dialogs.Message("The tournament register could not be read:\r" + overview.registerProblem.error +
                                       "\r\rIt is left as it is; its tournaments are not listed.",
                                   Buttons::Ok, Icon::Exclamation, "File error");
        } else {
            ReportWrite(state_, overview.registerProblem);
        }
    }
}

void ControlCentre::ShowMonthResults() {
    // Only a selected month name counts: the player-list buttons may have
    // put other lines into the list meanwhile.
    const int month = form.List1.selected + 1;
    if (month < 1 || month > 12 || month > form.List1.Count() || form.List1.lines[month - 1] != MonthName(month))
        return;
    const std::string& year = form.Text1.text;
    CcListShow& show = form.ListShow;
    show.lines.clear();
    show.selected = -1;
    show.caption = std::string("Overview for ") + MonthName(month) + " " + year;
    show.open = true;
    show.visible = true;
    show.placeDue = true;
    show.header = " Day  Winner   Loser Draw";
    BusyPointer busy(state_.dialogs);
    const MonthResults results = CollectMonthResults(state_.dir, year, month);
    if (results.registerMissing) {
        state_.dialogs.Beep();
        state_.dialogs.Message("Tournament file(s) not found\rPlease check File Overview");
    }
    if (results.tooMany) {
        state_.dialogs.Beep();
        state_.dialogs.Message("Sorry, too many resultsThe listing stops now", Buttons::Ok, Icon::Information,
                               "Big file");
    }
    show.lines = results.lines;
    if (!show.lines.empty()) {
        show.selected = 0;
        form.label7Height = 1455;
        return;
    }
    show.visible = false;
    busy.Done();
    state_.dialogs.Message("No results to show");
    form.List1.selected = -1;
}

void ControlCentre::CountDuels() {
    form.option7Red = true;
    BusyPointer busy(state_.dialogs);
    if (Repaint) Repaint();
    // Counted up to the current calendar month, whatever the rating year.
    const int lastMonth = state_.clock.Today().month;
    const long count = CountValidatedDuels(state_.dir, state_.Setup.RatingYear, lastMonth);
    state_.Setup.DuelCount = count;
    const IoResult saved = SaveSetupFile(state_);
    busy.Done();
    ReportWrite(state_, saved);
    form.Label7 = {std::string(" ").append(std::to_string(count)).append(" validated duels"), true};
    form.option7Red = false;
}

// ---------------------------------------------------------- keyboard entry

void ControlCentre::PrepareKeyboardMode() {
    ResetControlCentre();
    form.List1.width = 5340;
    form.List1.height = 4545;
    BusyPointer busy(state_.dialogs);
    form.Command1.visible = true;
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
    form.Label9.visible = false;
    form.Pic1 = false;
    for (CcBox* b : {&form.Text1, &form.Text2, &form.Text3, &form.Text4, &form.Text5, &form.Text6}) b->visible = true;
    const Date today = state_.clock.Today();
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
    if (form.List1.Count() > 0) form.List1.selected = 0;
    form.List1.visible = true;
    busy.Done();
    form.focus = CcFocus::Text4;
}

CcBox& ControlCentre::Box(int box) {
    switch (box) {
        case 1: return form.Text1;
        case 2: return form.Text2;
        case 3: return form.Text3;
        case 4: return form.Text4;
        case 5: return form.Text5;
        default: return form.Text6;
    }
}

void ControlCentre::SetBox(int box, std::string text) {
    Box(box).text = std::move(text);
    if (box == 4 || box == 5) NameBoxChanged(box);
    if (box == 6) DrawBoxChanged();
}

void ControlCentre::BoxChanged(int box, const std::string& text) {
    if (box >= 1 && box <= 6) SetBox(box, text);
}

void ControlCentre::BoxClick(int box) {
    if (form.option == CcOption::AddResultsFromFile && box == 6) return addResultsFromFile.ResultBoxClick();
    if (!InKeyboardMode()) return;
    if (box >= 1 && box <= 5) SetBox(box, "");
    if (box == 6) SetBox(6, form.Text6.text == "X" ? "" : "X");
}

// The name label beside a player box follows the Sys Id typed in it; in
// keyboard mode the save symbol shows while both boxes are filled.
void ControlCentre::NameBoxChanged(int box) {
    const CcBox& own = box == 4 ? form.Text4 : form.Text5;
    const CcBox& other = box == 4 ? form.Text5 : form.Text4;
    CcLabel& name = box == 4 ? form.Label10 : form.Label11;
    const bool keyboard = InKeyboardMode();
    if (!own.text.empty() && IsNumeric(own.text)) {
        long id = 0;
        const bool known = WholeNumber(own.text, id) && id >= 1 && id <= state_.Players.PlayerCount;
        name.caption = known ? state_.Players[static_cast<int>(id)].Name : "";
        if (keyboard && !other.text.empty()) {
            form.Pic1 = true;
            form.Label9.visible = true;
        }
    } else {
        name.caption.clear();
        if (keyboard) {
            form.Pic1 = false;
            form.Label9.visible = false;
        }
    }
}

// "Winner" and "Loser" make no sense for a draw.
void ControlCentre::DrawBoxChanged() {
    if (!InKeyboardMode()) return;
    const bool draw = form.Text6.text == "X";
    form.Label4.visible = !draw;
    form.Label5.visible = !draw;
}

std::optional<CcFocus> ControlCentre::CheckSysId(int box, const char* missingMessage, CcFocus focus) {
    const std::string typed = Box(box).text;
    long id = 0;
    if (!WholeNumber(typed, id) || id < 1 || id > state_.Players.PlayerCount) {
        state_.dialogs.Message(missingMessage);
        return focus;
    }
    if (state_.Players[static_cast<int>(id)].PlayerStatus != StatusActive) {
        state_.dialogs.Beep();
        const Answer a = state_.dialogs.Message("Player " + typed + " is deleted\rIs the result valid?",
                                                Buttons::OkCancel, Icon::Question);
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

std::optional<CcFocus> ControlCentre::CheckMembership(int box, const char* missingMessage, CcFocus focus) {
    const std::string typed = Trim(Box(box).text);
    int found = 0;
    // 999999 stands for "no membership number" and names nobody.
    if (ToNumber(typed) != NonMatchingId)
        for (int p = 1; p <= state_.Players.PlayerCount && !found; ++p)
            if (Trim(state_.Players[p].MembershipText()) == typed) found = p;
    if (!found) {
        state_.dialogs.Message(missingMessage);
        return focus;
    }
    SetBox(box, std::to_string(found));
    return std::nullopt;
}

void ControlCentre::SaveKeyboardResult() {
    auto stop = [this](CcFocus f) { form.focus = f; };
    long year = 0, month = 0, day = 0;
    if (!WholeNumber(form.Text1.text, year)) return stop(CcFocus::Text1);
    if (!WholeNumber(form.Text2.text, month)) return stop(CcFocus::Text2);
    if (!WholeNumber(form.Text3.text, day)) return stop(CcFocus::Text3);
    const Date today = state_.clock.Today();
    if (year < state_.Setup.RatingYear - 1 || year > today.year || year < 1996) return stop(CcFocus::Text1);
    if (month < 1 || month > 12) return stop(CcFocus::Text2);
    // The day is not held against the length of the month.
    if (day < 1 || day > 31) return stop(CcFocus::Text3);
    const std::string date = Digits(year, 4) + Digits(month, 2) + Digits(day, 2);
    if (date > Digits(today.year, 4) + Digits(today.month, 2) + Digits(today.day, 2)) {
        state_.dialogs.Beep();
        state_.dialogs.Message("Are you a fortune teller?");
        return;
    }
    if (form.Text4.text.empty()) return stop(CcFocus::Text4);
    if (form.Text5.text.empty()) return stop(CcFocus::Text5);
    if (form.Text4.text == form.Text5.text) return stop(CcFocus::Text5);
    if (!IsNumeric(form.Text4.text)) return stop(CcFocus::Text4);

    // Below 10000 the winner is a Sys Id, from there on a membership number.
    std::optional<CcFocus> refused =
        ToNumber(form.Text4.text) < 10000
            ? CheckSysId(4, "Winner number does not exist", CcFocus::Text4)
            : CheckMembership(4, "Winner Number does not exist", CcFocus::Text4);
    if (refused) return stop(*refused);
    // Let the winner box show the Sys Id found before the loser is judged.
    if (Repaint) Repaint();

    if (form.Text5.text.empty() || !IsNumeric(form.Text5.text)) return stop(CcFocus::Text5);
    // The loser is a Sys Id below 100000.
    refused = ToNumber(form.Text5.text) < 100000
                  ? CheckSysId(5, "Loser number does not exist", CcFocus::Text5)
                  : CheckMembership(5, "Loser Number does not exist", CcFocus::Text5);
    if (refused) return stop(*refused);

    // A Sys Id in one box and the same player's membership number in the
    // other meet only here.
    if (form.Text4.text == form.Text5.text) {
        state_.dialogs.Message("Winner and loser are the same player");
        return stop(CcFocus::Text5);
    }

    const ResultRecord record =
        ResultRecord::Keyboard(date, form.Text4.text, form.Text5.text, form.Text6.text == DrawMarkDraw);
    const IoResult appended = AppendResultRecord(state_.dir, static_cast<int>(year), static_cast<int>(month), record);
    if (!ReportWrite(state_, appended)) {
        // The boxes keep the result so that it can be saved again.
        return stop(CcFocus::Text4);
    }
    form.Pic1 = false;
    form.Label9.visible = false;
    SetBox(4, "");
    SetBox(5, "");
    SetBox(6, "");
    stop(CcFocus::Text4);
}

// ------------------------------------------------------------ player lists

void ControlCentre::FillPlayerList(int listMode) {
    form.List1.Clear();
    for (auto& line : PlayerListLines(state_, listMode))
        form.List1.Add(std::move(line.text), line.sysId);
    ListMode = listMode;
}

void ControlCentre::ShowPlayerList(int listMode) {
    if (listMode != ListBySysId && state_.Players.PlayerCount == 0) {
        state_.dialogs.Message("No players enrolled yet");
        return;
    }
    form.List1.visible = false;
    form.List1.width = 5415;
    form.List1.height = 4545;
    form.List1.Clear();
    form.Label7.visible = false;
    form.Label8.visible = false;
    FillPlayerList(listMode);
    form.List1.visible = true;
    form.Label8 = {PlayerListHeader(listMode), true};
    if (listMode != ListBySysId && form.List1.Count() > 0) form.List1.selected = 0;
    if (listMode == ListByRanking) form.focus = CcFocus::List1;
}

void ControlCentre::SelectList1(int row) {
    if (form.option == CcOption::AddResultsFromFile) return addResultsFromFile.SelectLine(row);
    form.List1.selected = row >= 0 && row < form.List1.Count() ? row : -1;
}

void ControlCentre::List1DoubleClick() {
    form.Label7.caption.clear();
    Enter();
}

// Carries the selected player into the winner box, or into the loser box
// when the winner is there; a third player starts a new pair.
void ControlCentre::List1RightClick() {
    if (!InKeyboardMode()) return;
    const int row = form.List1.selected;
    if (row < 0 || row >= form.List1.Count() || form.List1.itemData[row] <= 0) return;
    const std::string id = std::to_string(form.List1.itemData[row]);
    if (form.Text4.text.empty()) {
        SetBox(4, id);
    } else if (!form.Text5.text.empty()) {
        SetBox(4, "");
        SetBox(5, "");
        form.Label10.caption.clear();
        form.Label11.caption.clear();
        SetBox(4, id);
    } else {
        SetBox(5, id);
    }
    form.focus = CcFocus::List1;
    SetBox(4, TrimLeft(form.Text4.text));
    SetBox(5, TrimLeft(form.Text5.text));
}

void ControlCentre::Pic1DoubleClick() { Enter(); }

void ControlCentre::BackgroundClick() { form.Label7.visible = false; }

void ControlCentre::ListShowClick(int row) {
    CcListShow& show = form.ListShow;
    if (row < 0 || row >= static_cast<int>(show.lines.size())) return;
    show.selected = row;
    if (form.option != CcOption::ResultOverview) return;
    const std::string names = NameResultPlayers(state_.Players, show.lines[static_cast<size_t>(row)],
                                                static_cast<int>(show.lines.size()));
    form.Label7 = {std::string("\r").append(names), true};
}

void ControlCentre::ListShowClosed() { CloseListShow(); }

}  // namespace dorkat
