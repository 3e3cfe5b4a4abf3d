/*
 * Seeds the marked players into a knockout bracket for 4 or 8, shows it, and carries players
 * forward as results come in. MakePlayoffPairing lays out the match numbers of all rounds at once,
 * and the other functions find their matches through those numbers and through row pairs in the
 * bracket cells. A match takes an odd row and the row below it, and MovePlayersOn fills the next
 * round from the duels entered.
 */
#include "smalltournament/Playoff.h"

#include <algorithm>
#include <cmath>

#include "store/Text.h"

namespace dorkat {

int PlayoffRounds(int playoffSize) { return playoffSize == 8 ? 3 : 2; }

int SeedOnRow(int playoffSize, int row) {
    static const int four[] = {1, 4, 3, 2};
    // Neighbouring rows meet first: 1-8, 5-4, 3-6 and 7-2. Seeds 1 and 2 sit in opposite halves,
    // so they can meet only in the last round.
    static const int eight[] = {1, 8, 5, 4, 3, 6, 7, 2};
    if (row < 1) return 0;
    if (playoffSize == 4) return row <= 4 ? four[row - 1] : 0;
    if (playoffSize == 8) return row <= 8 ? eight[row - 1] : 0;
    return 0;
}

namespace {

const std::string& Separator() {
    static const std::string s = " " + std::string(32, '-');
    return s;
}

// A line of 4 characters or fewer yields an empty key, which ranks last in the descending sort.
std::string Columns5To20(const std::string& line) { return line.size() > 4 ? line.substr(4, 16) : std::string(); }

}  // namespace

PlayoffPairing MakePlayoffPairing(SmallTournament& t, const std::vector<ListLine>& marked, bool randomly,
                                  Random& random, const PlayerTable& players) {
    std::vector<ListLine> ranked = marked;
    // Higher keys come first, and the stable sort leaves equal ones in the order in which they
    // were marked.
    std::stable_sort(ranked.begin(), ranked.end(), [](const ListLine& a, const ListLine& b) {
        return CompareNoCase(Columns5To20(a.text), Columns5To20(b.text)) > 0;
    });
    const int size = t.PlayoffSize;
    t.ClearBracket();
    PlayoffPairing out;
    out.Seeding.Method = randomly ? SeedRandomly : SeedByRanking;
    out.List1.push_back({Separator(), 0});
    std::vector<bool> drawn(static_cast<size_t>(size) + 1, false);
    for (int k = 1; k <= size; ++k) {
        int seed = 0;
        if (randomly) {
            // Draws again until an unused seed turns up. With size 8, a draw of 0.5 gives floor(4)
            // + 1 = 5. At most size - 1 seeds are taken at this point, so one is always free.
            do {
                seed = static_cast<int>(std::floor(size * random.Next())) + 1;
            } while (seed < 1 || seed > size || drawn[static_cast<size_t>(seed)]);
            drawn[static_cast<size_t>(seed)] = true;
        } else {
            seed = SeedOnRow(size, k);
        }
        // With fewer marked players than places, the surplus seeds get id 0, which
        // FindPlayoffMatch treats as an unfilled place.
        const int id = seed <= static_cast<int>(ranked.size()) ? ranked[static_cast<size_t>(seed - 1)].data : 0;
        const std::string& name = NameOf(players, id);
        std::string idText(1, '(');
        idText += RightAlign(id, 3);
        idText += ") ";
        idText += name;
        out.List1.push_back({randomly ? idText : RightAlign(seed, 3) + " " + idText, id});
        if (k % 2 == 0) out.List1.push_back({Separator(), 0});
        out.Seeding.Players.push_back({randomly ? " " : std::to_string(seed), std::to_string(id), name});
        t.BracketCell(k, SysIdColumn(1)) = id;
        // Only the upper row of a pair carries the match number: row 5 gets match 3.
        if (k % 2 == 1) t.BracketCell(k, MatchNoColumn(1)) = (k + 1) / 2;
    }
    // Later rounds are numbered now, before their players are known. In the last round row 1 is
    // the final and row 3 the match for third place, so a bracket of 8 ends with 7 and 8.
    if (size == 4) {
        t.BracketCell(1, MatchNoColumn(2)) = 3;
        t.BracketCell(3, MatchNoColumn(2)) = 4;
    } else {
        t.BracketCell(1, MatchNoColumn(2)) = 5;
        t.BracketCell(3, MatchNoColumn(2)) = 6;
        t.BracketCell(1, MatchNoColumn(3)) = 7;
        t.BracketCell(3, MatchNoColumn(3)) = 8;
    }
    return out;
}

// Equal duels give 0, which covers a match not yet played as well as a tie.
int WinnerRow(const SmallTournament& t, int round, int row) {
    const int a = t.BracketCell(row, DuelsColumn(round));
    const int b = t.BracketCell(row + 1, DuelsColumn(round));
    if (a > b) return row;
    if (b > a) return row + 1;
    return 0;
}

bool MatchHidden(const SmallTournament& t, int round, int row) {
    return t.BracketCell(row, DuelsColumn(round)) == 9 || t.BracketCell(row + 1, DuelsColumn(round)) == 9;
}

std::vector<ListLine> BracketDisplay(const SmallTournament& t, const PlayerTable& players, int dashes) {
    std::vector<ListLine> out;
    const std::string separator(static_cast<size_t>(dashes), '-');
    const int last = PlayoffRounds(t.PlayoffSize);
    for (int r = 1; r <= 4; ++r) {
        for (int row = 1; row < BracketRows; row += 2) {
            const int number = t.BracketCell(row, MatchNoColumn(r));
            if (number == 0 || MatchHidden(t, r, row)) continue;
            const int id1 = t.BracketCell(row, SysIdColumn(r));
            const int id2 = t.BracketCell(row + 1, SysIdColumn(r));
            const int d1 = t.BracketCell(row, DuelsColumn(r));
            const int d2 = t.BracketCell(row + 1, DuelsColumn(r));
            // Without duels the names stand alone, and a place not yet filled stays blank.
            if (d1 == 0 && d2 == 0) {
                out.push_back({RightAlign(number, 3) + (id1 ? std::string(10, ' ') + NameOf(players, id1) : ""), 0});
                out.push_back({std::string(13, ' ') + (id2 ? NameOf(players, id2) : ""), 0});
            } else {
                out.push_back(
                    {RightAlign(number, 3) + RightAlign(d1, 6) + (d1 > d2 ? " +  " : "    ") + NameOf(players, id1),
                     0});
                out.push_back({"   " + RightAlign(d2, 6) + (d2 > d1 ? " +  " : "    ") + NameOf(players, id2), 0});
            }
            // The final has just been listed from row 1, so this heading introduces the match in
            // row 3.
            if (r == last && row == 1) out.push_back({"3rd/4th:", 0});
        }
        if (r < last) {
            out.push_back({separator, 0});
            if (r == last - 1) out.push_back({"Final:", 0});
        } else if (r == last) {
            out.push_back({separator, 0});
        }
    }
    return out;
}

// Finds a match only when both its players are known. On failure round and row keep the caller's
// values.
bool FindPlayoffMatch(const SmallTournament& t, int number, int& round, int& row) {
    const int last = PlayoffRounds(t.PlayoffSize);
    for (int r = 1; r <= last; ++r)
        for (int i = 1; i < BracketRows; ++i) {
            if (t.BracketCell(i, MatchNoColumn(r)) != number) continue;
            if (t.BracketCell(i, SysIdColumn(r)) == 0 || t.BracketCell(i + 1, SysIdColumn(r)) == 0) continue;
            round = r;
            row = i;
            return true;
        }
    return false;
}

void MovePlayersOn(SmallTournament& t) {
    const int last = PlayoffRounds(t.PlayoffSize);
    for (int r = 1; r < last; ++r) {
        // Halves with each round: a bracket of 8 has 4 matches in round 1 and 2 in round 2.
        const int matches = t.PlayoffSize >> r;
        for (int k = 1; k <= matches; ++k) {
            const int row = 2 * k - 1;
            const int winner = WinnerRow(t, r, row);
            // An undecided match leaves the next round's places as they are.
            if (winner == 0) continue;
            const int loser = winner == row ? row + 1 : row;
            t.BracketCell(k, SysIdColumn(r + 1)) = t.BracketCell(winner, SysIdColumn(r));
            // Losers go on only from the round before the last, into rows 3 and 4, where they play
            // for third place. The loser of match 1 lands in row 3.
            if (r == last - 1) t.BracketCell(k + 2, SysIdColumn(r + 1)) = t.BracketCell(loser, SysIdColumn(r));
        }
    }
}

}  // namespace dorkat
