#pragma once
#include "controlcentre/ControlCentreOption.h"

namespace dorkat {

// Option2, "Result Overview": the results of a month in the list window;
// a line chosen there names its players.
class ResultOverviewOption : public ControlCentreOption {
public:
    using ControlCentreOption::ControlCentreOption;
    void Option_Click() override;
    // Lists the results of the month selected in List1.
    void Command1_Click() override;
    void ListShow_Click(int row) override;
};

}  // namespace dorkat
