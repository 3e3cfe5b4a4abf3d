/*
 * Gathers what the register, the tournament files and the month files hold for a year and turns it
 * into list lines, player names or a count. The register leads the way: its names decide which
 * tournament files are read, and a file's own date decides the month it belongs to. The month
 * files are read beside them by year and month. The overview lines have fixed columns, which
 * NameResultPlayers later cuts apart again to find the two players.
 */
#include "controlcentre/ResultOverview.h"

#include <algorithm>
#include <optional>

#include "results/MonthFile.h"
#include "results/ResultFileNames.h"
#include "results/TournamentRegister.h"
#include "results/TournamentResultFile.h"
#include "store/SortedTextList.h"
#include "store/Text.h"

namespace dorkat {

const char* MonthName(int month) {
    static const char* const names[12] = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};
    return month >= 1 && month <= 12 ? names[month - 1] : "";
}

int MonthNumberOfDate(std::string_view date) {
    const std::string m = MonthOfDate(date);
    return IsNumeric(m) ? static_cast<int>(ToNumber(m)) : 0;
}

FileOverviewResult MakeFileOverview(DataDir& dir, int ratingYear) {
    FileOverviewResult out;
    if (auto reg = ReadRegister(dir, ratingYear)) {
        std::vector<std::string> names;
        // Dashed before sorting, so the order is that of the shown form; a placeholder is shown as
        // it stands.
        for (const auto& v : reg->Values) names.push_back(IsRegisterPlaceholder(v) ? v : DashedName(v));
        SortedTextList sorted;
        sorted.Assign(std::move(names));
        out.lines = sorted.Lines();
    } else if (!dir.Exists(RegisterFileName(ratingYear))) {
        out.registerProblem = WriteRegisterPlaceholder(dir, ratingYear, RegisterPlaceholder);
        out.registerCreated = out.registerProblem.ok;
    } else {
        // A register that is there but cannot be read is never replaced:
        // it names the tournaments that count for the year.
        out.registerProblem = IoResult::Fail("Cannot read " + dir.Resolve(RegisterFileName(ratingYear)));
    }
    // Added after the sort, so the month files stay below the tournaments and in calendar order.
    for (int m = 1; m <= 12; ++m)
        if (MonthFileExists(dir, ratingYear, m)) out.lines.push_back(MonthFileOverviewName(ratingYear, m));
    return out;
}

std::string ResultOverviewLine(std::string_view date, std::string_view winner, std::string_view loser,
                               std::string_view mark) {
    // Day in columns 0-1, winner in 2-9, loser in 10-17, counted from 0: date 19960315 with ids 12
    // and 7 gives "15      12       7" and then the mark. NameResultPlayers reads the ids back at
    // these places.
    return RightPart(date, 2) + RightAlign(winner, 8) + RightAlign(loser, 8) + "   " + std::string(mark);
}

namespace {
std::optional<int> WholeYear(const std::string& text) {
    if (!IsNumeric(text)) return std::nullopt;
    const double v = ToNumber(text);
    if (v != static_cast<int>(v) || v < 0 || v > 9999) return std::nullopt;
    return static_cast<int>(v);
}
}  // namespace

MonthResults CollectMonthResults(const DataDir& dir, const std::string& yearText, int month) {
    MonthResults out;
    std::vector<std::string> lines;
    auto add = [&](std::string line) {
        lines.push_back(std::move(line));
        // The line is stored before the count is checked, so a list cut short holds 32701 lines.
        if (static_cast<int>(lines.size()) > MaxOverviewLines) out.tooMany = true;
        return !out.tooMany;
    };
    const std::optional<int> year = WholeYear(yearText);
    std::optional<TournamentRegister> reg;
    if (year) reg = ReadRegister(dir, *year);
    if (!reg) out.registerMissing = true;
    if (reg) {
        for (const auto& name : reg->Values) {
            // A placeholder ends the register here, whatever follows it. The break further down
            // leaves only the loop over one file's records; tooMany is what stops this loop on the
            // next round.
            if (IsRegisterPlaceholder(name) || out.tooMany) break;
            const auto file = ReadTournamentFile(dir, name);
            if (!file || MonthNumberOfDate(file->Date()) != month) continue;
            for (const auto& r : file->Records)
                if (!add(ResultOverviewLine(file->Date(), r.Winner(), r.Loser(), r.Mark()))) break;
        }
    }
    if (year && !out.tooMany) {
        // A missing month file simply has no results; one that is there
        // but cannot be read leaves the list incomplete.
        const ReadResult bytes = dir.Read(MonthFileName(*year, month));
        if (bytes.Unreadable()) out.failed = true;
        if (bytes) {
            for (const auto& r : ParseMonthFile(*bytes).Records) {
                // A month file's records carry their own dates, so each is checked, whereas a
                // tournament file is checked once.
                if (MonthNumberOfDate(r.Date()) != month) continue;
                if (!add(ResultOverviewLine(r.Date(), r.Winner(), r.Loser(), r.Mark()))) break;
            }
        }
    }
    SortedTextList sorted;
    sorted.Assign(std::move(lines));
    out.lines = sorted.Lines();
    return out;
}

int PlayerOfResultId(const PlayerTable& players, std::string_view id) {
    if (IsNumeric(id)) {
        const double n = ToNumber(id);
        // With 500 players, "37" is Sys Id 37 even when it is also somebody's membership number;
        // "1234" lies beyond the table and is looked for as a membership number.
        if (n >= 1 && n <= players.PlayerCount && n == static_cast<int>(n)) return static_cast<int>(n);
        if (n == NonMatchingId) return 0;
        for (int p = 1; p <= players.PlayerCount; ++p)
            if (TrimLeft(players[p].MembershipText()) == id) return p;
        return 0;
    }
    const std::string wanted = FoldCase(id);
    for (int p = 1; p <= players.PlayerCount; ++p)
        if (FoldCase(TrimLeft(players[p].MembershipText())) == wanted) return p;
    return 0;
}

std::string NameResultPlayers(const PlayerTable& players, const std::string& line, int linesInList) {
    auto column = [&line](size_t from, size_t width) {
        // A line too short for the column gives empty text; substr would throw for a start beyond
        // the end.
        return from < line.size() ? TrimLeft(line.substr(from, width)) : std::string();
    };
    std::string text = "Results this month: " + std::to_string(linesInList) + "\r\r";
    if (const int w = PlayerOfResultId(players, column(2, 8))) text += "Winner: " + players[w].Name;
    if (const int l = PlayerOfResultId(players, column(10, 8))) text += "\rLoser:  " + players[l].Name;
    return text;
}

long CountValidatedDuels(const DataDir& dir, int ratingYear, int lastMonth) {
    long count = 0;
    if (const auto reg = ReadRegister(dir, ratingYear)) {
        // Each registered file is read once; its date puts it in one month.
        for (const auto& name : reg->Files()) {
            const auto file = ReadTournamentFile(dir, name);
            if (!file || !file->HasValidationMark) continue;
            const int m = MonthNumberOfDate(file->Date());
            if (m >= 1 && m <= lastMonth) count += static_cast<long>(file->Records.size());
        }
    }
    // Month files are counted whole, without looking at the dates of their records or at a
    // validation mark.
    for (int m = 1; m <= lastMonth; ++m)
        if (const auto monthFile = ReadMonthFile(dir, ratingYear, m))
            count += static_cast<long>(monthFile->Records.size());
    return count;
}

}  // namespace dorkat
