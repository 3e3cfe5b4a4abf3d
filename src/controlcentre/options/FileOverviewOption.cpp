/*
 * Fills List1 with the lines that MakeFileOverview builds for the rating year of the setup, at
 * once when the option is chosen and again when Command1 is pressed. The list is shown first; a
 * problem with the tournament register is reported after it.
 */
#include "controlcentre/options/FileOverviewOption.h"

#include "controlcentre/ResultOverview.h"
#include "results/ResultFileNames.h"

namespace dorkat {

void FileOverviewOption::Option_Click() {
    ControlCentreForm& form = Form();
    ResetControlCentre();
    form.Command1.visible = true;
    form.Text1 = {std::to_string(State().Setup.RatingYear), true};
    form.Label1.visible = true;
    form.focus = CcFocus::Text1;
    form.List1.width = 2000;
    form.List1.height = 3000;
    Command1_Click();
}

void FileOverviewOption::Command1_Click() {
    AppState& s = State();
    ControlCentreForm& form = Form();
    BusyPointer busy(s.dialogs);
    const int year = s.Setup.RatingYear;
    // The year box is set back to the setup's year, which is the one listed.
    form.Text1 = {std::to_string(year), true};
    form.List1.visible = true;
    form.List1.Clear();
    const FileOverviewResult overview = MakeFileOverview(s.dir, year);
    for (const auto& line : overview.lines) form.List1.Add(line);
    busy.Done();
    if (!overview.registerProblem.ok) {
        // A register that exists but gave an error gets its own message; one that is not there
        // goes through ReportWrite.
        if (s.dir.Exists(RegisterFileName(year))) {
            s.dialogs.Beep();
            s.dialogs.Message("The tournament register could not be read:\r" + overview.registerProblem.error +
                                  "\r\rIt is left as it is; its tournaments are not listed.",
                              Buttons::Ok, Icon::Exclamation, "File error");
        } else {
            ReportWrite(s, overview.registerProblem);
        }
    }
}

}  // namespace dorkat
