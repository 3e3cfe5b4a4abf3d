#include "controlcentre/options/ResultOverviewOption.h"

#include "controlcentre/ResultOverview.h"
#include "results/ResultFileNames.h"

namespace dorkat {

void ResultOverviewOption::Option_Click() {
    ControlCentreForm& form = Form();
    ResetControlCentre();
    form.Command1.visible = true;
    form.List1.width = 1700;
    form.List1.height = 2500;
    form.List1.Clear();
    for (int m = 1; m <= 12; ++m) form.List1.Add(MonthName(m));
    form.List1.visible = true;
    form.Text1 = {std::to_string(State().Setup.RatingYear), true};
    form.Label1.visible = true;
    form.focus = CcFocus::Text1;
    form.label7Font = "Courier New";
    form.label7Height = 300;
    form.Label7 = {"   DblClick month", true};
}

void ResultOverviewOption::Command1_Click() {
    AppState& s = State();
    ControlCentreForm& form = Form();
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
    // The list window stands emptied under its new caption while the month
    // is read and behind any message about it.
    Repaint();
    BusyPointer busy(s.dialogs);
    const MonthResults results = CollectMonthResults(s.dir, year, month);
    if (results.registerMissing) {
        s.dialogs.Beep();
        s.dialogs.Message("Tournament file(s) not found\rPlease check File Overview");
    }
    if (results.tooMany) {
        s.dialogs.Beep();
        s.dialogs.Message("Sorry, too many resultsThe listing stops now", Buttons::Ok, Icon::Information, "Big file");
    }
    if (results.failed) {
        // An incomplete list is not shown as if it held the month.
        show.visible = false;
        Repaint();
        busy.Done();
        s.dialogs.Beep();
        s.dialogs.Message("Error writing list");
        return;
    }
    show.lines = results.lines;
    if (!show.lines.empty()) {
        show.selected = 0;
        form.label7Height = 1455;
        return;
    }
    show.visible = false;
    Repaint();
    busy.Done();
    s.dialogs.Message("No results to show");
    form.List1.selected = -1;
}

void ResultOverviewOption::ListShow_Click(int row) {
    ControlCentreForm& form = Form();
    const CcListShow& show = form.ListShow;
    const std::string names =
        NameResultPlayers(State().Players, show.lines[static_cast<size_t>(row)], static_cast<int>(show.lines.size()));
    form.Label7 = {std::string("\r").append(names), true};
}

}  // namespace dorkat
