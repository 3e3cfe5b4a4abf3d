#pragma once
#include <optional>
#include <string>
#include <vector>

#include "lists/ListViewContent.h"
#include "print/PrintPages.h"
#include "store/AppState.h"

namespace dorkat {

// The old-ranking file: the day it was written and the Sys Ids of the
// ranking printed then, position 1 first.
struct OldRanking {
    Date written;
    std::vector<int> sysIds;
    // The first position (from 1) that holds this Sys Id; 0 when none does.
    int PositionOf(int sysId) const;
};

// nullopt when the file is missing or its date cannot be read.
std::optional<OldRanking> ReadOldRanking(const DataDir& dir);
std::string FormatOldRanking(const Date& written, const std::vector<int>& sysIds);

// Rating since the last update: the difference in 4 and its sign, or 5
// blanks (no old rating, or no change).
std::string RatingMovement(const PlayerRecord& p);
// Places moved from oldPosition to newPosition: the difference in `width`
// and its sign; nothing when he has not moved or was not in the old list.
std::string PositionMovement(int oldPosition, int newPosition, int width);

// Players on the ranking list: active, with a rating above 0.
bool IsRanked(const PlayerRecord& p);
// The printed order: rating, wins, draws, losses, name, Sys Id, each
// highest first, earlier years' totals counted in. The view uses it too,
// so that right after an updating print it shows no movements.
std::vector<int> RankingPrintOrder(const PlayerTable& players);

// The list window's content. The ranking cache is emptied, as every
// ranking shown here is sorted afresh.
ListViewContent RankingListView(AppState& s);

// The printout of the ranked players in `order`; with movements against
// `old` when it is given, the plain layout otherwise.
PrintPages RankingListPages(const AppState& s, const std::vector<int>& order, const OldRanking* old);

// Writes the old-ranking file for this order, dated today, and makes each
// player's rating his old rating; the player file is saved. Failures are
// told to the user; false when the old-ranking file was not written.
bool UpdateOldRanking(AppState& s, const std::vector<int>& order);

// The ranking list print: the update and layout questions, font and
// printer dialogs, the printout, then the update when it was chosen or the
// old-ranking file could not be read.
void PrintRankingList(AppState& s);

}  // namespace dorkat
