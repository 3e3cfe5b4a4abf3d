#include "controlcentre/options/RemoveTournamentOption.h"

namespace dorkat {

void RemoveTournamentOption::Option_Click() {
    ControlCentreForm& form = Form();
    ResetControlCentre();
    form.Command1.visible = true;
    form.defaultButton = 1;
    form.List1.width = 2000;
    form.List1.height = 2500;
    form.List1.Clear();
    form.Text1 = {std::to_string(State().Setup.RatingYear), true};
    form.Label1.visible = true;
    form.focus = CcFocus::Text1;
    Command1_Click();
}

}  // namespace dorkat
