#pragma once
#include <string>
#include <vector>

#include "platform/Random.h"
#include "smalltournament/Grouping.h"
#include "smalltournament/SmallTournament.h"

namespace dorkat {

// Bracket columns of playoff round r.
inline int MatchNoColumn(int round) { return 3 * round - 2; }
inline int SysIdColumn(int round) { return 3 * round - 1; }
inline int DuelsColumn(int round) { return 3 * round; }
// The rounds a playoff of this size plays: 2 for 4 players, 3 for 8.
int PlayoffRounds(int playoffSize);
// The seed that stands on bracket row k (1-based) of round 1.
int SeedOnRow(int playoffSize, int row);

struct PlayoffPairing {
    std::vector<ListLine> List1;  // the pairing list
    SeedingFile Seeding;
};

// Ranks the marked qualification lines by their columns 5-20, best first
// (equal texts keep their list order), and fills round 1 of the bracket by
// the seeding order, or in the order drawn when `randomly`; the later match
// numbers are entered too. The bracket is cleared first.
PlayoffPairing MakePlayoffPairing(SmallTournament& t, const std::vector<ListLine>& marked, bool randomly,
                                  Random& random, const PlayerTable& players);

// The bracket as dbLocal2 shows it; the separator has `dashes` dashes.
std::vector<ListLine> BracketDisplay(const SmallTournament& t, const PlayerTable& players, int dashes);

// The winner's row (i or i+1) of the match on rows i, i+1 of round r; 0
// when the duel counts are equal.
int WinnerRow(const SmallTournament& t, int round, int row);
bool MatchHidden(const SmallTournament& t, int round, int row);

// The match of this number whose two players are known: its round and odd
// row; false when there is none.
bool FindPlayoffMatch(const SmallTournament& t, int number, int& round, int& row);
// Moves every winner (and the semi-final losers) into the next round.
void MovePlayersOn(SmallTournament& t);

}  // namespace dorkat
