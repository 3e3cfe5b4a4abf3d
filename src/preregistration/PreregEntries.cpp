#include "preregistration/PreregEntries.h"

#include "store/SortedTextList.h"
#include "store/Text.h"

namespace dorkat {

std::string PlayerEntry(std::string_view name, int sysId) { return NameFormat(name) + RightAlign(sysId, 5); }

std::string SlotEntry(std::string_view text) { return NameFormat(text) + RightAlign(0, 5); }

int EntrySysId(std::string_view entry) {
    const std::string_view last = entry.size() > 4 ? entry.substr(entry.size() - 4) : entry;
    size_t i = 0;
    while (i < last.size() && last[i] == ' ') ++i;
    bool negative = false;
    if (i < last.size() && (last[i] == '-' || last[i] == '+')) negative = last[i++] == '-';
    // Four characters hold at most four digits, so this cannot overflow.
    int value = 0;
    for (; i < last.size() && last[i] >= '0' && last[i] <= '9'; ++i) value = value * 10 + (last[i] - '0');
    return negative ? -value : value;
}

std::string EntryName(std::string_view entry) { return std::string(entry.substr(0, 23)); }

std::string TurnSortLine(const PlayerRecord& p) {
    return NameFormat(p.Name) + RightAlign(p.SysId, 4) + RightAlign(p.Rating, 4) + RightAlign(p.MembershipText(), 8) +
           RightAlign(p.PlayerStatus, 2);
}

std::vector<TurnGridRow> BuildTurnGrid(const PlayerTable& players) {
    std::vector<std::string> lines;
    std::vector<int> ids;
    for (int id = 1; id <= players.PlayerCount && id <= MaxPlayers; ++id) {
        if (players[id].PlayerStatus != StatusActive) continue;
        lines.push_back(TurnSortLine(players[id]));
        ids.push_back(id);
    }
    std::vector<std::string_view> views(lines.begin(), lines.end());
    std::vector<TurnGridRow> rows;
    rows.reserve(lines.size());
    // The cells come from the record rather than from character positions of
    // the sort line, so that a rating or number wider than its column cannot
    // shift the others.
    for (std::uint32_t at : SortedTextList::SortOrder(views)) {
        const int id = ids[at];
        const PlayerRecord& p = players[id];
        rows.push_back(TurnGridRow{
            id, RightAlign(id, 4), NameFormat(p.Name), RightAlign(p.Rating, 4), RightAlign(p.MembershipText(), 8), {}});
    }
    return rows;
}

}  // namespace dorkat
