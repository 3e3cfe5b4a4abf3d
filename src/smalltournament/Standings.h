#pragma once
#include <string>
#include <vector>

#include "smalltournament/Grouping.h"
#include "smalltournament/SmallTournament.h"

namespace dorkat {

// Recomputes every player's totals from the match table and the 2-1 option
// (Header.TwoOneAward), and ResultsComplete. Writes nothing.
void ComputeStandings(SmallTournament& t);

// DuelsWon / DuelsPlayed in single precision as "0.00000"; `none` when no duel.
std::string DuelRatioText(const GroupEntry& e, const std::string& none = "0.00000");
// Points / (2 x MatchesPlayed) as "0.000"; "0.000" with the 2-1 option or no match.
std::string PointRatioText(const GroupEntry& e, int twoOneAward);

// Display/Groups: group number on the group's first line, a blank, the name;
// a single blank after each group.
std::vector<ListLine> GroupsDisplay(const SmallTournament& t, const PlayerTable& players);
// Display/Standings: by points, duel ratio, point ratio, best first.
std::vector<ListLine> StandingsDisplay(const SmallTournament& t, const PlayerTable& players);
std::string StandingsLabel1(int twoOneAward);
std::string StandingsLabel2(int twoOneAward);
// The playoff qualification list: by points, point ratio, duel ratio, best
// first; Sys Id as datum. The standings print form shows "0.00000" for a
// player without duels and ends each line with his rating in brackets.
enum class QualificationForm { Display, Print };
// One line of the qualification list before it is laid out.
struct QualificationRow {
    int group = 0;
    bool firstOfGroup = false;
    int points = 0;
    std::string pointRatio;
    std::string duelRatio;
    int sysId = 0;
};
std::vector<QualificationRow> QualificationRows(const SmallTournament& t, QualificationForm form);
std::vector<ListLine> QualificationDisplay(const SmallTournament& t, const PlayerTable& players,
                                           QualificationForm form = QualificationForm::Display);
std::string QualificationLabel1(int twoOneAward);
inline constexpr const char* QualificationLabel2 = "     G     P   P-ratio       D-ratio    Name";

// A double-click on a qualification line: "*" in its first column, or back to a blank.
void ToggleMark(std::string& line);
bool IsMarked(const std::string& line);

}  // namespace dorkat
