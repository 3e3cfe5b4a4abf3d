#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DataDir.h"
#include "store/RecordFormat.h"

namespace dorkat {

// One duel of a month file. The values keep the form they were read in
// (quoted or bare), so that a rewritten file keeps every record as it stood;
// an id written as the text "12" and one written as the number 12 have the
// same text and are the same id.
struct ResultRecord {
    FieldValue ResultDate;  // yyyymmdd
    FieldValue WinnerId;    // the winner; in a draw, player 1
    FieldValue LoserId;     // the loser; in a draw, player 2
    FieldValue DrawMark;    // "X" for a draw, " " for a decided duel

    bool operator==(const ResultRecord&) const = default;

    // As keyboard entry writes it: all four values quoted, the ids as typed.
    static ResultRecord Keyboard(std::string_view date, std::string_view winner, std::string_view loser, bool draw);
    // As the import writes it: date and mark quoted, the ids plain numbers.
    static ResultRecord Imported(std::string_view date, long winner, long loser, bool draw);

    const std::string& Date() const { return ResultDate.text; }
    const std::string& Winner() const { return WinnerId.text; }
    const std::string& Loser() const { return LoserId.text; }
    const std::string& Mark() const { return DrawMark.text; }
    // Characters 5-6 of the date, as text.
    std::string Month() const;
    // The writers' rule: only an upper-case "X" is a draw.
    bool IsDraw() const { return DrawMark.text == "X"; }
};

// Reads a month file four values at a time up to its end.
class MonthFileReader {
public:
    explicit MonthFileReader(std::string_view bytes) : reader_(bytes) {}
    // The next whole record; false at the end. A record cut short by the end
    // of the file is not returned, and Truncated() then says so.
    bool Next(ResultRecord& out);
    bool Truncated() const { return truncated_; }

private:
    RecordReader reader_;
    bool truncated_ = false;
};

struct MonthFileContents {
    std::vector<ResultRecord> Records;
    bool Truncated = false;  // the file ended inside a record, which is left out
};

MonthFileContents ParseMonthFile(std::string_view bytes);
// One record in its written form, CR LF included.
std::string FormatResultRecord(const ResultRecord& r);
std::string FormatMonthFile(const std::vector<ResultRecord>& records);

// The month file of year and month; nullopt when it does not exist or cannot be read.
std::optional<MonthFileContents> ReadMonthFile(const DataDir& dir, int year, int month);
bool MonthFileExists(const DataDir& dir, int year, int month);
// Appends one record, creating the file when needed.
IoResult AppendResultRecord(DataDir& dir, int year, int month, const ResultRecord& r);
// Appends records (none is fine: the file then exists, perhaps empty); more
// than one by replacing the whole file, so that a crash never leaves a part.
IoResult AppendResultRecords(DataDir& dir, int year, int month, const std::vector<ResultRecord>& records);
// Replaces the whole file.
IoResult WriteMonthFile(DataDir& dir, int year, int month, const std::vector<ResultRecord>& records);

}  // namespace dorkat
