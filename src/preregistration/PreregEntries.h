#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "store/PlayerTable.h"

namespace dorkat {

// A selected player: the name in 23 characters, the Sys Id right-aligned in 5.
std::string PlayerEntry(std::string_view name, int sysId);
// A reserved slot: the typed text in 23 characters, then "    0".
std::string SlotEntry(std::string_view text);
// The one rule that tells the two kinds apart wherever an entry is read
// back: the number its last four characters begin with (leading blanks
// skipped, no number gives 0). Above 0 it is the player's Sys Id; 0 or
// less makes the entry a slot.
int EntrySysId(std::string_view entry);
inline bool IsPlayerEntry(std::string_view entry) { return EntrySysId(entry) > 0; }
// The name or slot text: the first 23 characters.
std::string EntryName(std::string_view entry);

// One row of the player grid. The cells hold the texts the grid shows; an
// empty Name cell marks a player who is in the list of selected players.
struct TurnGridRow {
    int SysId = 0;
    std::string Id;        // Sys Id right-aligned in 4
    std::string Name;      // name in 23, or empty while taken
    std::string Rating;    // right-aligned in 4
    std::string MbShipNo;  // right-aligned in 8
    std::string Rem;       // always empty
    bool Taken() const { return Name.empty(); }
    bool operator==(const TurnGridRow&) const = default;
};

// The grid's header texts and column widths in twips.
inline constexpr const char* TurnGridHeaders[5] = {"Id", "Name", "Rating", "MbShip No", "Rem"};
inline constexpr int TurnGridWidths[5] = {500, 2100, 600, 900, 400};

// The sort line of an active player: name 23, Sys Id 4, rating 4,
// membership number 8, status 2.
std::string TurnSortLine(const PlayerRecord& p);
// A row for every active player, in the order of their sort lines.
std::vector<TurnGridRow> BuildTurnGrid(const PlayerTable& players);

}  // namespace dorkat
