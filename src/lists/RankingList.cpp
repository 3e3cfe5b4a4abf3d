/*
 * Ranks the active, rated players and shows or prints them with their movements since a saved
 * snapshot. The snapshot has two halves: the Sys Ids in rank order in the old-ranking file, and
 * OldRating in the player records. RankingPrintOrder feeds window, print and snapshot alike, so
 * positions counted from it can be compared. A print must come before UpdateOldRanking, which sets
 * the old ratings to the present ones and would leave no rating movement to show.
 */
#include "lists/RankingList.h"

#include <algorithm>
#include <cmath>

#include "store/RecordFormat.h"
#include "store/SortedTextList.h"
#include "store/Text.h"

namespace dorkat {

int OldRanking::PositionOf(int sysId) const {
    const auto at = std::find(sysIds.begin(), sysIds.end(), sysId);
    return at == sysIds.end() ? 0 : static_cast<int>(at - sysIds.begin()) + 1;
}

std::optional<OldRanking> ReadOldRanking(const DataDir& dir) {
    const auto bytes = dir.Read(OldRankingFileName);
    if (!bytes) return std::nullopt;
    RecordReader reader(*bytes);
    OldRanking old;
    if (!reader.ReadDate(old.written)) return std::nullopt;
    // The Sys Ids in rank order; a value that is no Sys Id holds its
    // position for nobody, and the reading goes on.
    while (auto v = reader.Next()) {
        // An empty value takes no position, unlike a bad one: "12", "x", "7" is read as 12, 0, 7,
        // which keeps 7 in third place.
        if (v->IsEmpty()) continue;
        const double id = IsNumeric(v->text) ? ToNumber(v->text) : 0;
        // The range is checked before the conversion, as a double too large for int has no defined
        // result. 0 matches nobody because Sys Ids start at 1.
        old.sysIds.push_back(std::fabs(id) <= MaxPlayers ? static_cast<int>(RoundHalfEven(id)) : 0);
    }
    return old;
}

std::string FormatOldRanking(const Date& written, const std::vector<int>& sysIds) {
    RecordWriter w;
    w.DateValue(written).End();
    for (int id : sysIds) w.Int(id).End();
    return w.Take();
}

std::string RatingMovement(const PlayerRecord& p) {
    // Blanks keep the 5 characters filled, because the rank movement follows on the same line.
    // From 1500 to 1520 gives "  20+", from 1520 to 1480 gives "  40-".
    if (p.OldRating < 1) return std::string(5, ' ');
    const int diff = p.Rating - p.OldRating;
    if (diff > 0) return RightAlign(diff, 4) + "+";
    if (diff < 0) return RightAlign(-diff, 4) + "-";
    return std::string(5, ' ');
}

std::string PositionMovement(int oldPosition, int newPosition, int width) {
    if (oldPosition < 1 || oldPosition == newPosition) return {};
    // A smaller position is a better one, so going from 9 to 4 is 5 places up and gets a plus.
    if (newPosition < oldPosition) return RightAlign(oldPosition - newPosition, width) + "+";
    return RightAlign(newPosition - oldPosition, width) + "-";
}

bool IsRanked(const PlayerRecord& p) { return p.PlayerStatus == StatusActive && p.Rating > 0; }

namespace {

// One part of the carried totals; a part no count can reach ("9e99" in a
// hand-edited file) counts as none, so that the sums stay in range.
long CarriedPart(std::string_view text) {
    const double v = ToNumber(text);
    return std::fabs(v) < 1e9 ? RoundHalfEven(v) : 0;
}

}  // namespace

// This year's results plus the earlier years' carried in CarriedTotals
// (wins in its first 4 characters, draws in the next 3, losses in its last 4).
Totals TotalsOf(const PlayerRecord& p) {
    Totals t{p.Won, p.Drawn, p.Lost};
    const std::string carried = p.CarriedTotals.AsText();
    // Shorter text adds nothing at all, since its fields could not be told apart. "  12  3  45"
    // adds 12 wins, 3 draws and 45 losses.
    if (carried.size() >= 11) {
        t.won += CarriedPart(carried.substr(0, 4));
        t.drawn += CarriedPart(carried.substr(4, 3));
        t.lost += CarriedPart(RightPart(carried, 4));
    }
    return t;
}

std::vector<int> RankingPrintOrder(const PlayerTable& players) {
    std::vector<std::string> keys;
    for (int id = 1; id <= players.PlayerCount; ++id) {
        const PlayerRecord& p = players[id];
        if (!IsRanked(p)) continue;
        const Totals t = TotalsOf(p);
        // Right-aligned numbers compare as text the way they do as numbers: a rating of 950
        // becomes " 950" and sorts below "1020". A tie passes on to the next field, and the Sys Id
        // makes each key different.
        keys.push_back(RightAlign(p.Rating, 4) + RightAlign(t.won, 4) + RightAlign(t.drawn, 3) + RightAlign(t.lost, 4) +
                       NameFormat(p.Name) + RightAlign(id, 4) + RightAlign(p.PlayerStatus, 2));
    }
    SortedTextList list;
    list.Assign(std::move(keys));
    // Highest first: the sorted keys from the last; the Sys Id stands before
    // the 2-character status at the key's end.
    std::vector<int> order;
    for (int i = list.Count() - 1; i >= 0; --i)
        order.push_back(static_cast<int>(ToNumber(RightPart(list[i], 6).substr(0, 4))));
    return order;
}

ListViewContent RankingListView(AppState& s) {
    s.RankingCache.Clear();
    ListViewContent v;
    v.caption = "Ranking List";
    v.windowWidth = 7000;
    v.listWidth = 6600;
    v.selectFirst = true;
    v.heading = " Rank  Id  Name" + std::string(18, ' ') + "Rating  +/- Rank+/-";
    const auto old = ReadOldRanking(s.dir);
    if (old) v.caption += " with movements since " + s.clock.ShortDate(old->written);
    int position = 0;
    for (int id : RankingPrintOrder(s.Players)) {
        const PlayerRecord& p = s.Players[id];
        ++position;
        std::string line = RightAlign(position, 4) + RightAlign(id, 5) + " " + NameFormat(p.Name) +
                           RightAlign(p.Rating, 5) + RatingMovement(p);
        // Without an old ranking the line has no rank movement, but the rating movement still
        // shows, as it comes from the player record.
        if (old) line += PositionMovement(old->PositionOf(id), position, 5);
        v.lines.push_back(std::move(line));
    }
    return v;
}

PrintPages RankingListPages(const AppState& s, const std::vector<int>& order, const OldRanking* old) {
    const std::string& listName = s.Setup.ListName;
    const std::string today = s.clock.ShortDate(s.clock.Today());
    const std::string title = CentringBlanks(listName, s.PrintWidth) + listName;
    const std::string shortTitle = ShortTitle;
    auto head = [&](int page) -> PrintPage {
        const std::string number = "     Page " + std::to_string(page);
        if (old)
            return {
                "",
                title,
                "",
                shortTitle + "    Movements since " + s.clock.ShortDate(old->written) + "    Printed " + today + number,
                "",
                std::string(57, ' ') + "Rating Rank",
                "    Rank   Id Name                     Rating Won  D Lost +/-   +/-",
                ""};
        // Blanks bring the date to the same column for short titles of up to 52 characters: 20
        // characters get 32 blanks. The test comes first because an unsigned difference below zero
        // would wrap to a huge count.
        const size_t gap = shortTitle.size() < 52 ? 52 - shortTitle.size() : 0;
        return {"", title,
                "", shortTitle + std::string(gap, ' ') + today + number,
                "", "    Rank   Id Name                     Rating Won  D Lost",
                ""};
    };
    std::vector<std::string> body;
    int position = 0;
    for (int id : order) {
        const PlayerRecord& p = s.Players[id];
        const Totals t = TotalsOf(p);
        ++position;
        std::string line = std::string(4, ' ') + RightAlign(position, 4) + RightAlign(id, 5) + " " +
                           NameFormat(p.Name) + RightAlign(p.Rating, 7) + RightAlign(t.won, 5) +
                           RightAlign(t.drawn, 3) + RightAlign(t.lost, 4);
        if (old) line += RatingMovement(p) + PositionMovement(old->PositionOf(id), position, 6);
        body.push_back(std::move(line));
    }
    return PagedLines(body, s.LinesPerPage, 6, 6, head);
}

bool UpdateOldRanking(AppState& s, const std::vector<int>& order) {
    // The old ranking and the old ratings are one snapshot: both files
    // change together, and the table follows only once they are written,
    // so that the two never tell different stories.
    PlayerTable updated = s.Players;
    // Players outside this order keep the old rating they had.
    for (int id : order) updated[id].OldRating = updated[id].Rating;
    const std::vector<FileBytes> files{{OldRankingFileName, FormatOldRanking(s.clock.Today(), order)},
                                       {PlayerFileName, FormatPlayerFile(updated)}};
    const IoResult written = s.dir.WriteTogether(files);
    ReportWrite(s, written);
    // A change decided but not finished is finished at the next start.
    if (written || written.decided) s.Players = std::move(updated);
    // A write that was decided but did not finish gives false here, although the table has already
    // taken the new ratings.
    return written.ok;
}

void PrintRankingList(AppState& s) {
    const auto old = ReadOldRanking(s.dir);
    // With no readable old ranking there is nothing to compare, so no question is asked and a
    // first one is written after the print.
    bool update = true;
    bool movements = false;
    if (old) {
        const long days = s.clock.Today().Serial() - old->written.Serial();
        const Answer a = s.dialogs.Message(std::to_string(days) +
                                               " days have passed since you updated the file with\r"
                                               "rating/ranking movements. Do you wish to update this file now?",
                                           Buttons::YesNo, Icon::Question, "Old rating/ranking file update");
        update = a == Answer::Yes;
        // Choosing the update brings the movements along, since this is the last print that can
        // show them; the second question is put only after a no.
        movements = update || s.dialogs.Message("Do you wish to print the rating/ranking movements?", Buttons::YesNo,
                                                Icon::Question, "Ranking List layout") == Answer::Yes;
    }
    // A cancel here drops the update as well, even when it was chosen.
    if (!BeginPrint(s.printer)) return;
    const std::vector<int> order = RankingPrintOrder(s.Players);
    // movements can be true only when old holds a value, so old is dereferenced only then. The
    // same order goes to the print and to the file, so the saved positions are the printed ones.
    SendPages(s.printer, RankingListPages(s, order, movements ? &*old : nullptr));
    if (update) UpdateOldRanking(s, order);
}

}  // namespace dorkat
