/*
 * Holds the calculation window's state in form_ and carries out its buttons. Command1_Click checks
 * the months, runs CalculateRatings with this object as its progress receiver, and then fills the
 * ranking list through Command3_Click. During the run the progress callbacks update form_ and call
 * Notify, so the widgets can follow.
 */
#include "ratings/CalcWindow.h"

#include "ratings/CalcWindowRules.h"
#include "ratings/RankingCache.h"

namespace dorkat {

CalcWindow::CalcWindow(AppState& s) : s_(s) {}

void CalcWindow::Form_Load() {
    StartMonths();
    form_.Label5Visible = false;
    form_.WidthTwips = LoadWidth;
}

void CalcWindow::StartMonths() {
    form_.Text1 = std::to_string(s_.Setup.RatingYear);
    form_.Text2 = "01";
    form_.Text3 = CalcToMonthText(s_.clock.Today(), s_.Setup.RatingYear);
}

void CalcWindow::Form_Activate() {
    // The rating year may have changed in another window meanwhile (a year
    // rolled back, a New Year conversion): the months start over for it.
    if (form_.Text1 != std::to_string(s_.Setup.RatingYear)) StartMonths();
    form_.focus = CalcForm::Focus::Text2;
    form_.Label5Visible = CalcShowsLabel5(s_.clock.Today());
}

// Whatever was typed is dropped and the rating year put back; the year of a run comes from Setup,
// not from this box.
void CalcWindow::Text1_Change(const std::string&) { form_.Text1 = std::to_string(s_.Setup.RatingYear); }

void CalcWindow::Text2_Change(const std::string& text) { form_.Text2 = CalcFromMonthRule(text, s_.clock.Today()); }

void CalcWindow::Text1_Click() { form_.focus = CalcForm::Focus::Text2; }

void CalcWindow::Check1_Click() {
    const Date today = s_.clock.Today();
    Text2_Change("1");
    form_.Text3 = TwoDigits(today.month);
}

void CalcWindow::Command1_Click() {
    // The run lets window events through, so a second click can arrive here before the first has
    // returned; it must not start another run on the same stores.
    if (form_.Running) return;
    s_.RankingCache.Clear();
    // A start month of "13" comes back as "1", which Text2_Change may turn into "01". The run
    // takes its months from check, not from the boxes.
    const CalcMonthsCheck check = CheckCalcMonths(form_.Text2, form_.Text3);
    // A replaced start month is a change of Text2 like any other.
    if (check.text2 != form_.Text2) Text2_Change(check.text2);
    form_.Text3 = check.text3;
    if (check.stop == CalcMonthsCheck::Focus::Text2) {
        form_.focus = CalcForm::Focus::Text2;
        return;
    }
    if (check.stop == CalcMonthsCheck::Focus::Text3) {
        form_.focus = CalcForm::Focus::Text3;
        return;
    }
    s_.dialogs.Busy(true);
    form_.Running = true;
    Notify();
    CalculateRatings(s_, check.fromMonth, check.toMonth, this);
    // Has to be cleared before Command3_Click, which returns at once while a run is in progress.
    form_.Running = false;
    Command3_Click();
    s_.dialogs.Busy(false);
}

void CalcWindow::Command3_Click() {
    if (form_.Running) return;
    s_.dialogs.Busy(true);
    if (s_.Players.PlayerCount == 0) {
        s_.dialogs.Busy(false);
        s_.dialogs.Message("No players enrolled yet");
        return;
    }
    form_.Label7Visible = false;
    form_.List1.clear();
    form_.List1Visible = false;
    form_.List1 = CalcRankingList(s_);
    form_.WidthTwips = RankingWidth;
    form_.List1Selected = form_.List1.empty() ? -1 : 0;
    // The selected index is usually 0 again after a refill, so the count is what tells one fill
    // from the next.
    ++form_.List1Fills;
    form_.List1Visible = true;
    form_.Label7 = CalcRankingHeader();
    form_.Label7Visible = true;
    s_.dialogs.Busy(false);
}

void CalcWindow::Command4_Click() { form_.WidthTwips = HistoryWidth; }

// Label5 is hidden here and not restored by RunEnded; the next Form_Activate decides about it
// again.
void CalcWindow::RunStarted() {
    form_.Frame1Red = true;
    form_.Label6 = InitializingText;
    form_.Label6Visible = true;
    form_.Label5Visible = false;
    Notify();
}

void CalcWindow::MonthStarted(const std::string& label6) {
    form_.Label6 = label6;
    Notify();
}

void CalcWindow::RunEnded() {
    form_.Label6Visible = false;
    form_.Frame1Red = false;
    Notify();
}

void CalcWindow::WritingBack(bool on) { s_.dialogs.Busy(on); }

void CalcWindow::Notify() {
    // Changed may be unset, and calling an empty std::function throws.
    if (Changed) Changed();
}

}  // namespace dorkat
