#pragma once

namespace dorkat {

class ControlCentre;

// The Control Centre's option "Remo&ve Tournament": a tournament result
// file is taken out of the register; the file itself stays.
class RemoveTournament {
public:
    explicit RemoveTournament(ControlCentre& cc) : cc_(cc) {}

    // The option button: prepares the window and lists the register.
    void Select();
    // Enter: lists the register of the year box, or removes the selected line.
    void Enter();

private:
    void ListRegister();
    void RemoveSelected();

    ControlCentre& cc_;
    int listedYear_ = 0;  // the register that List1 shows
};

}  // namespace dorkat
