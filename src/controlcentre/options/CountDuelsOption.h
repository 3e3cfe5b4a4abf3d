#pragma once
#include "controlcentre/ControlCentreOption.h"

namespace dorkat {

// Option7, "Count Duels in Base": counts the validated duels of the year
// and keeps the count in the setup file.
class CountDuelsOption : public ControlCentreOption {
public:
    using ControlCentreOption::ControlCentreOption;
    void Option_Click() override;
    void Command1_Click() override;
};

}  // namespace dorkat
