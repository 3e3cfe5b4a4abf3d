#pragma once
#include <string>
#include <vector>

#include "print/PrintPages.h"
#include "smalltournament/Reports.h"
#include "smalltournament/SmallTournament.h"
#include "store/PlayerTable.h"

namespace dorkat {

// The head line of every page but the playoff chart's: ShortTitle, the
// tournament and the date, padded to 62, then "Page n".
std::string TournamentPageHead(const std::string& tournament, const std::string& date, int page);

// A body line and what it adds to the page's line count.
struct CountedLine {
    std::string text;
    int count = 1;
};
// Lines over pages: after a line that brings the count above linesPerPage,
// with lines remaining, a new page opens with head(page). The count starts
// at firstStart on the first page and laterStart on the others.
PrintPages CountedPages(const std::vector<CountedLine>& body, int linesPerPage, int firstStart, int laterStart,
                        const std::function<PrintPage(int page)>& head, int firstPage = 1);

PrintPages GroupsPrint(const SmallTournament& t, const PlayerTable& players, const std::string& date, int linesPerPage);
PrintPages MatchProgramPrint(const SmallTournament& t, const PlayerTable& players, const std::string& date,
                             int linesPerPage);
// Standings from the rows of the qualification list in its print form.
PrintPages StandingsPrint(const SmallTournament& t, const PlayerTable& players, const std::string& date,
                          int linesPerPage);
PrintPages PlayoffChartPrint(const SmallTournament& t, const SeedingFile& seeding, const std::string& date);
// Master list, then the tournament report on new pages.
PrintPages SanctionedReportsPrint(const SmallTournament& t, const std::vector<ReportedMatch>& playoff,
                                  const PlayerTable& players, const std::string& date, int linesPerPage);

}  // namespace dorkat
