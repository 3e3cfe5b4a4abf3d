#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "store/AppState.h"
#include "store/SortedTextList.h"

namespace dorkat {

// The typed code trimmed, in capitals, cut or filled with blanks to four
// characters.
std::string TournamentCodeOf(std::string_view typed);
// The code becomes part of file names in the data directory: a separator, a
// drive or parent-folder reference, or a character that a file name cannot
// hold would lead elsewhere, so such a code names no tournament.
bool IsUsableTournamentCode(std::string_view code);

// code + "rund.dat" and code + "delt.pre".
std::string ZepRoundFileName(std::string_view code);
std::string ZepPreregistrationFileName(std::string_view code);

// The five values of a round file that the export reads.
struct ZepRound {
    long CurrentRound = 0;  // 1 or more: the tournament has started
    double MaxPlayers = 0;  // the tournament's maximum
    long Tournament = 0;    // 2: the second of a double tournament
};
std::optional<ZepRound> ParseZepRound(std::string_view bytes);

// The Export button: writes the players of `list1` with their ratings into
// the tournament's pre-registration file after checking them against its
// rules. Entries the checks remove are gone from `list1` afterwards.
// `show` lets the window show the list under the messages that follow: with
// false once the checks have removed entries, with true (the counters too)
// before the closing message.
void ExportToTournament(AppState& s, SortedTextList& list1, const std::function<void(bool counters)>& show = {});

}  // namespace dorkat
