#pragma once
#include <string>
#include <vector>

#include "platform/DataDir.h"

namespace dorkat {

struct TournamentFilesToAdd {
    // No file of the directory matches "rzep*.*;rkvl*".
    bool noFiles = false;
    // The files not yet in the rating year's register, in sorted overview
    // form (RZEP-1234.DAT, RKVL-LT960315).
    std::vector<std::string> entries;
};

// The tournament result files of the directory that may be added to the
// register of the rating year.
TournamentFilesToAdd ListTournamentFilesToAdd(const DataDir& dir, int ratingYear);

}  // namespace dorkat
