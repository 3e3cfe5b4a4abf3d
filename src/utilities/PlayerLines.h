#pragma once
#include <string>
#include <vector>

#include "store/PlayerTable.h"

namespace dorkat {

// A player in the utilities list: Sys Id right-aligned in 4, a blank, the
// name in 23, Rating right-aligned in 5, membership number right-aligned in 8
// (41 characters).
std::string PlayerLine(const PlayerRecord& p);

// The players, whatever their status, whose name or else membership number
// holds the search text without regard to case, blanks counting as typed.
// The lines in list order (by Sys Id); "No hits" alone when none matches.
std::vector<std::string> SearchPlayers(const PlayerTable& table, const std::string& text);

// The players with status 99, in list order; "No deleted players in
// database" alone when there is none.
std::vector<std::string> DeletedPlayers(const PlayerTable& table);

}  // namespace dorkat
