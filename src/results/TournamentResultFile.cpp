/*
 * Turns the bytes of a tournament result file into records and back. ParseTournamentFile has a
 * TournamentFileReader take the head with ReadHead and then five values per Next until one fails,
 * and copies the flags and date over. Formatting goes through RecordWriter and puts the validation
 * mark first whatever the source had, so a file parsed without the mark gains it when written
 * again.
 */
#include "results/TournamentResultFile.h"

#include "results/ResultFileNames.h"

namespace dorkat {

TournamentRecord TournamentRecord::Make(long winner, long loser, long winnerNo, long loserNo, bool draw) {
    auto bare = [](long n) { return FieldValue{FieldValue::Kind::Unquoted, std::to_string(n)}; };
    return {bare(winner), bare(loser), bare(winnerNo), bare(loserNo),
            FieldValue{FieldValue::Kind::Quoted, draw ? DrawMarkDraw : DrawMarkDecided}};
}

void TournamentFileReader::ReadHead() {
    first_ = reader_.Next().value_or(FieldValue{});
    validated_ = IsValidationMark(first_.text);
    // Without the mark only one value is used up here, so the records start at the second value
    // instead of the third.
    date_ = validated_ ? reader_.Next().value_or(FieldValue{}) : first_;
}

bool TournamentFileReader::Next(TournamentRecordView& out) {
    // Keeps the flag: a further call could fail at i = 0 and set truncated_ back to false.
    if (truncated_) return false;
    FieldView* const fields[] = {&out.WinnerId, &out.LoserId, &out.WinnerParticipantNo, &out.LoserParticipantNo,
                                 &out.DrawMark};
    for (int i = 0; i < 5; ++i) {
        if (!reader_.Next(*fields[i])) {
            // Failing on the first value is the regular end. With seven values after the head, the
            // second record fails at i = 2 and counts as cut short.
            truncated_ = i > 0;
            return false;
        }
    }
    return true;
}

bool TournamentFileReader::Next(TournamentRecord& out) {
    TournamentRecordView v;
    // The views are filled first, so `out` stays untouched when the record is incomplete.
    if (!Next(v)) return false;
    FieldValue* const fields[] = {&out.WinnerId, &out.LoserId, &out.WinnerParticipantNo, &out.LoserParticipantNo,
                                  &out.DrawMark};
    const FieldView* const views[] = {&v.WinnerId, &v.LoserId, &v.WinnerParticipantNo, &v.LoserParticipantNo,
                                      &v.DrawMark};
    // Both arrays must list the fields in the same order, which is also their order in the file.
    for (int i = 0; i < 5; ++i) {
        fields[i]->kind = views[i]->kind;
        fields[i]->text.assign(views[i]->text.data(), views[i]->text.size());
    }
    return true;
}

std::string TournamentResultFile::Month() const { return MonthOfDate(TournamentDate.text); }

TournamentResultFile ParseTournamentFile(std::string_view bytes) {
    TournamentResultFile f;
    TournamentFileReader reader(bytes);
    reader.ReadHead();
    f.HasValidationMark = reader.HasValidationMark();
    f.TournamentDate = reader.TournamentDate();
    TournamentRecord r;
    while (reader.Next(r)) f.Records.push_back(r);
    f.Truncated = reader.Truncated();
    return f;
}

std::string FormatTournamentRecord(const TournamentRecord& r) {
    RecordWriter w;
    w.Field(r.WinnerId).Field(r.LoserId).Field(r.WinnerParticipantNo).Field(r.LoserParticipantNo);
    w.Field(r.DrawMark).End();
    return w.Take();
}

std::string FormatTournamentFile(const FieldValue& date, const std::vector<TournamentRecord>& records) {
    RecordWriter w;
    w.Text(ValidationMark).End();
    w.Field(date).End();
    std::string out = w.Take();
    for (const auto& r : records) out += FormatTournamentRecord(r);
    return out;
}

std::optional<TournamentResultFile> ReadTournamentFile(const DataDir& dir, const std::string& name) {
    const auto bytes = dir.Read(name);
    if (!bytes) return std::nullopt;
    // The records hold copies of their text, so they outlive `bytes`.
    return ParseTournamentFile(*bytes);
}

IoResult WriteTournamentFile(DataDir& dir, const std::string& name, const FieldValue& date,
                             const std::vector<TournamentRecord>& records) {
    return dir.Write(name, FormatTournamentFile(date, records));
}

}  // namespace dorkat
