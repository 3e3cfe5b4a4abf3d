/*
 * Keeps the ranking as ready-made text lines and numbers them for display. CalcRankingList reuses
 * a filled cache and refills an empty one through BuildRankingCache, so whoever changes ratings
 * must empty the cache or the old lines stay on show.
 */
#include "ratings/RankingCache.h"

#include "store/Text.h"

namespace dorkat {

std::string RankingCacheLine(const PlayerRecord& p) {
    // Padding to 5 makes text order follow the number: "  950" sorts before " 1200".
    return RightAlign(p.Rating, 5) + " " + NameFormat(p.Name) + RightAlign(p.SysId, 5);
}

long BuildRankingCache(AppState& s) {
    std::vector<std::string> lines;
    long sum = 0;
    for (int k = 1; k <= s.Players.PlayerCount; ++k) {
        const PlayerRecord& p = s.Players[k];
        if (p.PlayerStatus != StatusActive || p.Rating <= 0) continue;
        lines.push_back(RankingCacheLine(p));
        sum += p.Rating;
    }
    s.RankingCache.Assign(std::move(lines));
    return sum;
}

std::vector<std::string> CalcRankingList(AppState& s) {
    long sum = 0;
    if (!s.RankingCache.Empty()) {
        for (int k = 1; k <= s.Players.PlayerCount; ++k)
            if (s.Players[k].PlayerStatus == StatusActive) sum += s.Players[k].Rating;
    } else {
        sum = BuildRankingCache(s);
    }
    if (s.Players.ActiveCount > 0) s.AverageRating = static_cast<int>(sum / s.Players.ActiveCount);

    std::vector<std::string> list;
    list.reserve(static_cast<size_t>(s.RankingCache.Count()));
    int position = 0;
    // Reads from the end, where the highest ratings stand; the last line gets position 1, and
    // equal ratings still get different positions.
    for (int i = s.RankingCache.Count() - 1; i >= 0; --i)
        list.push_back(RightAlign(++position, 4) + " " + s.RankingCache[i]);
    return list;
}

std::string CalcRankingHeader() { return "Rank  Rate Name" + std::string(22, ' ') + "Id"; }

}  // namespace dorkat
