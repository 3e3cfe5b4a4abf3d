/*
 * Prepares the field of a small tournament: it lists the active players, checks the wanted number
 * of groups and deals the selected players into groups. The steps share a fixed line layout of
 * name, blanks and rating, which SelectionPlayerList writes and GroupByRating cuts apart again by
 * column. Both grouping functions return the Sys Ids carried as line data, not the texts.
 */
#include "smalltournament/Grouping.h"

#include <algorithm>
#include <cmath>

#include "store/Constants.h"
#include "store/SortedTextList.h"
#include "store/Text.h"

namespace dorkat {

// The empty name is a static, so the returned reference stays valid for a bad id too.
const std::string& NameOf(const PlayerTable& players, int sysId) {
    static const std::string none;
    if (sysId < 1 || sysId > MaxPlayers) return none;
    return players[sysId].Name;
}

std::vector<ListLine> SelectionPlayerList(const PlayerTable& players) {
    std::vector<std::string> keys;
    std::vector<int> ids;
    for (int id = 1; id <= players.PlayerCount; ++id) {
        const PlayerRecord& p = players[id];
        if (p.PlayerStatus != StatusActive) continue;
        // The id sits between name and rating to break ties between equal names; it is cut out
        // again when the output line is built.
        keys.push_back(NameFormat(p.Name) + RightAlign(id, 4) + RightAlign(p.Rating, 4));
        ids.push_back(id);
    }
    std::vector<std::string_view> views(keys.begin(), keys.end());
    const auto order = SortedTextList::SortOrder(views);
    std::vector<ListLine> out;
    out.reserve(order.size());
    for (auto i : order) {
        const std::string& key = keys[i];
        // A rating wider than its column pushes it, as in the key.
        out.push_back({key.substr(0, 23) + "     " + key.substr(27), ids[i]});
    }
    return out;
}

std::string SelectedLine(const std::string& playerLine, int index) { return playerLine + "   " + RightAlign(index, 4); }

int SelectedIndex(const std::string& selectedLine) { return static_cast<int>(ToNumber(RightPart(selectedLine, 4))); }

// The list must already be in CompareNoCase order, since the search is binary.
size_t SortedPosition(const std::vector<ListLine>& list, const std::string& text) {
    auto at = std::upper_bound(list.begin(), list.end(), text,
                               [](const std::string& t, const ListLine& l) { return CompareNoCase(t, l.text) < 0; });
    return static_cast<size_t>(at - list.begin());
}

GroupBounds GroupBoundsFor(int players) {
    GroupBounds b;
    // With 13 players this gives 18 / 6 = 3 as the fewest and 13 / 4 = 3 as the most.
    b.fewest = std::max(2, (players + 5) / 6);
    b.most = std::min(8, players / 4);
    return b;
}

GroupAnswerCheck CheckGroupAnswer(const std::string& answer, int players, GroupBounds bounds) {
    GroupAnswerCheck c;
    if (!IsNumeric(answer)) {
        c.beepOnly = true;
        return c;
    }
    const double value = ToNumber(answer);
    // The range is tested before rounding, so 8.4 is refused although it would round to 8.
    if (value < 2 || value > 8) {
        c.beepOnly = true;
        return c;
    }
    const long g = RoundHalfEven(value);
    // With 20 players, 3 groups hold at most 18 and are too few, while 6 groups average under 4
    // and are too many.
    if (6 * g < players) {
        c.message = "Too few groups. Must be minimum " + std::to_string(bounds.fewest);
        return c;
    }
    if (static_cast<double>(players) / static_cast<double>(g) < 4) {
        c.message = "Too many groups. Must be maximum " + std::to_string(bounds.most);
        return c;
    }
    c.groups = static_cast<int>(g);
    return c;
}

Groups GroupByRating(const std::vector<ListLine>& selection, int groupCount) {
    struct Keyed {
        std::string key;
        int id;
    };
    std::vector<Keyed> keyed;
    for (const ListLine& l : selection) {
        // A line too short to hold a rating gets blanks.
        const std::string rating = l.text.size() >= 32 ? l.text.substr(28, 4) : std::string(4, ' ');
        keyed.push_back({rating + l.text.substr(0, std::min<size_t>(23, l.text.size())), l.data});
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const Keyed& a, const Keyed& b) { return CompareNoCase(a.key, b.key) < 0; });
    Groups groups;
    int next = static_cast<int>(keyed.size()) - 1;  // the best still to place
    // With 7 players in 3 groups, ranks 1 to 3 seed groups 1 to 3, ranks 4 to 6 go to groups 3, 2,
    // 1, and rank 7 to group 3. The count must be 1 to 8.
    for (int g = 1; g <= groupCount && next >= 0; ++g) groups[static_cast<size_t>(g)].push_back(keyed[next--].id);
    while (next >= 0)
        for (int g = groupCount; g >= 1 && next >= 0; --g) groups[static_cast<size_t>(g)].push_back(keyed[next--].id);
    return groups;
}

Groups GroupRandomly(const std::vector<ListLine>& selection, int groupCount, Random& random) {
    const int n = static_cast<int>(selection.size());
    std::vector<bool> drawn(static_cast<size_t>(n), false);
    Groups groups;
    for (int k = 1; k <= n; ++k) {
        int line = 0;
        do {
            line = static_cast<int>(std::floor(random.Next() * n)) + 1;
        } while (line < 1 || line > n || drawn[static_cast<size_t>(line - 1)]);
        drawn[static_cast<size_t>(line - 1)] = true;
        groups[static_cast<size_t>((k - 1) % groupCount + 1)].push_back(selection[static_cast<size_t>(line - 1)].data);
    }
    return groups;
}

}  // namespace dorkat
