#pragma once
#include <string>

#include "store/PlayerTable.h"
#include "store/SortedTextList.h"

namespace dorkat {

// Lines of the player window's list. Other windows parse these lines back
// by character position, so the columns are fixed.

// Sys Id order: Sys Id in 4, a blank, the name in 24, Rating in 5, the
// membership number in 8, then Info: a blank and Info left-aligned in 9, or
// (the layout used when the list is rebuilt by a mode button after the name
// order was shown) Info right-aligned in 10; then " D" deleted, " V" void.
std::string PlayerListHeader(bool infoRight);
std::string PlayerListLine(const PlayerRecord& p, bool infoRight);

// Name order: the name in 23, Sys Id in 5, Rating in 5, the membership
// number in 8, " D" when deleted. Void slots are not listed.
std::string NameOrderHeader();
std::string NameOrderLine(const PlayerRecord& p);
void BuildNameOrder(const PlayerTable& t, SortedTextList& out);
// The Sys Id of a name-order line (characters 24-28).
int NameOrderSysId(const std::string& line);

}  // namespace dorkat
