/*
 * Turns a player's Sys Id or membership number into the printed pages of a rating statement: a
 * batch session loads the data, the player is looked up, the statement is built and laid out, and
 * a failure on the way ends in nullopt.
 */
#include "extras/BatchStatement.h"

#include <ostream>

#include "ratings/RatingStatement.h"
#include "store/BatchSession.h"
#include "utilities/Transactions.h"

namespace dorkat {

std::optional<BatchPages> BuildStatementBatchPages(const std::string& dir, const std::string& id, Clock& clock,
                                                   std::ostream& err) {
    BatchSession session(dir, clock, err, "statement");
    if (!session.Load(StatsNeed::None)) return std::nullopt;
    AppState& s = session.State();
    AdjustmentPlayer player;
    if (FindAdjustmentPlayer(s.Players, id, player) != PlayerLookup::Found) {
        err << "statement: no player has the Sys Id or membership number " << id << "\n";
        return std::nullopt;
    }
    // The id may be a membership number, so the Sys Id comes from the player found.
    const RatingStatement st = BuildRatingStatement(s, player.SysId, StatementToMonth(s));
    if (!st.ReadError.empty()) {
        err << "statement: " << st.ReadError << "\n";
        return std::nullopt;
    }
    // Files left out give a warning, and the pages are still made.
    for (const auto& name : st.LeftOut)
        err << "statement: the tournament file " << name << " has not been validated and was left out\n";
    BatchPages out;
    out.orientation = Orientation::Landscape;
    out.pages = StatementPages(s, st);
    return out;
}

}  // namespace dorkat
