#include "controlcentre/ImportFile.h"

#include <cmath>
#include <optional>

#include "results/MonthFile.h"
#include "results/ResultFileNames.h"
#include "store/RecordFormat.h"
#include "store/Text.h"

namespace dorkat {

namespace {

bool AllDigits(std::string_view s) {
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return !s.empty();
}

int Number(std::string_view digits) {
    int n = 0;
    for (char c : digits) n = n * 10 + (c - '0');
    return n;
}

std::string_view TrimView(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ') ++b;
    while (e > b && s[e - 1] == ' ') --e;
    return s.substr(b, e - b);
}

// Right-aligned in `width`, pushing when longer.
void AppendRight(std::string& line, std::string_view s, size_t width) {
    if (s.size() < width) line.append(width - s.size(), ' ');
    line += s;
}

bool ValidDate(std::string_view d, const ImportRules& rules) {
    if (d.size() != 8 || !AllDigits(d)) return false;
    const int year = Number(d.substr(0, 4));
    const int month = Number(d.substr(4, 2));
    const int day = Number(d.substr(6, 2));
    // The day is not held against the length of the month.
    return year == rules.ratingYear && year >= 1996 && month >= 1 && month <= 12 && day >= 1 && day <= 31 &&
           d <= rules.today;
}

struct Player {
    std::string shown;
    int sysId = 0;  // 0: faulty
};

Player CheckPlayer(std::string_view v, const ImportRules& rules) {
    // Longer than its column it would push the columns after it.
    if (v.size() > 8 || v.empty()) return {std::string(v), 0};
    auto found = [&](int id) { return Player{std::to_string(id), id}; };
    double n = 0;
    if (IdNumber(v, n)) {
        const bool whole = n == std::floor(n);
        if (whole && n >= 1 && n <= rules.playerCount) return {std::string(v), static_cast<int>(n)};
        if (n > rules.playerCount && rules.members) {
            if (const int id = rules.members->Find(v)) return found(id);
            if (whole && n < 1e9)
                if (const int id = rules.members->Find(std::to_string(static_cast<long>(n)))) return found(id);
        }
        return {std::string(v), 0};
    }
    if (v.size() >= 2 && rules.members)
        if (const int id = rules.members->Find(v)) return found(id);
    return {std::string(v), 0};
}

const char* Mark(bool ok) { return ok ? "  " : "? "; }

}  // namespace

ImportFileValues ParseImportFile(std::string_view bytes) {
    // A blank line ends the reading.
    size_t end = bytes.size();
    size_t lineStart = 0;
    bool content = false;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            if (!content) {
                end = lineStart;
                break;
            }
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;  // CR LF ends one line
            lineStart = i + 1;
            content = false;
        } else if (c != ' ' && c != '\t') {
            content = true;
        }
    }
    ImportFileValues out;
    RecordReader reader(bytes.substr(0, end));
    std::array<std::string, 4> record;
    int filled = 0;
    FieldValue v;
    while (reader.Next(v)) {
        ++out.valueCount;
        record[static_cast<size_t>(filled++)] = TrimView(v.text);
        if (filled == 4) {
            out.records.push_back(record);
            filled = 0;
            if (static_cast<int>(out.records.size()) > ImportRecordLimit) break;
        }
    }
    out.inFours = filled == 0;
    return out;
}

std::string MakeImportLine(std::string_view date, std::string_view player1, std::string_view player2,
                           std::string_view result, const ImportRules& rules) {
    const std::string_view d = TrimView(date);
    const std::string_view r = TrimView(result);
    const bool dateOk = ValidDate(d, rules);
    const Player p1 = CheckPlayer(TrimView(player1), rules);
    const Player p2 = CheckPlayer(TrimView(player2), rules);
    const bool same = p1.sysId != 0 && p1.sysId == p2.sysId;
    const bool p1Ok = p1.sysId != 0 && !same;
    const bool p2Ok = p2.sysId != 0 && !same;
    const bool resultOk = r == "0" || r == "1" || r == "2";
    std::string line;
    line.reserve(40);
    line += d;
    if (line.size() < 8) line.append(8 - line.size(), ' ');
    line += Mark(dateOk);
    AppendRight(line, p1.shown, 8);
    line += Mark(p1Ok);
    AppendRight(line, p2.shown, 8);
    line += Mark(p2Ok);
    line += r.empty() ? std::string_view(" ") : r;
    line += resultOk ? " " : "?";
    if (!(dateOk && p1Ok && p2Ok && resultOk)) line += " Error";
    return line;
}

bool IsFaultyImportLine(std::string_view line) { return line.size() >= 5 && line.substr(line.size() - 5) == "Error"; }

ImportLineParts SplitImportLine(std::string_view line) {
    auto cols = [&](size_t from, size_t n) {
        return from < line.size() ? std::string(line.substr(from, n)) : std::string();
    };
    return {cols(4, 2), cols(6, 2), Trim(cols(10, 8)), Trim(cols(20, 8)), cols(30, 1)};
}

IoResult WriteImportedResults(DataDir& dir, int year, const std::vector<std::string>& lines) {
    std::array<std::string, 13> added;
    for (const auto& line : lines) {
        const ImportLineParts parts = SplitImportLine(line);
        const int month = AllDigits(parts.month) ? Number(parts.month) : 0;
        if (month < 1 || month > 12 || IsFaultyImportLine(line))
            return IoResult::Fail("A line of the list is not a valid result: " + line);
        const long p1 = static_cast<long>(ToNumber(parts.player1));
        const long p2 = static_cast<long>(ToNumber(parts.player2));
        const std::string date = line.substr(0, 8);
        const ResultRecord r = parts.result == "2" ? ResultRecord::Imported(date, p2, p1, false)
                                                   : ResultRecord::Imported(date, p1, p2, parts.result == "0");
        added[static_cast<size_t>(month)] += FormatResultRecord(r);
    }
    // Every new file is made in memory before the first one is replaced.
    std::array<ReadResult, 13> before;
    for (int m = 1; m <= 12; ++m) {
        const std::string name = MonthFileName(year, m);
        if (!dir.Exists(name)) continue;
        before[static_cast<size_t>(m)] = dir.Read(name);
        if (!before[static_cast<size_t>(m)]) return IoResult::Fail(before[static_cast<size_t>(m)].error);
    }
    // The month files change as one: a crash midway never leaves some months
    // with the import and others without it.
    std::vector<FileBytes> files;
    for (int m = 1; m <= 12; ++m) {
        const auto& old = before[static_cast<size_t>(m)];
        const std::string& more = added[static_cast<size_t>(m)];
        // A month without new results keeps its file as it is.
        if (old && more.empty()) continue;
        std::string bytes = old.value_or(std::string());
        if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r') bytes += "\r\n";
        bytes += more;
        files.push_back({MonthFileName(year, m), std::move(bytes)});
    }
    if (const IoResult io = dir.WriteTogether(files); !io)
        return IoResult::Fail(io.error + "\r\rNo month file has been changed.");
    return {};
}

}  // namespace dorkat
