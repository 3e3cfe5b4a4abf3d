#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/Random.h"
#include "store/PlayerTable.h"

namespace dorkat {

// A list box line with its item datum (a Sys Id, or round x 100 + table).
struct ListLine {
    std::string text;
    int data = 0;
    bool operator==(const ListLine&) const = default;
};

// A player's name; empty for an id outside the table.
const std::string& NameOf(const PlayerTable& players, int sysId);

inline constexpr int MaxTournamentPlayers = 48;
inline constexpr int MinTournamentPlayers = 8;

// The player list: every active player as Name in 23, 5 blanks and Rating
// in 4, ordered by name (case ignored), then Sys Id; Sys Id as datum.
std::vector<ListLine> SelectionPlayerList(const PlayerTable& players);
// The selection line of a player line at `index` of the player list.
std::string SelectedLine(const std::string& playerLine, int index);
// The player list index kept in the last 4 columns of a selection line.
int SelectedIndex(const std::string& selectedLine);
// Where a line goes in a sorted list box: after the lines it does not sort before.
size_t SortedPosition(const std::vector<ListLine>& list, const std::string& text);

struct GroupBounds {
    int fewest = 0;
    int most = 0;
};
// N/6 rounded up but at least 2; N/4 rounded down but at most 8.
GroupBounds GroupBoundsFor(int players);

// Answer to "How many groups": the group count, or what to say and ask again.
struct GroupAnswerCheck {
    int groups = 0;         // the accepted count; 0 when asked again
    bool beepOnly = false;  // not a number, or outside 2..8
    std::string message;    // "Too few groups ..." / "Too many groups ..."
};
GroupAnswerCheck CheckGroupAnswer(const std::string& answer, int players, GroupBounds bounds);

// The Sys Ids of groups 1..G, each in position order (index 0 unused).
using Groups = std::array<std::vector<int>, 9>;

// By rating: the selection lines' rating (columns 29-32) and name (1-23)
// ordered ascending; the G best are the seeds of groups 1..G, the rest are
// dealt from the best down to groups G..1 again and again.
Groups GroupByRating(const std::vector<ListLine>& selection, int groupCount);
// Randomly: line Int(r x N) + 1, drawn again until a new one is hit; the
// k-th drawn goes to group ((k-1) mod G) + 1.
Groups GroupRandomly(const std::vector<ListLine>& selection, int groupCount, Random& random);

}  // namespace dorkat
