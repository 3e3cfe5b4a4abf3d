#pragma once
#include <array>
#include <string>

#include "store/AppState.h"

namespace dorkat {

// The nine boxes of the setup window as text, Text[1] .. Text[9] (Windows-1252).
struct SetupForm {
    std::array<std::string, 10> Text;
    // False when the window could not convert the list name to Windows-1252.
    bool Text1Convertible = true;
};

// The boxes filled from the record.
SetupForm FillSetupForm(const SetupRecord& r);

struct SetupSaveOutcome {
    int focus = 0;            // box to focus (1 .. 9), 0 for none
    bool saved = false;       // every value accepted and the file written
    bool rolledBack = false;  // the player table was replaced by last year's
};

// Save: checks the boxes in their fixed order; each accepted value replaces
// the one in memory at once, and the first refusal stops. Boxes whose value
// is put back are changed in `form`.
SetupSaveOutcome SaveSetup(AppState& s, SetupForm& form);

enum class RollBack { Done, Declined, Refused };

// Back to the previous rating year: "player" + year + ".kvl" becomes the
// player file and the player table is loaded from it, so that the table of
// the newer year is never written over it.
RollBack RollBackRatingYear(AppState& s, int year);

}  // namespace dorkat
