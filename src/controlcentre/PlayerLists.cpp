/*
 * Builds the text lines of the player lists together with the Sys Id behind each line, and the
 * column headers that stand above them. The ranking list comes from the ranking cache, which is
 * filled first when empty; the other three are laid out from the player table, active players
 * only, and two of them are then sorted. Because each line carries its id, sorting cannot part a
 * line from its player. The column widths of the lines and the header texts belong together and
 * must change together.
 */
#include "controlcentre/PlayerLists.h"

#include <algorithm>

#include "ratings/RankingCache.h"
#include "store/Text.h"

namespace dorkat {

namespace {

std::string Membership(const PlayerRecord& p) { return RightAlign(p.MembershipText(), 8); }

std::string LineOf(const PlayerRecord& p, int listMode) {
    switch (listMode) {
        case ListBySysId:
            return RightAlign(p.SysId, 4) + " " + NameFormat(p.Name) + RightAlign(p.Rating, 5) + Membership(p);
        case ListByMembership:
            return Membership(p) + " " + RightAlign(p.SysId, 4) + " " + NameFormat(p.Name) + RightAlign(p.Rating, 5);
        default:
            return NameFormat(p.Name) + RightAlign(p.SysId, 5) + RightAlign(p.Rating, 5) + Membership(p);
    }
}

// The Sys Id stands in the last five characters of a ranking line.
int SysIdOfRankingLine(const std::string& line) {
    const std::string id = Trim(RightPart(line, 5));
    // Text that is no number gives 0, which is no player's Sys Id, as ids start at 1.
    return IsNumeric(id) ? static_cast<int>(ToNumber(id)) : 0;
}

}  // namespace

std::vector<PlayerListLine> PlayerListLines(AppState& s, int listMode) {
    std::vector<PlayerListLine> lines;
    if (listMode == ListByRanking) {
        if (s.RankingCache.Empty()) BuildRankingCache(s);
        const auto& cache = s.RankingCache.Lines();
        int rank = 0;
        // The cache is walked from its end, so its last line gets rank 1. The id is taken from the
        // cache line itself; the rank is only put in front.
        for (auto it = cache.rbegin(); it != cache.rend(); ++it)
            lines.push_back({RightAlign(++rank, 4) + " " + *it, SysIdOfRankingLine(*it)});
        return lines;
    }
    for (int id = 1; id <= s.Players.PlayerCount; ++id) {
        const PlayerRecord& p = s.Players[id];
        if (p.PlayerStatus != StatusActive) continue;
        lines.push_back({LineOf(p, listMode), id});
    }
    // The membership and name lists stand in the order a sorted list box
    // gives their lines: case-insensitive text order, ties as entered.
    if (listMode == ListByMembership || listMode == ListByName)
        std::stable_sort(lines.begin(), lines.end(), [](const PlayerListLine& a, const PlayerListLine& b) {
            return CompareNoCase(a.text, b.text) < 0;
        });
    return lines;
}

std::string PlayerListHeader(int listMode) {
    switch (listMode) {
        case ListBySysId:
            return "  Id Name" + std::string(20, ' ') + "Rate   MbShip";
        case ListByMembership:
            return "  MbShip   Id Name" + std::string(19, ' ') + " Rate";
        case ListByName:
            return "Name" + std::string(22, ' ') + "Id Rate   MbShip";
        default:
            return "Rank  Rate Name" + std::string(21, ' ') + "Id";
    }
}

std::string KeyboardListHeader() { return "Name" + std::string(21, ' ') + "Id Rate  MbShip"; }

}  // namespace dorkat
