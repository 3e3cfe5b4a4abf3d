#include "controlcentre/options/AddTournamentOption.h"

#include "controlcentre/TournamentFilesToAdd.h"

namespace dorkat {

void AddTournamentOption::Option_Click() {
    AppState& s = State();
    ControlCentreForm& form = Form();
    ResetControlCentre();
    form.Command1.visible = true;
    const TournamentFilesToAdd files = ListTournamentFilesToAdd(s.dir, s.Setup.RatingYear);
    if (files.noFiles) {
        s.dialogs.Message("No ZEP/KVL tournament files in the directory");
        return;
    }
    form.List3.visible = true;
    form.List3.Clear();
    for (const auto& e : files.entries) form.List3.Add(e);
    if (form.List3.Count() == 0) {
        form.List3.visible = false;
        s.dialogs.Message("No new tournaments to add");
        return;
    }
    form.Text1 = {std::to_string(s.Setup.RatingYear), true};
    form.Label1 = {"Year", true};
    form.label7Height = 300;
    form.Label7 = {" DblClick the tournament to add", true};
}

}  // namespace dorkat
