#pragma once
#include <string>
#include <vector>

#include "print/PrintPages.h"
#include "results/MonthFile.h"
#include "store/AppState.h"

namespace dorkat {

// The work file through which one transaction is deleted from a month file.
inline constexpr const char* TransactionWorkFile = "dktwork.dat";
inline constexpr const char* NoResultsFound = "No results found";

// The player whose duels are listed, with the two keys his duels may be
// recorded under: his Sys Id, and his membership number in lower case
// (empty when he has none, so that 999999 never serves as a key).
struct AdjustmentPlayer {
    int SysId = 0;
    std::string SysIdKey;
    std::string MembershipKey;

    // Whether a record's id (leading blanks allowed) is one of his keys.
    bool Owns(const std::string& id) const;
};

enum class PlayerLookup {
    Ignored,   // not a number of 1 or more, nor a membership number: nothing happens
    NotFound,  // no player has that membership number
    Found,
};

// Finds the player by the text typed: a number from 1 to PlayerCount is a
// Sys Id, anything else (a larger number included) a membership number.
PlayerLookup FindAdjustmentPlayer(const PlayerTable& table, const std::string& typed, AdjustmentPlayer& out);

// The Sys Id an id stands for when it is a number from 1 to PlayerCount; 0 otherwise.
int SysIdOf(const PlayerTable& table, const std::string& id);

// One duel of the player as a 49-character line: the date in 8, the
// opponent's id right-aligned in 8, " WON  ", " LOST " or " DRAW ", the
// opponent's name in 18 and a blank (19 blanks when the opponent is no Sys
// Id), the player's own id right-aligned in 8. Empty when the duel is not
// his.
std::string TransactionLine(const PlayerTable& table, const AdjustmentPlayer& player, const std::string& date,
                            const std::string& winner, const std::string& loser, bool draw);

// Every duel of the player in the year, from the registered tournament
// result files and the twelve month files, in date order; "No results
// found" alone when there is none. Missing files are passed over; the names
// of files that are there but cannot be read go into `unreadable`.
std::vector<std::string> TransactionList(const DataDir& dir, const PlayerTable& table, int year,
                                         const AdjustmentPlayer& player,
                                         std::vector<std::string>* unreadable = nullptr);

// What a line says about the record it was made from, parsed by position.
struct TransactionKey {
    std::string Date;
    int Month = 0;  // 0 when columns 5-6 are no month
    std::string Winner;
    std::string Loser;
    bool Draw = false;
};
TransactionKey ParseTransactionLine(const std::string& line);

// Position of the first record that the line stands for; -1 when none.
int FindTransaction(const std::vector<ResultRecord>& records, const TransactionKey& key);

enum class DeleteOutcome { NotFound, Cancelled, WriteFailed, Deleted };

// Deletes the record that the line stands for from its month file of the
// rating year, after the user confirms; every other record is written back
// as it was read. Tells the user the outcome.
DeleteOutcome DeleteTransaction(AppState& s, const std::string& line);

// The printed pages of the list: the head on every page, at most 50 duels
// a page.
PrintPages TransactionPages(const AppState& s, const std::vector<std::string>& lines, const std::string& playerName);

// Prints the list after the font and printer dialogs; nothing when it is
// empty, holds only "No results found", or a dialog is cancelled.
void PrintTransactions(AppState& s, const std::vector<std::string>& lines, const std::string& playerName);

}  // namespace dorkat
