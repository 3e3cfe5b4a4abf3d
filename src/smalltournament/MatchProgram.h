#pragma once
#include <string>
#include <vector>

#include "smalltournament/Grouping.h"
#include "smalltournament/SmallTournament.h"

namespace dorkat {

// The pairing strings of one round of a group of 4, 5 or 6 players: digit
// pairs are the players of one match, the first digit Player1. Empty when
// the group plays no match in that round (or has no such size).
std::string PairingString(int groupSize, int round);
int RoundsFor(int groupSize);
int MatchesFor(int groupSize);
int TablesFor(int groupSize);

struct MatchProgramSize {
    int RoundCount = 0;
    int TableCount = 0;
    int Matches = 0;
};
MatchProgramSize MatchProgramSizeFor(const std::array<int, MaxGroups + 1>& groupSizes);

// Fills the match table from the groups (Sys Ids in position order), tables
// numbered through the groups in group order within each round. The header's
// RoundCount and TableCount must be set.
void MakeMatchTable(SmallTournament& t, const Groups& groups);

// The match list: every cell with two players, round by round and table by
// table; match k is line k. Item datum round x 100 + table.
std::string ResultText(const MatchCell& c);
std::vector<ListLine> MatchList(const SmallTournament& t, const PlayerTable& players);

}  // namespace dorkat
