/*
 * Writes the ranking list, the master list or the rating history as a web page or as CSV.
 * BuildExportTable turns the loaded stores into a plain table of Windows-1252 strings, and
 * ExportCsv or ExportHtml then renders that table, converting to UTF-8 as it goes. Two callers
 * share this path: ExportList works on the running program's state and reports through dialogs,
 * while RunExport loads its own session and reports on a stream. Both read the old ranking first,
 * since the movement columns depend on it.
 */
#include "extras/Export.h"

#include <filesystem>
#include <ostream>

#include "lists/RatingHistory.h"
#include "platform/Markup.h"
#include "store/BatchSession.h"
#include "store/Text.h"

namespace dorkat {

namespace {

// The characters 0x80 - 0x9F of Windows-1252; 0 where it has none.
constexpr char16_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

std::string Trimmed(const std::string& s) { return Trim(s); }

// A field with a comma, quote, CR or LF is wrapped in quotes and its own quotes are doubled, so
// that a,"b" becomes "a,""b""". Other fields pass through unchanged.
std::string CsvField(const std::string& utf8) {
    if (utf8.find_first_of(",\"\r\n") == std::string::npos) return utf8;
    std::string out = "\"";
    for (char c : utf8) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

const char* const kMonthShort[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace

// The match is exact and case counts: "Ranking" gives nullopt.
std::optional<ExportKind> ExportKindFromName(std::string_view name) {
    if (name == "ranking") return ExportKind::Ranking;
    if (name == "master-name") return ExportKind::MasterName;
    if (name == "history-name") return ExportKind::HistoryName;
    return std::nullopt;
}

// Codes below 0x80 and from 0xA0 up equal their Unicode code points; those between go through
// kHigh. So 0xE5 becomes the two bytes C3 A5, and 0x80 becomes U+20AC, the three bytes E2 82 AC.
std::string Utf8FromWindows1252(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (char ch : text) {
        // Plain char may be signed; without the cast 0xE5 would turn negative and miss the range
        // tests below.
        const unsigned char c = static_cast<unsigned char>(ch);
        char32_t u = c;
        // A code with no character becomes U+FFFD, the replacement character, so one bad byte does
        // not stop the export. No value goes above U+FFFD, which is why three bytes are the
        // longest form needed.
        if (c >= 0x80 && c < 0xA0) u = kHigh[c - 0x80] ? kHigh[c - 0x80] : 0xFFFD;
        if (u < 0x80) {
            out += static_cast<char>(u);
        } else if (u < 0x800) {
            out += static_cast<char>(0xC0 | (u >> 6));
            out += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (u >> 12));
            out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return out;
}

// Pass null for `old` to get a ranking without movements; the other kinds ignore it. lastMonth
// matters to the history alone and must not exceed 12, the length of kMonthShort.
ExportTable BuildExportTable(const AppState& s, ExportKind kind, const OldRanking* old, int lastMonth) {
    ExportTable t;
    const std::string today = s.clock.ShortDate(s.clock.Today());
    t.Subtitle = Trimmed(s.Setup.ListName) + " - " + today;
    switch (kind) {
        case ExportKind::Ranking: {
            t.Title = "Ranking list";
            if (old) t.Subtitle += " - movements since " + s.clock.ShortDate(old->written);
            t.Headers = {"Rank", "Id", "Name", "Rating", "Won", "Drawn", "Lost"};
            if (old) t.Headers.insert(t.Headers.end(), {"Rating +/-", "Rank +/-"});
            // Sized after the optional movement headers are added, so that they are right-aligned
            // too; column 2, the name, is the exception.
            t.Numeric.assign(t.Headers.size(), true);
            t.Numeric[2] = false;
            int position = 0;
            for (int id : RankingPrintOrder(s.Players)) {
                const PlayerRecord& p = s.Players[id];
                const Totals tt = TotalsOf(p);
                // Counts rows in print order from 1. The same number is the new place that
                // PositionMovement compares with the old one, so it must be raised before the row
                // is built.
                ++position;
                std::vector<std::string> row = {
                    std::to_string(position), std::to_string(id),     p.Name,
                    std::to_string(p.Rating), std::to_string(tt.won), std::to_string(tt.drawn),
                    std::to_string(tt.lost)};
                if (old) {
                    // "  16+" reads as +16 on a page meant for people.
                    auto sign = [](std::string m) {
                        m = Trim(m);
                        // A blank movement stays a blank cell; back() below needs at least one
                        // character.
                        if (m.empty()) return m;
                        return std::string(1, m.back() == '-' ? '-' : '+') + m.substr(0, m.size() - 1);
                    };
                    row.push_back(sign(RatingMovement(p)));
                    row.push_back(sign(PositionMovement(old->PositionOf(id), position, 1)));
                }
                t.Rows.push_back(std::move(row));
            }
            break;
        }
        case ExportKind::MasterName: {
            t.Title = "Master list by name";
            t.Headers = {"Name", "Id", "Rating", "Membership No", "Info"};
            t.Numeric = {false, true, true, false, false};
            for (int id : HistoryPlayers(s.Players, HistoryOrder::ByName)) {
                const PlayerRecord& p = s.Players[id];
                // A player without a membership number gets an empty cell, which keeps the later
                // column in place.
                t.Rows.push_back({p.Name, std::to_string(id), std::to_string(p.Rating),
                                  p.HasNoMembershipNo() ? std::string() : p.MembershipText(), p.Info});
            }
            break;
        }
        case ExportKind::HistoryName: {
            t.Title = "Rating history by name";
            t.Headers = {"Name", "Id", "Start"};
            for (int m = 1; m <= lastMonth; ++m) t.Headers.push_back(kMonthShort[m - 1]);
            t.Numeric.assign(t.Headers.size(), true);
            t.Numeric[0] = false;
            for (int id : HistoryPlayers(s.Players, HistoryOrder::ByName)) {
                const PlayerRecord& p = s.Players[id];
                std::vector<std::string> row = {p.Name, std::to_string(id), std::to_string(p.PrimoRating)};
                for (int m = 1; m <= lastMonth; ++m) {
                    // Month m is held at index m + 1, because index 1 holds the start of the year:
                    // January is 2 and December 13. A value below 1 is shown as an empty cell, not
                    // as a rating.
                    const int v = s.Stats.At(m + 1, id);
                    row.push_back(v < 1 ? std::string() : std::to_string(v));
                }
                t.Rows.push_back(std::move(row));
            }
            break;
        }
    }
    return t;
}

// Title and subtitle are not written, so the first line is the header row. Each field is converted
// before it is quoted, and the last row ends in CR LF as well.
std::string ExportCsv(const ExportTable& table) {
    std::string out;
    auto line = [&out](const std::vector<std::string>& fields) {
        for (size_t i = 0; i < fields.size(); ++i) {
            if (i) out += ',';
            out += CsvField(Utf8FromWindows1252(fields[i]));
        }
        out += "\r\n";
    };
    line(table.Headers);
    for (const auto& row : table.Rows) line(row);
    return out;
}

// Text from the table is converted to UTF-8 and then passed through MarkupText, so that a name
// containing < or & cannot break the page.
std::string ExportHtml(const ExportTable& table) {
    const std::string title = MarkupText(Utf8FromWindows1252(table.Title));
    std::string out =
        "<!DOCTYPE html>\n<html lang=\"da\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
        title + " - " + MarkupText(Utf8FromWindows1252(table.Subtitle)) +
        "</title>\n<style>\n"
        "body{font-family:system-ui,sans-serif;margin:0.5em;color:#111;background:#fff}\n"
        "h1{font-size:1.3em;margin:0.2em 0}p{margin:0.2em 0 0.8em;color:#555}\n"
        ".wrap{overflow-x:auto}\n"
        "table{border-collapse:collapse;font-size:0.95em}\n"
        "th,td{padding:0.25em 0.5em;border-bottom:1px solid #ddd;white-space:nowrap;text-align:left}\n"
        "th{background:#eee;position:sticky;top:0}\n"
        "td.n,th.n{text-align:right;font-variant-numeric:tabular-nums}\n"
        "tr:nth-child(even) td{background:#f7f7f7}\n"
        "</style>\n</head>\n<body>\n<h1>" +
        title + "</h1>\n<p>" + MarkupText(Utf8FromWindows1252(table.Subtitle)) +
        "</p>\n<div class=\"wrap\">\n<table>\n<thead><tr>";
    // Header and body cells take their class from the same column index, which keeps them aligned
    // alike. The size test comes first, so a column beyond the end of Numeric is left-aligned.
    auto cls = [&table](size_t i) {
        return i < table.Numeric.size() && table.Numeric[i] ? std::string(" class=\"n\"") : std::string();
    };
    for (size_t i = 0; i < table.Headers.size(); ++i)
        out += "<th" + cls(i) + ">" + MarkupText(Utf8FromWindows1252(table.Headers[i])) + "</th>";
    out += "</tr></thead>\n<tbody>\n";
    for (const auto& row : table.Rows) {
        out += "<tr>";
        for (size_t i = 0; i < row.size(); ++i)
            out += "<td" + cls(i) + ">" + MarkupText(Utf8FromWindows1252(row[i])) + "</td>";
        out += "</tr>\n";
    }
    out += "</tbody>\n</table>\n</div>\n</body>\n</html>\n";
    return out;
}

void ExportList(AppState& s, ExportKind kind) {
    const auto path = s.dialogs.SaveFileName("Export list", "Web page (*.html);;CSV for spreadsheets (*.csv)", {});
    // A cancelled dialog or an empty name ends the export without a message.
    if (!path || path->empty()) return;
    const std::string& p = *path;
    // The name's ending decides the format, whatever its case: "List.CSV" gives CSV, "list.txt" a
    // web page. The length test keeps size() - 4 from wrapping round on a shorter name.
    const bool csv = p.size() >= 4 && FoldCase(p.substr(p.size() - 4)) == ".csv";
    // With no old ranking to read, the pointer passed on is null and the list is built without
    // movement columns.
    const auto old = kind == ExportKind::Ranking ? ReadOldRanking(s.dir) : std::nullopt;
    const ExportTable table =
        BuildExportTable(s, kind, old ? &*old : nullptr, HistoryLastMonth(s.clock.Today(), s.Setup.RatingYear));
    const IoResult r = WriteChosenFile(p, csv ? ExportCsv(table) : ExportHtml(table));
    if (!r) {
        s.dialogs.Beep();
        s.dialogs.Message("The list could not be exported:\r" + r.error, Buttons::Ok, Icon::Exclamation, "Export list");
        return;
    }
    s.dialogs.Message("The list has been written to\r" + PathForMessage(p), Buttons::Ok, Icon::None, "Export list");
}

bool RunExport(const std::string& dir, ExportKind kind, ExportFormat format, const std::string& path, Clock& clock,
               std::ostream& err) {
    BatchSession session(dir, clock, err, "export");
    // The monthly figures are used by the history list alone, so the other kinds do not ask for
    // them.
    if (!session.Load(kind == ExportKind::HistoryName ? StatsNeed::Optional : StatsNeed::None)) return false;
    AppState& s = session.State();
    const auto old = kind == ExportKind::Ranking ? ReadOldRanking(s.dir) : std::nullopt;
    const ExportTable table =
        BuildExportTable(s, kind, old ? &*old : nullptr, HistoryLastMonth(clock.Today(), s.Setup.RatingYear));
    const IoResult r = WriteChosenFile(path, format == ExportFormat::Html ? ExportHtml(table) : ExportCsv(table));
    if (!r) {
        err << "export: " << r.error << "\n";
        return false;
    }
    return true;
}

}  // namespace dorkat
