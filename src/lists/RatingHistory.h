#pragma once
#include <string>
#include <vector>

#include "print/PrintPages.h"
#include "store/AppState.h"

namespace dorkat {

enum class HistoryOrder { BySysId = 1, ByName = 2 };

// The last month shown: this month while the calendar year is not later
// than the rating year, December once the rating year has ended.
int HistoryLastMonth(const Date& today, int ratingYear);

// The active players in Sys Id order, or in the (case-insensitive) order
// of their names.
std::vector<int> HistoryPlayers(const PlayerTable& players, HistoryOrder order);

// The grid of the rating history window: 15 columns, a header row, one
// row per active player.
struct HistoryGrid {
    std::string caption;
    std::vector<std::string> headers;
    std::vector<int> widths;  // twips
    std::vector<int> sysIds;  // of each row
    std::vector<std::vector<std::string>> rows;
    int lastMonth = 0;
};
HistoryGrid BuildHistoryGrid(const AppState& s, HistoryOrder order);

// One printed player line, months January to lastMonth.
std::string HistoryPrintLine(const AppState& s, int sysId, int lastMonth);
// The whole printout in this orientation, page heads included.
PrintPages HistoryPages(const AppState& s, HistoryOrder order, Orientation orientation, int lastMonth);
// The page length of the printout: LinesPerPage upright, 43 on its side.
int HistoryPageLength(const AppState& s, Orientation orientation);

inline constexpr const char* HistoryOrientationNotice =
    "If current month is August or later\r"
    "you must specify landscape orientation\r"
    "and your printer and printer driver must\r"
    "support this orientation";

// The notice, the font dialog, the print set-up dialog when the orientation
// does not suit the months, the printer dialog, then the printout. Any
// refusal ends it with nothing printed; the printer is left upright.
void PrintHistory(AppState& s, HistoryOrder order);

}  // namespace dorkat
