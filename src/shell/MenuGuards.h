#pragma once
#include "store/AppState.h"

namespace dorkat {

enum class MenuEntry {
    Setup,
    Players,
    ControlCentre,
    Utilities,
    SwissTournament,
    CalculateRatings,
    RatingQuery,
    SmallTournament,
    RankingList,
    MasterList,
    RatingHistory,
    PrintList,
    PrintHistory,
    RestorePoints,
};

// The guard of a main-menu entry: shows its message (and beep) when it
// refuses, and says whether the entry may go on.
bool MayOpen(AppState& s, MenuEntry entry);

}  // namespace dorkat
