/*
 * Turns the bytes of a month file into duel records and back, and reads, extends or replaces the
 * files through DataDir. Reading goes through ParseMonthFile, which lets MonthFileReader collect
 * four values per record until the input ends. Writing goes through FormatResultRecord, so single
 * records and whole files have the same form. All file access takes its name from MonthFileName.
 */
#include "results/MonthFile.h"

#include "results/ResultFileNames.h"

namespace dorkat {

namespace {
FieldValue Quoted(std::string_view t) { return FieldValue{FieldValue::Kind::Quoted, std::string(t)}; }
FieldValue Bare(long n) { return FieldValue{FieldValue::Kind::Unquoted, std::to_string(n)}; }
}  // namespace

ResultRecord ResultRecord::Keyboard(std::string_view date, std::string_view winner, std::string_view loser, bool draw) {
    return {Quoted(date), Quoted(winner), Quoted(loser), Quoted(draw ? DrawMarkDraw : DrawMarkDecided)};
}

ResultRecord ResultRecord::Imported(std::string_view date, long winner, long loser, bool draw) {
    return {Quoted(date), Bare(winner), Bare(loser), Quoted(draw ? DrawMarkDraw : DrawMarkDecided)};
}

std::string ResultRecord::Month() const { return MonthOfDate(ResultDate.text); }

// Fills out value by value, so after false it may hold part of a record and must not be used. Once
// a record was found cut short, further calls return false without reading on.
bool MonthFileReader::Next(ResultRecord& out) {
    if (truncated_) return false;
    FieldValue* const fields[] = {&out.ResultDate, &out.WinnerId, &out.LoserId, &out.DrawMark};
    for (int i = 0; i < 4; ++i) {
        if (!reader_.Next(*fields[i])) {
            // An end before the first value is the normal end of the file; an end after one to
            // three values is a cut record. Six values give one whole record, then stop at i = 2
            // and set the flag.
            truncated_ = i > 0;
            return false;
        }
    }
    return true;
}

MonthFileContents ParseMonthFile(std::string_view bytes) {
    MonthFileContents c;
    MonthFileReader reader(bytes);
    ResultRecord r;
    while (reader.Next(r)) c.Records.push_back(r);
    c.Truncated = reader.Truncated();
    return c;
}

std::string FormatResultRecord(const ResultRecord& r) {
    RecordWriter w;
    w.Field(r.ResultDate).Field(r.WinnerId).Field(r.LoserId).Field(r.DrawMark).End();
    return w.Take();
}

std::string FormatMonthFile(const std::vector<ResultRecord>& records) {
    std::string out;
    for (const auto& r : records) out += FormatResultRecord(r);
    return out;
}

std::optional<MonthFileContents> ReadMonthFile(const DataDir& dir, int year, int month) {
    const auto bytes = dir.Read(MonthFileName(year, month));
    if (!bytes) return std::nullopt;
    return ParseMonthFile(*bytes);
}

bool MonthFileExists(const DataDir& dir, int year, int month) { return dir.Exists(MonthFileName(year, month)); }

IoResult AppendResultRecord(DataDir& dir, int year, int month, const ResultRecord& r) {
    return AppendLines(dir, MonthFileName(year, month), FormatResultRecord(r));
}

IoResult AppendResultRecords(DataDir& dir, int year, int month, const std::vector<ResultRecord>& records) {
    const std::string name = MonthFileName(year, month);
    // One record goes to disk in a single write. Many records are added by
    // replacing the whole file, so that a crash in the middle leaves the
    // file as it was or with all of them, never with a part of one.
    if (records.size() <= 1) return AppendLines(dir, name, FormatMonthFile(records));
    // Stays empty when the file does not exist, so the write below creates it. Old content is
    // carried over as bytes, without parsing, so existing records keep their exact form.
    std::string bytes;
    if (dir.Exists(name)) {
        const auto old = dir.Read(name);
        // Going on without the old bytes would replace the file with the new records alone and
        // lose the rest.
        if (!old) return IoResult::Fail("Cannot read " + dir.Resolve(name));
        bytes = *old + LineEndBefore(*old);
    }
    bytes += FormatMonthFile(records);
    return dir.Write(name, bytes);
}

IoResult WriteMonthFile(DataDir& dir, int year, int month, const std::vector<ResultRecord>& records) {
    return dir.Write(MonthFileName(year, month), FormatMonthFile(records));
}

}  // namespace dorkat
