#pragma once
#include "controlcentre/ControlCentreOption.h"

namespace dorkat {

// Option4, "Remove Tournament": a tournament result file is taken out of
// the register; the file itself stays.
class RemoveTournamentOption : public ControlCentreOption {
public:
    using ControlCentreOption::ControlCentreOption;
    // Prepares the window and lists the register.
    void Option_Click() override;
    // Lists the register of the year box, or removes the selected line.
    void Command1_Click() override;

private:
    void ListRegister();
    void RemoveSelected();

    int listedYear_ = 0;  // the register that List1 shows
};

}  // namespace dorkat
