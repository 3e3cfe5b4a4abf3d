/*
 * Counts the validated duels of the setup's rating year as soon as the option is chosen, keeps the
 * number in the setup record and file, and shows it in Label7.
 */
#include "controlcentre/options/CountDuelsOption.h"

#include "controlcentre/ResultOverview.h"

namespace dorkat {

void CountDuelsOption::Option_Click() {
    ResetControlCentre();
    Form().label7Height = 300;
    Form().label7Font = "Courier New";
    Command1_Click();
}

void CountDuelsOption::Command1_Click() {
    AppState& s = State();
    ControlCentreForm& form = Form();
    form.option7Red = true;
    BusyPointer busy(s.dialogs);
    Repaint();
    // Counted up to the current calendar month, whatever the rating year.
    const int lastMonth = s.clock.Today().month;
    const long count = CountValidatedDuels(s.dir, s.Setup.RatingYear, lastMonth);
    s.Setup.DuelCount = count;
    const IoResult saved = SaveSetupFile(s);
    busy.Done();
    // Whatever the save gave, the count is still shown and the red mark taken off.
    ReportWrite(s, saved);
    form.Label7 = {std::string(" ").append(std::to_string(count)).append(" validated duels"), true};
    form.option7Red = false;
}

}  // namespace dorkat
