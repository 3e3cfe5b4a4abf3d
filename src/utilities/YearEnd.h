#pragma once
#include <string>

#include "store/AppState.h"

namespace dorkat {

// Wins, draws and losses carried over earlier rating years as one
// 11-character text: wins zero-filled to 4 digits, draws to 3, losses to 4.
// Held totals (a value of 11 characters or more) grow by this year's
// counts, otherwise this year's counts start them. A total that outgrows its
// width stays at its largest value (9999, 999, 9999).
std::string CarryTotals(const TextOrNumber& held, int won, int drawn, int lost);

// The copy of the player file that the New Year conversion leaves behind,
// player + year + ".kvl"; the setup window rolls back to it.
std::string YearlyPlayerCopy(int year);

// The field changes of the New Year conversion for players 1 .. PlayerCount:
// an active player's end rating becomes his start rating, deleted and void
// players become void slots; the counts are carried or zeroed.
void ConvertPlayersToNewYear(AppState& s, bool carry);

// The field changes of the change to default ratings for players
// 1 .. PlayerCount: every rating becomes DefaultRating, deleted players
// become void slots without name, info or membership number.
void ResetPlayersToDefault(AppState& s);

// The date check of the New Year conversion: today must lie in the year
// after RatingYear. Shows the refusal and returns false otherwise.
bool NewYearDateCheck(AppState& s);

// The New Year conversion after its date check: the carry and shift
// questions, the copy of the player file to YearlyPlayerCopy (when it cannot
// be made the conversion stops with nothing changed), the field changes and
// the three store files with RatingYear one higher. When a store file cannot
// be written the stores and the files already written go back to how they
// were. Returns true when the conversion ran to its end.
bool NewYearConversion(AppState& s);

// The change to default ratings: files set aside under ".old" names (a
// missing file, or a month file whose ".old" name is taken, is passed over;
// a copy of the player, statistics or register file that fails stops the
// change before anything has changed), every
// rating set to DefaultRating, the register emptied and the duel count
// reset. Tells the user of every store file that could not be written, and
// reports success only when all were.
bool ChangeRatingsToDefault(AppState& s);

}  // namespace dorkat
