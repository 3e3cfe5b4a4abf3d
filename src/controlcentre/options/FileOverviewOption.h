#pragma once
#include "controlcentre/ControlCentreOption.h"

namespace dorkat {

// Option1, "File Overview": the tournament files and month files of the year.
class FileOverviewOption : public ControlCentreOption {
public:
    using ControlCentreOption::ControlCentreOption;
    void Option_Click() override;
    void Command1_Click() override;
};

}  // namespace dorkat
