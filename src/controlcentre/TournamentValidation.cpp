#include "controlcentre/TournamentValidation.h"

#include <cmath>

#include "results/ResultFileNames.h"
#include "results/TournamentResultFile.h"
#include "store/Constants.h"
#include "store/Text.h"

namespace dorkat {

namespace {

std::string Key(std::string_view number) {
    size_t b = 0, e = number.size();
    while (b < e && number[b] == ' ') ++b;
    while (e > b && number[e - 1] == ' ') --e;
    std::string key(number.substr(b, e - b));
    const unsigned char* fold = FoldTable();
    for (char& c : key) c = static_cast<char>(fold[static_cast<unsigned char>(c)]);
    return key;
}

// A membership number as text; a whole number without the general
// formatting of FormatNumber.
std::string MembershipKeyText(const TextOrNumber& m) {
    if (m.IsNumber() && m.number == std::floor(m.number) && std::fabs(m.number) < 1e15)
        return std::to_string(static_cast<long long>(m.number));
    return m.AsText();
}

// An id of a record as the validation sees it.
struct Id {
    bool number = false;
    double value = 0;
};

Id ReadId(const FieldValue& v) {
    // A quoted "12" is the same id as a bare 12.
    Id id;
    id.number = IdNumber(v.text, id.value);
    return id;
}

bool IsNonMatching(const Id& id) { return id.value == NonMatchingId; }

// An id beyond the player table is a membership number to be looked up.
bool NeedsLookup(const Id& id, int playerCount) { return !IsNonMatching(id) && id.value > playerCount; }

FieldValue PlainNumber(long n) { return FieldValue{FieldValue::Kind::Unquoted, std::to_string(n)}; }

}  // namespace

bool IdNumber(std::string_view text, double& value) {
    if (!text.empty() && text.size() <= 15) {
        long long n = 0;
        bool digits = true;
        for (char c : text) {
            if (c < '0' || c > '9') {
                digits = false;
                break;
            }
            n = n * 10 + (c - '0');
        }
        if (digits) {
            value = static_cast<double>(n);
            return true;
        }
    }
    if (!IsNumeric(text)) return false;
    value = ToNumber(text);
    return true;
}

MembershipIndex::MembershipIndex(const PlayerTable& players) {
    first_.reserve(static_cast<size_t>(players.PlayerCount) * 2);
    for (int p = 1; p <= players.PlayerCount; ++p) Add(MembershipKeyText(players[p].MembershipNo), p);
}

void MembershipIndex::Add(std::string_view number, int sysId) {
    std::string key = Key(number);
    double value = 0;
    if (key.empty() || (IdNumber(key, value) && value == NonMatchingId)) return;
    first_.emplace(std::move(key), sysId);
}

int MembershipIndex::Find(std::string_view number) const {
    const auto at = first_.find(Key(number));
    return at == first_.end() ? 0 : at->second;
}

std::vector<NonMatchingEntry> FindNonMatchingParticipants(std::string_view bytes, int playerCount,
                                                          const MembershipIndex& members,
                                                          const ZepParticipants* participants) {
    std::vector<NonMatchingEntry> out;
    if (!participants) return out;
    TournamentFileReader reader(bytes);
    reader.ReadHead();
    TournamentRecord r;
    while (reader.Next(r)) {
        const Id ids[2] = {ReadId(r.WinnerId), ReadId(r.LoserId)};
        if (!ids[0].number || !ids[1].number || (IsNonMatching(ids[0]) && IsNonMatching(ids[1]))) continue;
        const FieldValue* texts[2] = {&r.WinnerId, &r.LoserId};
        const FieldValue* numbers[2] = {&r.WinnerParticipantNo, &r.LoserParticipantNo};
        for (int i = 0; i < 2; ++i) {
            if (!NeedsLookup(ids[i], playerCount) || members.Find(texts[i]->text)) continue;
            double number = 0;
            const long no = IdNumber(numbers[i]->text, number) ? RoundHalfEven(number) : 0;
            // A participant number the participant file does not hold names
            // nobody who could be added; the id then becomes 999999.
            const ZepParticipant* p = participants->At(no);
            if (!p) continue;
            std::string line(1, ' ');
            line.append(p->Name, 0, 19).append(RightAlign(texts[i]->text, 8));
            out.push_back({std::move(line), static_cast<int>(no)});
        }
    }
    return out;
}

ValidatedTournament ValidateTournamentFile(std::string_view bytes, int playerCount, const MembershipIndex& members) {
    ValidatedTournament out;
    TournamentFileReader reader(bytes);
    reader.ReadHead();
    // Written as it is read: "kontrol", the date as read, the records kept.
    RecordWriter w;
    w.Text(ValidationMark).End();
    w.Field(reader.TournamentDate()).End();
    TournamentRecord r;
    while (reader.Next(r)) {
        const Id ids[2] = {ReadId(r.WinnerId), ReadId(r.LoserId)};
        if (!ids[0].number || !ids[1].number || (IsNonMatching(ids[0]) && IsNonMatching(ids[1]))) {
            ++out.bypassed;
            continue;
        }
        if (NeedsLookup(ids[0], playerCount) || NeedsLookup(ids[1], playerCount)) {
            FieldValue* texts[2] = {&r.WinnerId, &r.LoserId};
            double values[2] = {ids[0].value, ids[1].value};
            double newIds[2] = {ids[0].value, ids[1].value};
            for (int i = 0; i < 2; ++i) {
                if (!NeedsLookup(ids[i], playerCount)) continue;
                const int found = members.Find(texts[i]->text);
                values[i] = found;
                newIds[i] = found ? found : NonMatchingId;
                *texts[i] = PlainNumber(found ? found : NonMatchingId);
            }
            // Two players who match nobody, or one player on both sides.
            if ((values[0] == 0 && values[1] == 0) || newIds[0] == newIds[1]) {
                ++out.bypassed;
                continue;
            }
        }
        w.Field(r.WinnerId).Field(r.LoserId);
        for (const FieldValue* no : {&r.WinnerParticipantNo, &r.LoserParticipantNo}) {
            double number = 0;
            w.Int(IdNumber(no->text, number) ? RoundHalfEven(number) : 0);
        }
        w.Field(r.DrawMark).End();
    }
    out.bytes = w.Take();
    return out;
}

}  // namespace dorkat
