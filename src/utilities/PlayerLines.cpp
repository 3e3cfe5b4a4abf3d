/*
 * Formats players as fixed-width lines and selects them for two lists, search hits and deleted
 * players. Both walk the ids from 1 to PlayerCount and let SortedTextList order the lines. Since a
 * line starts with the right-aligned Sys Id, text order equals number order up to 9999.
 */
#include "utilities/PlayerLines.h"

#include "store/SortedTextList.h"
#include "store/Text.h"

namespace dorkat {

std::string PlayerLine(const PlayerRecord& p) {
    return RightAlign(p.SysId, 4) + " " + LeftAlign(p.Name, 23) + RightAlign(p.Rating, 5) +
           RightAlign(p.MembershipText(), 8);
}

std::vector<std::string> SearchPlayers(const PlayerTable& table, const std::string& text) {
    // An empty search text is found in any name, so it lists every player.
    const std::string wanted = FoldCase(text);
    SortedTextList list;
    for (int id = 1; id <= table.PlayerCount; ++id) {
        const PlayerRecord& p = table[id];
        if (FoldCase(p.Name).find(wanted) != std::string::npos ||
            FoldCase(p.MembershipText()).find(wanted) != std::string::npos)
            list.Add(PlayerLine(p));
    }
    if (list.Empty()) return {"No hits"};
    return list.Lines();
}

std::vector<std::string> DeletedPlayers(const PlayerTable& table) {
    SortedTextList list;
    for (int id = 1; id <= table.PlayerCount; ++id)
        if (table[id].PlayerStatus == StatusDeleted) list.Add(PlayerLine(table[id]));
    if (list.Empty()) return {"No deleted players in database"};
    return list.Lines();
}

}  // namespace dorkat
