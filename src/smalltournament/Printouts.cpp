/*
 * Lays the tournament held in memory out as printable pages, each a list of text lines. The list
 * printouts build a body of counted lines and pass it to CountedPages, together with a callback
 * that makes the head of any page it opens; the playoff chart is drawn by hand as a single page.
 * Columns line up only through fixed widths and padding, so a change to one width has to be
 * matched in the heading above it. The tournament is only read, so its header, tables and the
 * player names must be filled in before a printout is asked for.
 */
#include "smalltournament/Printouts.h"

#include "smalltournament/Grouping.h"
#include "smalltournament/MatchProgram.h"
#include "smalltournament/Standings.h"
#include "store/Constants.h"
#include "store/Text.h"

namespace dorkat {

std::string TournamentPageHead(const std::string& tournament, const std::string& date, int page) {
    std::string head = std::string(ShortTitle) + "     Tournament " + tournament + "  " + date;
    // A longer head is not cut: from 62 characters on, "Page" follows the date directly, with no
    // blank between.
    if (head.size() < 62) head.resize(62, ' ');
    return head + "Page " + std::to_string(page);
}

// The count is tested after a line has been placed, so the line that passes the limit still stands
// on the old page. With linesPerPage 60, a start of 6 and lines of count 1, the 55th line makes 61
// and the next page opens. A line of count 0 is printed without moving the count.
PrintPages CountedPages(const std::vector<CountedLine>& body, int linesPerPage, int firstStart, int laterStart,
                        const std::function<PrintPage(int page)>& head, int firstPage) {
    PrintPages pages;
    // Opened before the loop, so pages.back() is valid from the first line on and an empty body
    // still gives one page with its head.
    pages.push_back(head(firstPage));
    int counter = firstStart;
    for (size_t i = 0; i < body.size(); ++i) {
        pages.back().push_back(body[i].text);
        counter += body[i].count;
        if (counter > linesPerPage) {
            // The size is read before the new page is added: with firstPage 1 and one page
            // present, the new one gets number 2.
            pages.push_back(head(firstPage + static_cast<int>(pages.size())));
            counter = laterStart;
        }
    }
    return pages;
}

namespace {

PrintPage HeadBlock(const SmallTournament& t, const std::string& date, int page) {
    return {"", TournamentPageHead(t.TournamentName, date, page), ""};
}

// n must not be negative, since the cast would turn it into an enormous length.
std::string Blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

// Only lengthens: a text already wider than the column stays whole and pushes what follows to the
// right.
std::string PadTo(std::string s, size_t columns) {
    if (s.size() < columns) s.resize(columns, ' ');
    return s;
}

// Ids outside 1..MaxPlayers get the NonMatchingId value instead of an index into the table. It is
// static because a reference to it is returned.
const TextOrNumber& Membership(const PlayerTable& players, int id) {
    static const TextOrNumber none = TextOrNumber::Number(NonMatchingId);
    if (id < 1 || id > MaxPlayers) return none;
    return players[id].MembershipNo;
}

}  // namespace

// The group number stands only beside the first player of a group; the others get five blanks, the
// width of the three-place number and its two blanks, so the ids stay in one column. Empty groups
// leave no trace.
PrintPages GroupsPrint(const SmallTournament& t, const PlayerTable& players, const std::string& date,
                       int linesPerPage) {
    std::vector<CountedLine> body;
    for (int g = 1; g <= t.Header.GroupCount; ++g) {
        if (t.GroupSize(g) == 0) continue;
        for (int p = 1; p <= t.GroupSize(g); ++p) {
            const int id = t.Entry(g, p).SysId;
            body.push_back({Blanks(10) + (p == 1 ? RightAlign(g, 3) + "  " : Blanks(5)) + "  (" + RightAlign(id, 3) +
                                ") " + NameOf(players, id),
                            1});
        }
        // The gap after a group counts 0, so it takes a line on the paper but does not bring the
        // page break nearer.
        body.push_back({"", 0});
    }
    return CountedPages(body, linesPerPage, 6, 6, [&](int page) {
        PrintPage head = HeadBlock(t, date, page);
        head.insert(head.end(), {Blanks(23) + "Round-Robin knockout groups", Blanks(23) + std::string(27, '='), "",
                                 Blanks(10) + "Group        Player", ""});
        return head;
    });
}

// Goes through the match table round by round and leaves out cells without a match. A match
// without a result is still listed, since only HasMatch decides.
PrintPages MatchProgramPrint(const SmallTournament& t, const PlayerTable& players, const std::string& date,
                             int linesPerPage) {
    std::vector<CountedLine> body;
    for (int r = 1; r <= t.Header.RoundCount; ++r) {
        for (int k = 1; k <= t.Header.TableCount; ++k) {
            const MatchCell& c = t.Cell(r, k);
            if (!c.HasMatch()) continue;
            body.push_back({RightAlign(r, 3) + RightAlign(k, 6) + " (" + RightAlign(c.Player1, 3) + ") " +
                                NameFormat(NameOf(players, c.Player1)) + ResultText(c) + "(" +
                                RightAlign(c.Player2, 3) + ") " + NameOf(players, c.Player2),
                            1});
        }
        // Unlike the gap in GroupsPrint, this one counts as a line, and a round without matches
        // adds it too.
        body.push_back({"", 1});
    }
    return CountedPages(body, linesPerPage, 7, 7, [&](int page) {
        PrintPage head = HeadBlock(t, date, page);
        head.insert(head.end(), {Blanks(25) + "Match Program", Blanks(25) + std::string(13, '='), "",
                                 "Round Table     Player               Result      Player", ""});
        return head;
    });
}

// Keeps the order in which QualificationRows delivers the rows; firstOfGroup alone decides where a
// group number and a separating blank line go.
PrintPages StandingsPrint(const SmallTournament& t, const PlayerTable& players, const std::string& date,
                          int linesPerPage) {
    // Comparing with 1 is enough after a load, because LoadHeader turns any nonzero flag into 1.
    const bool award = t.Header.TwoOneAward == 1;
    std::vector<CountedLine> body;
    bool firstGroup = true;
    for (const QualificationRow& q : QualificationRows(t, QualificationForm::Print)) {
        if (q.firstOfGroup && !firstGroup) body.push_back({"", 1});
        if (q.firstOfGroup) firstGroup = false;
        body.push_back({Blanks(8) + (q.firstOfGroup ? RightAlign(q.group, 3) : Blanks(3)) + RightAlign(q.points, 6) +
                            Blanks(4) + q.pointRatio + " " + q.duelRatio + " (" + RightAlign(q.sysId, 3) + ") " +
                            NameOf(players, q.sysId),
                        1});
    }
    // The award sentence makes each head one line longer, so the count starts one higher: with
    // linesPerPage 60 a page takes 53 rows instead of 54.
    const int start = award ? 8 : 7;
    PrintPages pages = CountedPages(body, linesPerPage, start, start, [&](int page) {
        PrintPage head = HeadBlock(t, date, page);
        head.insert(head.end(), {Blanks(21) + "Round-Robin Standings", Blanks(21) + std::string(21, '='), ""});
        if (award) head.push_back("  Players in small groups have been awarded a 2-1 victory.");
        head.insert(head.end(),
                    {"", "                     Point    Duel", "        Group Points Ratio   Ratio       Player", ""});
        // This extra blank on the first page is not in the count, as both starts are the same.
        if (page == 1) head.push_back("");
        return head;
    });
    return pages;
}

// Draws the bracket for four players, or for eight when the seeding lists more than four.
// Neighbours in the list meet in the first round: 1 with 2, 3 with 4, and so on.
PrintPages PlayoffChartPrint(const SmallTournament& t, const SeedingFile& seeding, const std::string& date) {
    PrintPage page = {"",
                      "   Tournament " + t.TournamentName + "  " + date + "  Page" + " 1",
                      "",
                      Blanks(15) + "Single Elimination Playoff",
                      Blanks(15) + std::string(26, '='),
                      "",
                      Blanks(15) + "Seeding method: " + seeding.Method,
                      "",
                      ""};
    for (int i = 0; i < 8; ++i) page.push_back("");
    // A place beyond the end of the list gives an empty text, so the lines of the chart keep their
    // shape when players are missing. k counts from 1, the vector from 0.
    auto entry = [&](int k) {
        if (k < 1 || k > static_cast<int>(seeding.Players.size())) return std::string();
        const SeedLine& p = seeding.Players[static_cast<size_t>(k - 1)];
        return Blanks(5) + RightAlign(Trim(p.Label).empty() ? p.Label : Trim(p.Label), 2) + " (" +
               RightAlign(Trim(p.SysId), 3) + ") " + p.Name;
    };
    // Fills up to column 37 and adds eight underscores, ending in column 45, just before the bar
    // in column 46. The entry has 14 columns in front of the name, so names of up to 23 characters
    // keep the line straight.
    auto rule = [](std::string s) { return PadTo(std::move(s), 37) + std::string(8, '_'); };
    // The column counts from 1: for 46 the text is padded to 45 and the bar becomes character 46.
    auto bar = [](std::string s, int column) { return PadTo(std::move(s), static_cast<size_t>(column - 1)) + "|"; };
    // The bar stands in column 46 and the dashes run to column 54, which makes them meet the
    // second-round bar in column 55.
    const std::string dashes46 = Blanks(45) + "|--------";
    if (seeding.Players.size() <= 4) {
        page.push_back(rule(entry(1)));
        page.push_back(bar(entry(2), 46) + " ");
        page.push_back(dashes46);
        page.push_back(bar(rule(entry(3)), 46));
        page.push_back(entry(4));
    } else {
        page.push_back(rule(entry(1)));
        page.push_back(bar(entry(2), 46) + " ");
        page.push_back(dashes46);
        page.push_back(bar(bar(rule(entry(3)), 46), 55));
        page.push_back(bar(entry(4), 55));
        page.push_back(Blanks(54) + "|--------");
        page.push_back(bar(rule(entry(5)), 55));
        page.push_back(bar(bar(entry(6), 46), 55));
        page.push_back(dashes46);
        page.push_back(bar(rule(entry(7)), 46));
        page.push_back(entry(8));
    }
    return {page};
}

// Paginates the master list and the match report separately, then joins them. Both show membership
// numbers taken from the player table by Sys Id.
PrintPages SanctionedReportsPrint(const SmallTournament& t, const std::vector<ReportedMatch>& playoff,
                                  const PlayerTable& players, const std::string& date, int linesPerPage) {
    std::vector<CountedLine> master;
    for (int id : TournamentPlayers(t)) {
        master.push_back({Blanks(11) + RightAlign(id, 4) + NameFormat(NameOf(players, id)) + Blanks(6) +
                              RightAlign(Membership(players, id).AsText(), 8),
                          1});
    }
    master.push_back({"", 0});
    PrintPages pages = CountedPages(master, linesPerPage, 0, 0, [&](int page) {
        PrintPage head = HeadBlock(t, date, page);
        head.insert(head.end(), {Blanks(13) + "DC Master List for event " + t.Header.EventId, "",
                                 Blanks(11) + "  No Name                       DC-Number", ""});
        return head;
    });

    // The report, three results to a line.
    std::vector<CountedLine> report;
    // add collects results here until a line is full, so both variables must be reset before a new
    // round or the playoff; otherwise results would run on under the wrong round number.
    std::string line;
    int onLine = 0;
    auto add = [&](int round, int winner, int loser, bool draw) {
        if (onLine == 0) line = RightAlign(round, 3) + Blanks(3);
        line += RightAlign(Membership(players, winner).AsText(), 6) +
                RightAlign(Membership(players, loser).AsText(), 7) + (draw ? "   X  " : Blanks(6));
        // The third result stores the line and empties it, so what is left afterwards is always an
        // unfinished line of one or two results.
        if (++onLine == 3) {
            report.push_back({line, 1});
            onLine = 0;
            line.clear();
        }
    };
    for (int r = 1; r <= t.Header.RoundCount; ++r) {
        onLine = 0;
        line.clear();
        for (int k = 1; k <= t.Header.TableCount; ++k) {
            const MatchCell& c = t.Cell(r, k);
            if (!c.HasMatch() || !c.HasResult()) continue;
            if (c.Duels1 < c.Duels2)
                add(r, c.Player2, c.Player1, false);
            else
                add(r, c.Player1, c.Player2, c.Duels1 == c.Duels2);
        }
        // Stores the unfinished line, or a blank one when nothing is left over. Four results give
        // a full line and a line with one result; three give a full line and a blank.
        report.push_back({onLine > 0 ? line : std::string(), 1});
    }
    report.push_back({"", 0});
    onLine = 0;
    line.clear();
    for (const ReportedMatch& m : playoff) add(m.round, m.winner, m.loser, false);
    if (onLine > 0) report.push_back({line, 1});
    // The report continues the numbering: after a master list of two pages it begins on page 3.
    const int first = static_cast<int>(pages.size()) + 1;
    PrintPages reportPages = CountedPages(
        report, linesPerPage, 1, 0,
        [&](int page) {
            PrintPage head = HeadBlock(t, date, page);
            head.insert(head.end(), {Blanks(15) + "Tournament Report for event " + t.Header.EventId, "",
                                     "Round Winner  Loser Draw Winner  Loser Draw Winner  Loser Draw", ""});
            return head;
        },
        first);
    pages.insert(pages.end(), reportPages.begin(), reportPages.end());
    return pages;
}

}  // namespace dorkat
