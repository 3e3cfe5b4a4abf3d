#pragma once
#include "controlcentre/ControlCentreOption.h"

namespace dorkat {

// Option6, "Add Results from File": the import's list header.
class AddResultsFromFileOption : public ControlCentreOption {
public:
    using ControlCentreOption::ControlCentreOption;
    void Option_Click() override;

};

}  // namespace dorkat
