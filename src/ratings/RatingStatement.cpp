/*
 * Shows how one player's rating moved through the year by replaying the calculation and recording
 * what it reports. BuildRatingStatement passes a Watcher to CalculateRatings; its callbacks fill
 * the statement row by row during the run, and the stored rating is derived once the run has
 * returned. HeadLines and BodyLines turn the finished statement into text, which StatementLines
 * joins into one listing and StatementPages splits into pages for PrintStatement. Opponents' names
 * are looked up only when the text is made, so the player table must still be the one the
 * statement was built from.
 */
#include "ratings/RatingStatement.h"

#include <cmath>
#include <cstdio>

#include "ratings/CalcWindowRules.h"
#include "store/Text.h"

namespace dorkat {

namespace {

// Writes straight into the caller's statement, which must therefore outlive the run.
class Watcher : public DuelObserver {
public:
    explicit Watcher(RatingStatement& st) : st_(st) {}
    int Watched() const override { return st_.SysId; }
    void Started(double rating) override {
        st_.StartRating = rating;
        st_.EndRating = rating;
    }
    void Applied(const AppliedDuel& duel) override { st_.Rows.push_back({duel, false, 0}); }
    void DayClosed(int, const std::string&, double rating) override {
        // The run reports a day's duels before its close, so the last row belongs to that day; its
        // earlier rows keep ClosesDay false.
        if (!st_.Rows.empty()) {
            st_.Rows.back().ClosesDay = true;
            st_.Rows.back().RatingAfterDay = rating;
        }
        st_.EndRating = rating;
    }

private:
    RatingStatement& st_;
};

std::string Fixed(const char* format, double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}

// The empty entry 0 lets a month number from 1 to 12 serve as the index.
const char* const kMonths[] = {"",     "January", "February",  "March",   "April",    "May",     "June",
                               "July", "August",  "September", "October", "November", "December"};

std::string ColumnHead() {
    return "Date   Sys Id Opponent                Own  Opp.  Expect. K   Result Adjustment  Rating after day";
}

std::string RowText(const AppState& s, const StatementRow& r) {
    const AppliedDuel& d = r.Duel;
    char date[16];
    std::snprintf(date, sizeof date, "%02d-%-2s", d.Month, d.Day.c_str());
    const std::string name = d.Opponent ? s.Players[d.Opponent].Name : std::string("(no such player)");
    const std::string opponent = d.Opponent ? std::to_string(d.Opponent) : std::string("-");
    const char* result = d.Score == 1 ? "won " : d.Score == 0 ? "lost" : "draw";
    // The column widths must follow ColumnHead. Group 2 with constant 24 prints as "2/24"; the
    // casts to long lose nothing on whole-number ratings but would cut a fraction off the
    // constant.
    std::string line = LeftAlign(date, 7) + RightAlign(opponent, 6) + " " + LeftAlign(name.substr(0, 20), 20) + " " +
                       RightAlign(static_cast<long>(d.OwnRating), 5) + " " +
                       RightAlign(static_cast<long>(d.OpponentRating), 5) + " " + Fixed("%7.4f", d.Expectancy) + " " +
                       LeftAlign(std::to_string(d.Group) + "/" + std::to_string(static_cast<long>(d.Constant)), 5) +
                       " " + result + " " + Fixed("%+11.4f", d.Adjustment);
    if (r.ClosesDay) line += "  " + Fixed("%10.4f", r.RatingAfterDay);
    return line;
}

std::vector<std::string> HeadLines(const RatingStatement& st) {
    const std::string months =
        st.ToMonth <= 1 ? std::string("January") : std::string("January to ") + kMonths[st.ToMonth];
    return {"Rating statement of " + st.Name + ", Sys Id " + std::to_string(st.SysId) + ", rating year " +
            std::to_string(st.Year) + ", " + months};
}

std::vector<std::string> BodyLines(const AppState& s, const RatingStatement& st) {
    std::vector<std::string> body;
    body.push_back("Start rating " + Fixed("%.4f", st.StartRating));
    body.push_back("");
    for (const StatementRow& r : st.Rows) body.push_back(RowText(s, r));
    if (st.Rows.empty()) body.push_back("No rated duels.");
    body.push_back("");
    body.push_back(std::to_string(st.Rows.size()) + " rated duels, change " + Fixed("%+.4f", st.Change()));
    body.push_back("Rating after " + std::string(kMonths[st.ToMonth]) + " " + Fixed("%.4f", st.EndRating) +
                   ", stored as " + std::to_string(st.StoredRating));
    if (st.PlayerFileRating != st.StoredRating)
        body.push_back("The player file holds " + std::to_string(st.PlayerFileRating) +
                       ": results have changed since the last calculation run.");
    for (const std::string& name : st.LeftOut)
        body.push_back("Left out, as by the calculation: " + name + " (not validated)");
    return body;
}

}  // namespace

int StatementToMonth(const AppState& s) { return std::stoi(CalcToMonthText(s.clock.Today(), s.Setup.RatingYear)); }

// sysId must name a player in the table and toMonth lie in 1 to 12. A failed read only sets
// ReadError; the text and print functions do not test it, so look at it before calling them.
RatingStatement BuildRatingStatement(AppState& s, int sysId, int toMonth) {
    RatingStatement st;
    st.SysId = sysId;
    st.Name = s.Players[sysId].Name;
    st.Year = s.Setup.RatingYear;
    st.ToMonth = toMonth;
    st.PlayerFileRating = s.Players[sysId].Rating;
    Watcher watcher(st);
    const CalculationResult r = CalculateRatings(s, 1, toMonth, nullptr, CalculationMode::Trace, &watcher);
    st.LeftOut = r.LeftOut;
    st.ReadError = r.ReadError;
    // As the run stores it: nearest whole number; one too large stays unstored.
    const double rounded = std::nearbyint(st.EndRating);
    // At a tie the default rounding mode takes the even number: 1800.5 gives 1800, 1801.5 gives
    // 1802. Outside the 16-bit range the player file's figure stands, so BodyLines adds no note
    // about a difference.
    st.StoredRating = rounded >= -32768 && rounded <= 32767 ? static_cast<int>(rounded) : st.PlayerFileRating;
    return st;
}

std::vector<std::string> StatementLines(const AppState& s, const RatingStatement& st) {
    std::vector<std::string> lines = HeadLines(st);
    lines.push_back("");
    lines.push_back(ColumnHead());
    const std::vector<std::string> body = BodyLines(s, st);
    lines.insert(lines.end(), body.begin(), body.end());
    return lines;
}

PrintPages StatementPages(const AppState& s, const RatingStatement& st) {
    const std::string date = s.clock.ShortDate(s.clock.Today());
    const std::vector<std::string> title = HeadLines(st);
    auto head = [&](int page) {
        PrintPage p{"", CentringBlanks(s.Setup.ListName, s.PrintWidth) + s.Setup.ListName, "",
                    LeftAlign(ShortTitle, 52) + date + "     Page " + std::to_string(page), ""};
        p.insert(p.end(), title.begin(), title.end());
        p.push_back("");
        p.push_back(ColumnHead());
        p.push_back("");
        return p;
    };
    // Counts what head returns: five opening lines, one title line, then a blank, the column head
    // and a blank. A line added to head or HeadLines changes this number.
    const int headLines = 9;
    return PagedLines(BodyLines(s, st), s.LinesPerPage, headLines, headLines, head);
}

void PrintStatement(AppState& s, const RatingStatement& st) {
    // The lines are wider than an upright page.
    s.printer.SetOrientation(Orientation::Landscape);
    if (!BeginPrint(s.printer)) {
        // The printer belongs to the shared state, so a cancelled print also puts it back to
        // portrait for whatever prints next.
        s.printer.SetOrientation(Orientation::Portrait);
        return;
    }
    SendPages(s.printer, StatementPages(s, st));
    s.printer.SetOrientation(Orientation::Portrait);
}

}  // namespace dorkat
