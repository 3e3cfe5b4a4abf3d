#include "controlcentre/TournamentValidation.h"

#include "results/TournamentResultFile.h"
#include "store/Constants.h"
#include "store/Text.h"

namespace dorkat {

namespace {

std::string Key(std::string_view number) { return FoldCase(Trim(number)); }

// An id of a record as the validation sees it.
struct Id {
    bool number = false;
    double value = 0;
};

Id ReadId(const FieldValue& v) {
    // A quoted "12" is the same id as a bare 12.
    if (!IsNumeric(v.text)) return {};
    return {true, ToNumber(v.text)};
}

bool IsNonMatching(const Id& id) { return id.value == NonMatchingId; }

// An id beyond the player table is a membership number to be looked up.
bool NeedsLookup(const Id& id, int playerCount) { return !IsNonMatching(id) && id.value > playerCount; }

FieldValue PlainNumber(long n) { return FieldValue{FieldValue::Kind::Unquoted, std::to_string(n)}; }

}  // namespace

MembershipIndex::MembershipIndex(const PlayerTable& players) {
    first_.reserve(static_cast<size_t>(players.PlayerCount) * 2);
    for (int p = 1; p <= players.PlayerCount; ++p) Add(players[p].MembershipText(), p);
}

void MembershipIndex::Add(std::string_view number, int sysId) {
    std::string key = Key(number);
    if (key.empty() || (IsNumeric(key) && ToNumber(key) == NonMatchingId)) return;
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
            const long no = IsNumeric(numbers[i]->text) ? RoundHalfEven(ToNumber(numbers[i]->text)) : 0;
            // A participant number the participant file does not hold names
            // nobody who could be added; the id then becomes 999999.
            const ZepParticipant* p = participants->At(no);
            if (!p) continue;
            out.push_back({" " + p->Name.substr(0, 19) + RightAlign(texts[i]->text, 8), static_cast<int>(no)});
        }
    }
    return out;
}

ValidatedTournament ValidateTournamentFile(std::string_view bytes, int playerCount, const MembershipIndex& members) {
    ValidatedTournament out;
    TournamentFileReader reader(bytes);
    reader.ReadHead();
    std::vector<TournamentRecord> kept;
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
        for (FieldValue* no : {&r.WinnerParticipantNo, &r.LoserParticipantNo})
            *no = PlainNumber(IsNumeric(no->text) ? RoundHalfEven(ToNumber(no->text)) : 0);
        kept.push_back(r);
    }
    out.bytes = FormatTournamentFile(reader.TournamentDate(), kept);
    return out;
}

}  // namespace dorkat
