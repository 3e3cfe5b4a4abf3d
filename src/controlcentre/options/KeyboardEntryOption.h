#pragma once
#include <optional>

#include "controlcentre/ControlCentreOption.h"

namespace dorkat {

// Option5, "Add Results Keyboard": results typed in one by one and
// appended to their month file.
class KeyboardEntryOption : public ControlCentreOption {
public:
    using ControlCentreOption::ControlCentreOption;
    void Option_Click() override;
    // Saves the typed result.
    void Command1_Click() override;
    void Text_Click(int box) override;
    void Text_Changed(int box) override;
    // Carries the selected player into the winner or loser box.
    void List1_RightClick() override;

private:
    // Checks of a winner or loser box; nullopt to go on, otherwise the
    // focus with which the attempt stops.
    std::optional<CcFocus> CheckSysId(int box, const char* missingMessage, CcFocus focus);
    std::optional<CcFocus> CheckMembership(int box, const char* missingMessage, CcFocus focus);
};

}  // namespace dorkat
