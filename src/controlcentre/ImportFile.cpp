#include "controlcentre/ImportFile.h"

#include <algorithm>
#include <charconv>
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

// Right-aligned in `width` from `at`, pushing when longer; the position
// after it.
size_t PutRight(std::string& line, size_t at, std::string_view s, size_t width) {
    if (s.size() < width) at += width - s.size();
    s.copy(line.data() + at, s.size());
    return at + s.size();
}

size_t Put(std::string& line, size_t at, std::string_view s) {
    s.copy(line.data() + at, s.size());
    return at + s.size();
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
    std::string_view shown;  // the value as given, or the Sys Id found for it
    int sysId = 0;           // 0: faulty
};

// `digits` receives the Sys Id of a player found by membership number.
Player CheckPlayer(std::string_view v, const ImportRules& rules, char (&digits)[16]) {
    // Longer than its column it would push the columns after it.
    if (v.size() > 8 || v.empty()) return {v, 0};
    auto found = [&](int id) {
        const auto r = std::to_chars(digits, digits + sizeof digits, id);
        return Player{std::string_view(digits, static_cast<size_t>(r.ptr - digits)), id};
    };
    double n = 0;
    if (IdNumber(v, n)) {
        const bool whole = n == std::floor(n);
        if (whole && n >= 1 && n <= rules.playerCount) return {v, static_cast<int>(n)};
        if (n > rules.playerCount && rules.members)
            if (const int id = rules.members->FindNumber(v, n)) return found(id);
        return {v, 0};
    }
    if (v.size() >= 2 && rules.members)
        if (const int id = rules.members->Find(v)) return found(id);
    return {v, 0};
}

const char* Mark(bool ok) { return ok ? "  " : "? "; }

// Where a blank line (nothing but blanks and tabs before its line end)
// begins, or the size of `bytes` when there is none.
size_t BlankLineAt(std::string_view bytes) {
    const size_t size = bytes.size();
    for (size_t i = 0; i < size;) {
        const size_t lineStart = i;
        while (i < size && (bytes[i] == ' ' || bytes[i] == '\t')) ++i;
        if (i == size) break;
        char c = bytes[i];
        if (c == '\r' || c == '\n') return lineStart;
        // Every byte of content lies above the line-end characters, so one
        // comparison passes it over.
        while (++i < size) {
            c = bytes[i];
            if (c <= '\r' && (c == '\r' || c == '\n')) break;
        }
        if (i == size) break;
        ++i;
        if (c == '\r' && i < size && bytes[i] == '\n') ++i;  // CR LF ends one line
    }
    return size;
}

// Whether any line might be blank: one begins with a blank, a tab or a
// line end (other than the LF of a CR LF). Most files have none, and this
// test runs over them much faster than the line-by-line search.
bool MayHoldBlankLine(std::string_view bytes) {
    if (bytes.empty()) return false;
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t n = bytes.size();
    // Byte arithmetic without branches, so that the compiler takes many
    // bytes at a time.
    auto lineStart = [](unsigned char d) -> unsigned char {
        unsigned char s = d == ' ' ? 1 : 0;
        s |= d == '\t' ? 1 : 0;
        s |= d == '\r' ? 1 : 0;
        s |= d == '\n' ? 1 : 0;
        return s;
    };
    unsigned char may = lineStart(b[0]);
    for (size_t i = 1; i < n; ++i) {
        const unsigned char c = b[i - 1], d = b[i];
        unsigned char after = c == '\n' ? 1 : 0;
        after |= (c == '\r' ? 1 : 0) & (d != '\n' ? 1 : 0);
        may |= lineStart(d) & after;
    }
    return may != 0;
}

}  // namespace

namespace {

// Calls `record` with the four values of each record, trimmed, up to the
// first blank line (a blank record ends the reading) or the record limit.
// The values are views into `bytes`: nothing is copied that is not kept.
template <typename OnRecord>
void ReadImportRecords(std::string_view bytes, size_t& valueCount, bool& inFours, OnRecord record) {
    const size_t end = MayHoldBlankLine(bytes) ? BlankLineAt(bytes) : bytes.size();
    RecordReader reader(bytes.substr(0, end));
    std::array<FieldView, 4> v;
    size_t filled = 0, records = 0;
    valueCount = 0;
    while (reader.Next(v[filled])) {
        ++valueCount;
        if (++filled < 4) continue;
        filled = 0;
        record(TrimView(v[0].text), TrimView(v[1].text), TrimView(v[2].text), TrimView(v[3].text));
        if (static_cast<int>(++records) > ImportRecordLimit) break;
    }
    // A record cut short is no record.
    inFours = filled == 0;
}

}  // namespace

ImportFileValues ParseImportFile(std::string_view bytes) {
    ImportFileValues out;
    ReadImportRecords(bytes, out.valueCount, out.inFours,
                      [&](std::string_view a, std::string_view b, std::string_view c, std::string_view d) {
                          out.records.push_back({std::string(a), std::string(b), std::string(c), std::string(d)});
                      });
    return out;
}

ImportListing ListImportFile(std::string_view bytes, const ImportRules& rules) {
    ImportListing out;
    // Room for a record in every 16 bytes, the shortest usual record (a
    // date, two ids and a result) being longer: the lines are not moved
    // as the list grows.
    out.lines.reserve(std::min(bytes.size() / 16 + 1, size_t{ImportRecordLimit} + 1));
    ReadImportRecords(bytes, out.valueCount, out.inFours,
                      [&](std::string_view a, std::string_view b, std::string_view c, std::string_view d) {
                          out.lines.push_back(MakeImportLine(a, b, c, d, rules));
                          if (IsFaultyImportLine(out.lines.back())) ++out.faulty;
                      });
    return out;
}

std::string MakeImportLine(std::string_view date, std::string_view player1, std::string_view player2,
                           std::string_view result, const ImportRules& rules) {
    const std::string_view d = TrimView(date);
    const std::string_view r = TrimView(result);
    const bool dateOk = ValidDate(d, rules);
    char digits1[16], digits2[16];
    const Player p1 = CheckPlayer(TrimView(player1), rules, digits1);
    const Player p2 = CheckPlayer(TrimView(player2), rules, digits2);
    const bool same = p1.sysId != 0 && p1.sysId == p2.sysId;
    const bool p1Ok = p1.sysId != 0 && !same;
    const bool p2Ok = p2.sysId != 0 && !same;
    const bool resultOk = r == "0" || r == "1" || r == "2";
    const bool faulty = !(dateOk && p1Ok && p2Ok && resultOk);
    const std::string_view shownResult = r.empty() ? std::string_view(" ") : r;
    // Laid out in one piece of the final length, blanks where nothing stands.
    std::string line(std::max<size_t>(d.size(), 8) + 2 + std::max<size_t>(p1.shown.size(), 8) + 2 +
                         std::max<size_t>(p2.shown.size(), 8) + 2 + shownResult.size() + 1 + (faulty ? 6 : 0),
                     ' ');
    size_t at = Put(line, 0, d);
    at = Put(line, std::max<size_t>(at, 8), Mark(dateOk));
    at = PutRight(line, at, p1.shown, 8);
    at = Put(line, at, Mark(p1Ok));
    at = PutRight(line, at, p2.shown, 8);
    at = Put(line, at, Mark(p2Ok));
    at = Put(line, at, shownResult);
    at = Put(line, at, resultOk ? " " : "?");
    if (faulty) Put(line, at, " Error");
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
        bytes += LineEndBefore(bytes);
        bytes += more;
        files.push_back({MonthFileName(year, m), std::move(bytes)});
    }
    // A change decided but not finished is finished at the next start: its
    // own text says so.
    if (const IoResult io = dir.WriteTogether(files); !io)
        return io.decided ? io : IoResult::Fail(io.error + "\r\rNo month file has been changed.");
    return {};
}

}  // namespace dorkat
