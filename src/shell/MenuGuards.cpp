/*
 * Decides from the player count and the DataLoaded flag whether a menu entry may go on. Too few
 * players mostly leads to a message through Refuse, while missing data is refused silently. The
 * count is tested first where both matter, so its message appears even when nothing is loaded.
 */
#include "shell/MenuGuards.h"

namespace dorkat {

namespace {
// The result is false in every case, so that a guard can tell the user and refuse in one return
// statement.
bool Refuse(AppState& s, const char* text, bool beep) {
    if (beep) s.dialogs.Beep();
    s.dialogs.Message(text);
    return false;
}
}  // namespace

bool MayOpen(AppState& s, MenuEntry entry) {
    const int count = s.Players.PlayerCount;
    const bool loaded = s.DataLoaded == 1;
    switch (entry) {
        case MenuEntry::Setup:
        case MenuEntry::Players:
        case MenuEntry::RestorePoints:
            return loaded;
        case MenuEntry::ControlCentre:
        case MenuEntry::Utilities:
        case MenuEntry::SwissTournament:
            if (count <= 0) return Refuse(s, "No players in database", true);
            return loaded;
        case MenuEntry::CalculateRatings:
            if (count < 2) return Refuse(s, "Less than 2 players in database", true);
            return loaded;
        case MenuEntry::RatingQuery:
            // Unlike CalculateRatings, this entry does not depend on the loaded flag.
            if (count < 2) return Refuse(s, "Less than 2 players in database", true);
            return true;
        case MenuEntry::SmallTournament:
            if (count < 2) return Refuse(s, "Less than 2 players in the database", true);
            return true;
        case MenuEntry::RankingList:
            if (count == 0) return Refuse(s, "No players in database", true);
            return true;
        case MenuEntry::MasterList:
        case MenuEntry::RatingHistory:
            if (count == 0) return Refuse(s, "No players in database", false);
            return true;
        case MenuEntry::PrintList:
            return loaded && count > 0;
        case MenuEntry::PrintHistory:
            // With no players the Print entries do nothing at all.
            return count > 0;
    }
    // Reached only by a value outside the enumeration, as each entry returns above.
    return false;
}

}  // namespace dorkat
