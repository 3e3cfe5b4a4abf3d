#include "controlcentre/options/AddResultsFromFileOption.h"

namespace dorkat {

void AddResultsFromFileOption::Option_Click() {
    ResetControlCentre();
    Form().Command1.visible = true;
    Command1_Click();
    Form().Label8.caption = "  Date      Player1  Player2 Res";
}

}  // namespace dorkat
