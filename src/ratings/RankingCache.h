#pragma once
#include <string>
#include <vector>

#include "store/AppState.h"

namespace dorkat {

// A ranking cache line: Rating right-aligned in 5, a blank, the name in
// NameFormat, Sys Id right-aligned in 5 (34 characters).
std::string RankingCacheLine(const PlayerRecord& p);

// Refills the cache from the player table: the players with PlayerStatus 0
// and Rating > 0, in Sys Id order. Returns the sum of their ratings.
long BuildRankingCache(AppState& s);

// The calculation window's ranking list: uses the cache when it holds lines
// (adding up the Rating of every active player), builds it otherwise, sets
// AverageRating to the whole-number part of the sum over ActiveCount (kept
// when there is none), and gives the lines highest rating first, each the
// position right-aligned in 4, a blank and the cache line.
std::vector<std::string> CalcRankingList(AppState& s);

// Label7 above that list.
std::string CalcRankingHeader();

}  // namespace dorkat
