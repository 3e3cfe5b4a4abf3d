#pragma once
#include "controlcentre/ControlCentreOption.h"

namespace dorkat {

// Option3, "Add Tournament": the tournament files not yet in the register.
// Adding one starts from a double-click on its file.
class AddTournamentOption : public ControlCentreOption {
public:
    using ControlCentreOption::ControlCentreOption;
    void Option_Click() override;

};

}  // namespace dorkat
