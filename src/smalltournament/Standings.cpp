/*
 * Turns the entered match results into player totals and lays those totals out as text lists.
 * ComputeStandings is the one function here that changes the tournament; the lists read the stored
 * totals, so it has to run after a result or the 2-1 option changes and before a list is built.
 * Ranking works on text: each player gets a key of fixed-width numbers, Descending sorts the keys
 * within one group, and the lines follow the positions it returns.
 */
#include "smalltournament/Standings.h"

#include <algorithm>
#include <cstdio>

#include "store/Text.h"

namespace dorkat {

// Works in two passes, first resetting the totals and then adding up the results, so a repeated
// call gives the same figures. MatchTable must already be sized to RoundCount and TableCount, as
// Cell does not check its indexes.
void ComputeStandings(SmallTournament& t) {
    // Holds until a listed player's match without a result turns up, so it also stays true when
    // the table has no match of a listed player.
    t.ResultsComplete = true;
    const bool award = t.Header.TwoOneAward == 1;
    int largest = 0;
    for (int g = 1; g <= MaxGroups; ++g) largest = std::max(largest, t.GroupSize(g));
    for (int g = 1; g <= t.Header.GroupCount; ++g)
        for (int p = 1; p <= t.GroupSize(g); ++p) {
            GroupEntry& e = t.Entry(g, p);
            e.Points = e.DuelsPlayed = e.DuelsWon = e.MatchesPlayed = 0;
            // The award equals one 2-1 win: with groups of 5, 5 and 4, each player in the group of
            // 4 starts with 2 points and 2 of 3 duels.
            if (award && t.GroupSize(g) < largest && e.SysId != 0) {
                e.Points = 2;
                e.DuelsPlayed = 3;
                e.DuelsWon = 2;
                e.MatchesPlayed = 1;
            }
        }
    for (int g = 1; g <= t.Header.GroupCount; ++g)
        for (int p = 1; p <= t.GroupSize(g); ++p) {
            GroupEntry& e = t.Entry(g, p);
            if (e.SysId == 0) continue;
            for (int r = 1; r <= t.Header.RoundCount; ++r)
                for (int k = 1; k <= t.Header.TableCount; ++k) {
                    const MatchCell& c = t.Cell(r, k);
                    // A match between two listed players is counted once for each of them, with
                    // the duels turned to the side of the player being totalled.
                    int own = 0, other = 0;
                    if (c.Player1 == e.SysId) {
                        own = c.Duels1;
                        other = c.Duels2;
                    } else if (c.Player2 == e.SysId) {
                        own = c.Duels2;
                        other = c.Duels1;
                    } else {
                        continue;
                    }
                    // A 2-1 gives the winner 2 points and 2 of 3 duels, the loser no points and 1
                    // of 3.
                    if (own > other) e.Points += 2;
                    if (own == 1 && other == 1) e.Points += 1;
                    if (own == 0 && other == 0) t.ResultsComplete = false;
                    // The stored 0-0 (99/99) is a played match without duels.
                    if (own < 3) {
                        e.DuelsPlayed += own + other;
                        e.DuelsWon += own;
                    }
                    // Just the blank 0/0 is left out here; a 0-2 still counts as a match for the
                    // loser.
                    if (!(own < 1 && other < 1)) e.MatchesPlayed += 1;
                }
        }
}

namespace {

std::string Fixed(float value, int decimals) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(value));
    return buf;
}

// The leading zero makes text order agree with number order: "04" sorts below "10", where a bare
// "4" would sort above it.
std::string TwoDigits(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

struct Keyed {
    std::string key;
    int position;
};

// The group's positions ordered by their keys, highest first; equal keys
// keep their order in the group.
std::vector<int> Descending(std::vector<Keyed> keyed) {
    // Keys compare as text, which ranks them by number only while each part keeps its width.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const Keyed& a, const Keyed& b) { return CompareNoCase(a.key, b.key) > 0; });
    std::vector<int> out;
    for (const Keyed& k : keyed) out.push_back(k.position);
    return out;
}

}  // namespace

// Testing for no duels first avoids a division by zero; 4 of 6 duels give "0.66667".
std::string DuelRatioText(const GroupEntry& e, const std::string& none) {
    if (e.DuelsPlayed == 0) return none;
    return Fixed(static_cast<float>(e.DuelsWon) / static_cast<float>(e.DuelsPlayed), 5);
}

// Two points is the most one match brings, so 3 points from 2 matches give 3 / 4 = "0.750". With
// the option set the result is constant and has no effect on the order.
std::string PointRatioText(const GroupEntry& e, int twoOneAward) {
    if (twoOneAward == 1 || e.MatchesPlayed == 0) return "0.000";
    return Fixed(static_cast<float>(e.Points) / (2.0f * static_cast<float>(e.MatchesPlayed)), 3);
}

std::vector<ListLine> GroupsDisplay(const SmallTournament& t, const PlayerTable& players) {
    std::vector<ListLine> out;
    for (int g = 1; g <= t.Header.GroupCount; ++g) {
        if (t.GroupSize(g) == 0) continue;
        for (int p = 1; p <= t.GroupSize(g); ++p) {
            const int id = t.Entry(g, p).SysId;
            out.push_back({(p == 1 ? std::to_string(g) : std::string(" ")) + " " + NameOf(players, id), id});
        }
        // The separating line carries 0 as its datum, so it stands for no player.
        out.push_back({" ", 0});
    }
    return out;
}

std::vector<ListLine> StandingsDisplay(const SmallTournament& t, const PlayerTable& players) {
    const int award = t.Header.TwoOneAward;
    std::vector<ListLine> out;
    for (int g = 1; g <= t.Header.GroupCount; ++g) {
        std::vector<Keyed> keyed;
        for (int p = 1; p <= t.GroupSize(g); ++p) {
            const GroupEntry& e = t.Entry(g, p);
            // Group 1, 4 points, 4 of 6 duels and 2 matches without the option give
            // "1040.666671.000": the points decide, then the duel ratio, then the point ratio.
            keyed.push_back({std::to_string(g) + TwoDigits(e.Points) + DuelRatioText(e) + PointRatioText(e, award), p});
        }
        bool first = true;
        for (int p : Descending(keyed)) {
            const GroupEntry& e = t.Entry(g, p);
            std::string line = (first ? std::to_string(g) : std::string(" ")) + RightAlign(e.SysId, 5) + " " +
                               NameFormat(NameOf(players, e.SysId)) + RightAlign(e.Points, 3) +
                               RightAlign(DuelRatioText(e), 8);
            if (award == 0) line += RightAlign(PointRatioText(e, award), 6);
            out.push_back({line, e.SysId});
            first = false;
        }
    }
    return out;
}

std::string StandingsLabel1(int twoOneAward) {
    std::string s = "Current standings. G = Group, P = Points, D-Ratio = Duel Ratio";
    if (twoOneAward == 0) s += ", P-Ratio = Point Ratio.";
    return s;
}

std::string StandingsLabel2(int twoOneAward) {
    std::string s = "G   ID Name                     P D-Ratio";
    if (twoOneAward == 0) s += " P-Ratio";
    return s;
}

std::vector<QualificationRow> QualificationRows(const SmallTournament& t, QualificationForm form) {
    const int award = t.Header.TwoOneAward;
    const std::string none = form == QualificationForm::Print ? "0.00000" : "000.000";
    std::vector<QualificationRow> out;
    for (int g = 1; g <= t.Header.GroupCount; ++g) {
        if (t.GroupSize(g) == 0) continue;
        std::vector<Keyed> keyed;
        for (int p = 1; p <= t.GroupSize(g); ++p) {
            const GroupEntry& e = t.Entry(g, p);
            // The no-duel text in the key does not depend on the form, so the display and the
            // print list come out in the same order.
            keyed.push_back(
                {std::to_string(g) + TwoDigits(e.Points) + PointRatioText(e, award) + DuelRatioText(e, "000.000"), p});
        }
        bool first = true;
        for (int p : Descending(keyed)) {
            const GroupEntry& e = t.Entry(g, p);
            out.push_back({g, first, e.Points, PointRatioText(e, award), DuelRatioText(e, none), e.SysId});
            first = false;
        }
    }
    return out;
}

std::vector<ListLine> QualificationDisplay(const SmallTournament& t, const PlayerTable& players,
                                           QualificationForm form) {
    std::vector<ListLine> out;
    for (const QualificationRow& q : QualificationRows(t, form)) {
        // The leading blanks leave the first column free for the mark that ToggleMark sets.
        std::string line = "  " + (q.firstOfGroup ? std::to_string(q.group) : std::string(" ")) +
                           RightAlign(q.points, 3) + RightAlign(q.pointRatio, 6) + RightAlign(q.duelRatio, 8) + " " +
                           NameOf(players, q.sysId);
        // The range check keeps an id outside the player table from being used as an index.
        if (form == QualificationForm::Print && q.sysId >= 1 && q.sysId <= MaxPlayers)
            line += " (" + std::to_string(players[q.sysId].Rating) + ")";
        out.push_back({line, q.sysId});
    }
    return out;
}

std::string QualificationLabel1(int twoOneAward) {
    std::string s = "These are the standings by group for the playoff pairing. G is group, P is points.";
    if (twoOneAward == 1) s += " Players in smaller groups have been awarded a 2-1 victory on your request.";
    s += " Please DblClick to select players for the playoff. When ready click Perform/ Playoff Pairing.";
    return s;
}

// Overwrites the first character instead of inserting one, so the columns stay aligned. Unmarking
// leaves a blank, which restores lines that began with one, as those of QualificationDisplay do.
void ToggleMark(std::string& line) {
    if (line.empty()) return;
    line[0] = line[0] == '*' ? ' ' : '*';
}

bool IsMarked(const std::string& line) { return !line.empty() && line[0] == '*'; }

}  // namespace dorkat
