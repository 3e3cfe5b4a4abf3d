/*
 * Builds the fixed-column text of the player list in Sys Id order and in name order, and reads the
 * Sys Id back out of a name-order line. NameOrderLine puts the id behind 23 characters of name and
 * NameOrderSysId cuts it from that place, so a width changed in one must change in the other.
 */
#include "players/PlayerList.h"

#include "store/Text.h"

namespace dorkat {

namespace {
std::string Mark(const PlayerRecord& p) {
    if (p.PlayerStatus == StatusDeleted) return " D";
    if (p.PlayerStatus == StatusVoid) return " V";
    return {};
}
}  // namespace

std::string PlayerListHeader(bool infoRight) {
    return "  Id  Name" + std::string(19, ' ') + (infoRight ? "Rating  MbShip  Info" : "Rating  MbShip Info");
}

std::string PlayerListLine(const PlayerRecord& p, bool infoRight) {
    std::string line = RightAlign(p.SysId, 4) + " " + LeftAlign(p.Name, 24) + RightAlign(p.Rating, 5) +
                       RightAlign(p.MembershipText(), 8);
    if (infoRight) {
        line += RightAlign(p.Info.substr(0, 10), 10);
    } else {
        line += ' ';
        line += LeftAlign(p.Info, 9);
    }
    return line + Mark(p);
}

std::string NameOrderHeader() { return "Name" + std::string(22, ' ') + "Id Rate   MbShip"; }

std::string NameOrderLine(const PlayerRecord& p) {
    std::string line =
        NameFormat(p.Name) + RightAlign(p.SysId, 5) + RightAlign(p.Rating, 5) + RightAlign(p.MembershipText(), 8);
    // BuildNameOrder passes no void slots, so deletion is the one state marked here.
    if (p.PlayerStatus == StatusDeleted) line += " D";
    return line;
}

void BuildNameOrder(const PlayerTable& t, SortedTextList& out) {
    std::vector<std::string> lines;
    lines.reserve(static_cast<size_t>(t.PlayerCount));
    for (int id = 1; id <= t.PlayerCount; ++id)
        if (t[id].PlayerStatus != StatusVoid) lines.push_back(NameOrderLine(t[id]));
    out.Assign(std::move(lines));
}

int NameOrderSysId(const std::string& line) {
    // Index 23 plus 5 characters needs 28; a shorter line gives 0, below the first Sys Id.
    if (line.size() < 28) return 0;
    const std::string id = line.substr(23, 5);
    return IsNumeric(id) ? static_cast<int>(ToNumber(id)) : 0;
}

}  // namespace dorkat
