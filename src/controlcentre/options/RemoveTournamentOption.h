#pragma once
#include "controlcentre/ControlCentreOption.h"

namespace dorkat {

// Option4, "Remove Tournament": the year to remove a tournament from.
class RemoveTournamentOption : public ControlCentreOption {
public:
    using ControlCentreOption::ControlCentreOption;
    void Option_Click() override;

};

}  // namespace dorkat
