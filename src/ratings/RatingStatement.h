#pragma once
#include <string>
#include <vector>

#include "print/PrintPages.h"
#include "ratings/CalculateRatings.h"
#include "store/AppState.h"

namespace dorkat {

// One rated duel of the statement; the day's last duel carries the rating
// the day closed with.
struct StatementRow {
    AppliedDuel Duel;
    bool ClosesDay = false;
    double RatingAfterDay = 0;
};

// Every rated duel of one player in the rating year up to a month, as the
// calculation run applies them, so that the statement and the run cannot
// disagree.
struct RatingStatement {
    int SysId = 0;
    std::string Name;
    int Year = 0;
    int ToMonth = 0;
    double StartRating = 0;
    double EndRating = 0;      // as the run leaves it, before rounding
    int StoredRating = 0;      // what the run would store
    int PlayerFileRating = 0;  // what the player file holds now
    std::vector<StatementRow> Rows;
    std::vector<std::string> LeftOut;  // tournament files without the validation mark
    std::string ReadError;             // a file that cannot be read: no statement

    double Change() const { return EndRating - StartRating; }
};

// Runs the calculation from January to toMonth without changing the stores
// or any file, watching the player.
RatingStatement BuildRatingStatement(AppState& s, int sysId, int toMonth);
// The month the statement runs to by default: the calculation window's.
int StatementToMonth(const AppState& s);

// The statement as text lines (Windows-1252), head and summary included.
std::vector<std::string> StatementLines(const AppState& s, const RatingStatement& st);
// The printed pages: the list head and the column heads on every page.
PrintPages StatementPages(const AppState& s, const RatingStatement& st);
// Font and printer dialogs, then the pages; nothing when one is cancelled.
void PrintStatement(AppState& s, const RatingStatement& st);

}  // namespace dorkat
