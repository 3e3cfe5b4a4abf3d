#pragma once
#include <string>
#include <vector>

#include "results/TournamentResultFile.h"
#include "smalltournament/SmallTournament.h"
#include "store/PlayerTable.h"

namespace dorkat {

// One match for the outside world: winner first (for a draw, Player1; in
// the playoff, on equal counts the second row's player first).
struct ReportedMatch {
    int round = 0;  // round robin 1..RoundCount; every playoff match RoundCount + 1
    int winner = 0;
    int loser = 0;
    bool draw = false;
};

// Round-robin matches with a result, in round and table order, then, with
// `withPlayoff`, the playoff matches with a result and no 9, in bracket order.
std::vector<ReportedMatch> ReportedMatches(const SmallTournament& t, bool withPlayoff);

// The records of the file for the ranking system.
std::vector<TournamentRecord> RkvlRecords(const std::vector<ReportedMatch>& matches);

// At least 5 characters and not 999999.
bool ValidMembershipNo(const PlayerRecord& p);

std::string TrpFileName(const std::string& tournament);
std::string MalFileName(const std::string& tournament);
std::string FormatTrpFile(const SmallTournament& t, const std::vector<ReportedMatch>& matches,
                          const PlayerTable& players);
std::string FormatMalFile(const SmallTournament& t, const PlayerTable& players);

// The players, group by group in position order, as Sys Ids.
std::vector<int> TournamentPlayers(const SmallTournament& t);

}  // namespace dorkat
