/*
 * Turns group sizes into the extent of a match program, fills the match table from fixed pairing
 * strings, and lists that table as text. The extent from MatchProgramSizeFor has to be in the
 * header before MakeMatchTable runs, and MatchList then reads back the same cells.
 */
#include "smalltournament/MatchProgram.h"

#include <algorithm>

#include "store/Text.h"

namespace dorkat {

namespace {

const char* const kPairings4[] = {"1234", "1324", "1423"};
// An odd group leaves one player idle per round: "1325" pairs positions 1-3 and 2-5 while 4 rests.
// Over the five rounds each pair meets once.
const char* const kPairings5[] = {"1234", "1325", "1524", "1435", "2345"};
const char* const kPairings6[] = {"123456", "132546", "142635", "152436", "162345"};

}  // namespace

std::string PairingString(int groupSize, int round) {
    if (round < 1) return {};
    switch (groupSize) {
        case 4:
            return round <= 3 ? kPairings4[round - 1] : "";
        case 5:
            return round <= 5 ? kPairings5[round - 1] : "";
        case 6:
            return round <= 5 ? kPairings6[round - 1] : "";
        default:
            return {};
    }
}

int RoundsFor(int groupSize) { return groupSize == 4 ? 3 : (groupSize == 5 || groupSize == 6) ? 5 : 0; }
int MatchesFor(int groupSize) { return groupSize >= 4 && groupSize <= 6 ? groupSize * (groupSize - 1) / 2 : 0; }
int TablesFor(int groupSize) { return groupSize == 4 || groupSize == 5 ? 2 : groupSize == 6 ? 3 : 0; }

// Groups play side by side, so tables and matches add up while the longest group sets the rounds.
// Sizes 4 and 6 give 5 rounds, 5 tables and 21 matches.
MatchProgramSize MatchProgramSizeFor(const std::array<int, MaxGroups + 1>& groupSizes) {
    MatchProgramSize s;
    for (int g = 1; g <= MaxGroups; ++g) {
        const int n = groupSizes[static_cast<size_t>(g)];
        s.RoundCount = std::max(s.RoundCount, RoundsFor(n));
        s.TableCount += TablesFor(n);
        s.Matches += MatchesFor(n);
    }
    return s;
}

void MakeMatchTable(SmallTournament& t, const Groups& groups) {
    t.SizeMatchTable();
    for (int r = 1; r <= t.Header.RoundCount; ++r) {
        // Numbering restarts each round, and a group that has finished takes no table. With groups
        // of 4 and 5, the second group moves from tables 3 and 4 to tables 1 and 2 in round 4.
        int table = 1;
        for (int g = 1; g <= MaxGroups; ++g) {
            const std::vector<int>& members = groups[static_cast<size_t>(g)];
            const std::string pairs = PairingString(static_cast<int>(members.size()), r);
            for (size_t i = 0; i + 1 < pairs.size() && table <= t.Header.TableCount; i += 2, ++table) {
                MatchCell& c = t.Cell(r, table);
                c.Player1 = members[static_cast<size_t>(pairs[i] - '1')];
                c.Player2 = members[static_cast<size_t>(pairs[i + 1] - '1')];
            }
        }
    }
}

std::string ResultText(const MatchCell& c) {
    if (!c.HasResult()) return " -  ";
    // An entered 0-0 is stored as a special value in both cells, which keeps it apart from a match
    // without a result.
    if (c.Duels1 == EnteredNilNil && c.Duels2 == EnteredNilNil) return "0-0 ";
    return std::to_string(c.Duels1) + "-" + std::to_string(c.Duels2) + " ";
}

std::vector<ListLine> MatchList(const SmallTournament& t, const PlayerTable& players) {
    std::vector<ListLine> out;
    for (int r = 1; r <= t.Header.RoundCount; ++r)
        for (int k = 1; k <= t.Header.TableCount; ++k) {
            const MatchCell& c = t.Cell(r, k);
            if (!c.HasMatch()) continue;
            const int number = static_cast<int>(out.size()) + 1;
            std::string line = ResultText(c) + RightAlign(number, 3) + (k == 1 ? RightAlign(r, 2) : "  ") + " " +
                               NameOf(players, c.Player1) + " - " + NameOf(players, c.Player2);
            out.push_back({line, r * 100 + k});
        }
    return out;
}

}  // namespace dorkat
