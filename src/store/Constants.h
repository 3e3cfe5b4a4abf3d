/*
 * Fixed file names, limits and status values shared by the stores.
 */
#pragma once

namespace dorkat {

inline constexpr int InitialDefaultRating = 1600;
inline constexpr const char* ProductTitle = "Dorkat Ranking System 1.22";
inline constexpr const char* ShortTitle = "KVL 1.22";
inline constexpr const char* PlayerFileName = "player.kvl";
inline constexpr const char* SetupFileName = "rfast.kvl";
inline constexpr const char* StatsFileName = "ratstat.kvl";
inline constexpr const char* OldRankingFileName = "orank.kvl";
// PlayerTable allots one row more than this, so 1998 is the highest usable Sys Id.
inline constexpr int MaxPlayers = 1998;
// HasNoMembershipNo compares with the same digits written out as text, so both must change
// together.
inline constexpr int NonMatchingId = 999999;
inline constexpr int DefaultLinesPerPage = 55;
inline constexpr int DefaultPrintWidth = 74;

// Player status values.
inline constexpr int StatusActive = 0;
inline constexpr int StatusVoid = 77;
inline constexpr int StatusDeleted = 99;

}  // namespace dorkat
