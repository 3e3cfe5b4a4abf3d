/*
 * Shows and prints the monthly ratings of the active players for the rating year. Grid and print
 * both take their players from HistoryPlayers and their month limit from HistoryLastMonth, so they
 * cover the same rows and months. On paper the orientation decides heading, centring and page
 * length, so PrintHistory settles it through the dialogs before it builds the pages. Once the
 * notice is accepted, each way out of PrintHistory sets the printer upright again.
 */
#include "lists/RatingHistory.h"

#include "store/SortedTextList.h"
#include "store/Text.h"

namespace dorkat {

namespace {
const char* const MonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
}

// With rating year 2024, a day in March 2024 gives 3 and one in March 2025 gives 12.
int HistoryLastMonth(const Date& today, int ratingYear) { return today.year > ratingYear ? 12 : today.month; }

std::vector<int> HistoryPlayers(const PlayerTable& players, HistoryOrder order) {
    std::vector<int> ids;
    if (order == HistoryOrder::BySysId) {
        for (int id = 1; id <= players.PlayerCount; ++id)
            if (players[id].PlayerStatus == StatusActive) ids.push_back(id);
        return ids;
    }
    // Name in its column with the Sys Id after it: equal names keep Sys Id order.
    std::vector<std::string> keys;
    for (int id = 1; id <= players.PlayerCount; ++id)
        if (players[id].PlayerStatus == StatusActive) keys.push_back(NameFormat(players[id].Name) + RightAlign(id, 5));
    SortedTextList list;
    list.Assign(std::move(keys));
    // The Sys Id is read back from the last 5 characters, the width it was given in the key; the
    // two must change together.
    for (const std::string& key : list) ids.push_back(static_cast<int>(ToNumber(RightPart(key, 5))));
    return ids;
}

HistoryGrid BuildHistoryGrid(const AppState& s, HistoryOrder order) {
    HistoryGrid g;
    g.caption = order == HistoryOrder::BySysId ? "Rating History by Sys Id" : "Rating History by Name";
    g.lastMonth = HistoryLastMonth(s.clock.Today(), s.Setup.RatingYear);
    g.headers = {"Id", "Name", "Start"};
    // Widths and headers run in parallel, one entry to a column: three here and twelve more from
    // the month loop.
    g.widths = {420, 2100, 420};
    for (const char* m : MonthNames) {
        g.headers.push_back(m);
        g.widths.push_back(420);
    }
    g.sysIds = HistoryPlayers(s.Players, order);
    for (int id : g.sysIds) {
        const PlayerRecord& p = s.Players[id];
        std::vector<std::string> row = {std::to_string(id), p.Name, std::to_string(p.PrimoRating)};
        for (int m = 1; m <= 12; ++m) {
            // Month m is stored under m + 1, so January is read from 2 and December from 13.
            const int v = s.Stats.At(m + 1, id);
            // A month still to come stays blank, while a past one without a rating shows 0; the
            // printed line leaves such a month blank.
            row.push_back(m > g.lastMonth ? std::string() : std::to_string(v < 1 ? 0 : v));
        }
        g.rows.push_back(std::move(row));
    }
    return g;
}

std::string HistoryPrintLine(const AppState& s, int sysId, int lastMonth) {
    const PlayerRecord& p = s.Players[sysId];
    std::string line(1, ' ');
    line += RightAlign(sysId, 4) + NameFormat(p.Name) + RightAlign(p.PrimoRating, 6);
    for (int m = 1; m <= lastMonth; ++m) {
        const int v = s.Stats.At(m + 1, sysId);
        // Five blanks keep the later months under their headings when this one has no rating.
        line += v < 1 ? std::string(5, ' ') : RightAlign(v, 5);
    }
    return line;
}

int HistoryPageLength(const AppState& s, Orientation orientation) {
    return orientation == Orientation::Landscape ? 43 : s.LinesPerPage;
}

PrintPages HistoryPages(const AppState& s, HistoryOrder order, Orientation orientation, int lastMonth) {
    const bool landscape = orientation == Orientation::Landscape;
    const std::string title = CentringBlanks(s.Setup.ListName, landscape ? 110 : 72) + s.Setup.ListName;
    const std::string date = s.clock.ShortDate(s.clock.Today());
    const std::string heading =
        landscape ? "  Id name                    Start  Jan  Feb  Mar  Apr  May  Jun  Jul  Aug  Sep  Oct  Nov  Dec"
                  : "  Id name                    Start  Jan  Feb  Mar  Apr  May  Jun  Jul";
    auto head = [&](int page) -> PrintPage {
        const std::string line = std::string(ShortTitle) + "    Rating History " +
                                 std::string(landscape ? 28 : 0, ' ') + "    Printed " + date + "     Page " +
                                 std::to_string(page);
        return {"", title, "", line, "", heading, ""};
    };
    std::vector<std::string> body;
    for (int id : HistoryPlayers(s.Players, order)) body.push_back(HistoryPrintLine(s, id, lastMonth));
    // The first page counts from 0 and so holds six lines more than the others.
    return PagedLines(body, HistoryPageLength(s, orientation), 0, 6, head);
}

void PrintHistory(AppState& s, HistoryOrder order) {
    if (s.dialogs.Message(HistoryOrientationNotice, Buttons::OkCancel, Icon::Information) != Answer::Ok) return;
    const int lastMonth = HistoryLastMonth(s.clock.Today(), s.Setup.RatingYear);
    Printer& printer = s.printer;
    auto upright = [&] { printer.SetOrientation(Orientation::Portrait); };
    if (!ChoosePrintFont(printer)) return upright();
    // Eight months or more call for landscape, seven or fewer for portrait. The set-up dialog
    // comes up only for a mismatch, such as August in portrait or July in landscape.
    const Orientation now = printer.GetOrientation();
    const bool unsuited =
        (now == Orientation::Landscape && lastMonth <= 7) || (now == Orientation::Portrait && lastMonth >= 8);
    if (unsuited && !printer.PrintSetup()) return upright();
    if (!printer.ChoosePrinter()) return upright();
    // The orientation is asked for again, as the dialogs since the first look can have changed it.
    SendPages(printer, HistoryPages(s, order, printer.GetOrientation(), lastMonth));
    upright();
}

}  // namespace dorkat
