#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DataDir.h"
#include "store/RecordFormat.h"

namespace dorkat {

// One record of a tournament result file. Values keep the form they were
// read in, so that a validated file can be rewritten "as read".
struct TournamentRecord {
    FieldValue WinnerId;             // winner, or player 1 of a draw
    FieldValue LoserId;              // loser, or player 2 of a draw
    FieldValue WinnerParticipantNo;  // position in the ZEP participant file; 0 in RKVL files
    FieldValue LoserParticipantNo;
    FieldValue DrawMark;  // "X" draw, " " decided

    bool operator==(const TournamentRecord&) const = default;

    // Ids and participant numbers as plain numbers, the mark quoted.
    static TournamentRecord Make(long winner, long loser, long winnerNo, long loserNo, bool draw);

    const std::string& Winner() const { return WinnerId.text; }
    const std::string& Loser() const { return LoserId.text; }
    const std::string& Mark() const { return DrawMark.text; }
    // The writers' rule: only an upper-case "X" is a draw.
    bool IsDraw() const { return DrawMark.text == "X"; }
};

// The same record as views into the file's bytes, for readers that copy
// only what they keep.
struct TournamentRecordView {
    FieldView WinnerId;
    FieldView LoserId;
    FieldView WinnerParticipantNo;
    FieldView LoserParticipantNo;
    FieldView DrawMark;
};

// Reads a tournament result file: its head, then five values at a time.
class TournamentFileReader {
public:
    explicit TournamentFileReader(std::string_view bytes) : reader_(bytes) {}
    // Reads the first value and, when it is the validation mark (in any
    // case), the second value as the date; otherwise the first value was the
    // date (a file as the ZEP program leaves it). A missing value reads as
    // empty. Call once, before Next.
    void ReadHead();
    bool HasValidationMark() const { return validated_; }
    const FieldValue& FirstValue() const { return first_; }
    const FieldValue& TournamentDate() const { return date_; }
    // The next whole record; false at the end. A record cut short by the end
    // of the file is not returned, and Truncated() then says so.
    bool Next(TournamentRecord& out);
    bool Next(TournamentRecordView& out);
    bool Truncated() const { return truncated_; }

private:
    RecordReader reader_;
    FieldValue first_;
    FieldValue date_;
    bool validated_ = false;
    bool truncated_ = false;
};

struct TournamentResultFile {
    bool HasValidationMark = false;
    FieldValue TournamentDate;  // yyyymmdd, as read
    std::vector<TournamentRecord> Records;
    bool Truncated = false;  // the file ended inside a record, which is left out

    const std::string& Date() const { return TournamentDate.text; }
    // Characters 5-6 of the date, as text.
    std::string Month() const;
};

TournamentResultFile ParseTournamentFile(std::string_view bytes);
std::string FormatTournamentRecord(const TournamentRecord& r);
// The validated form: "kontrol" on the first line, the date as given on the
// second, then one record per line.
std::string FormatTournamentFile(const FieldValue& date, const std::vector<TournamentRecord>& records);

// nullopt when the file cannot be opened.
std::optional<TournamentResultFile> ReadTournamentFile(const DataDir& dir, const std::string& name);
IoResult WriteTournamentFile(DataDir& dir, const std::string& name, const FieldValue& date,
                             const std::vector<TournamentRecord>& records);

}  // namespace dorkat
