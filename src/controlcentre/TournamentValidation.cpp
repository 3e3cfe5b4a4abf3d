/*
 * Checks the two ids of each tournament record against the player table, first to list the
 * participants who match no player, then to write a validated copy of the file. An id above the
 * player count is taken as a membership number and looked up in a MembershipIndex; 999999 stands
 * for nobody and is not looked up. Both passes read the file through the same reader and begin by
 * skipping the same unusable records. The index is built once from the player table, so a player
 * added between the passes must be given to Add for the second to find him.
 */
#include "controlcentre/TournamentValidation.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "results/ResultFileNames.h"
#include "results/TournamentResultFile.h"
#include "store/Constants.h"
#include "store/Text.h"

namespace dorkat {

namespace {

std::string_view TrimBlanks(std::string_view number) {
    size_t b = 0, e = number.size();
    while (b < e && number[b] == ' ') ++b;
    while (e > b && number[e - 1] == ' ') --e;
    return number.substr(b, e - b);
}

std::string Key(std::string_view number) {
    std::string key(TrimBlanks(number));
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

Id ReadId(const FieldView& v) {
    // A quoted "12" is the same id as a bare 12.
    Id id;
    id.number = IdNumber(v.text, id.value);
    return id;
}

bool IsNonMatching(const Id& id) { return id.value == NonMatchingId; }

// An id beyond the player table is a membership number to be looked up.
bool NeedsLookup(const Id& id, int playerCount) { return !IsNonMatching(id) && id.value > playerCount; }

}  // namespace

bool IdNumber(std::string_view text, double& value) {
    // Fifteen digits at most keep n from overflowing and convert to double exactly. Leading zeros
    // are accepted, so "0012" gives 12; a sign, a decimal point or a longer text goes the general
    // way below. When the answer is false, value is left as it was.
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

namespace {

// Digits without a leading zero (or the single digit 0), few enough for
// the value to stand for the text exactly.
bool PlainDigits(std::string_view s, std::uint64_t& value) {
    // Eighteen digits fit into 64 bits. Text with a leading zero is refused because "012" and "12"
    // would get the same value, while Find treats them as different numbers.
    if (s.empty() || s.size() > 18 || (s[0] == '0' && s.size() > 1)) return false;
    std::uint64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + static_cast<std::uint64_t>(c - '0');
    }
    value = v;
    return true;
}

size_t SlotOf(std::uint64_t value, size_t mask) {
    // mask must be a power of two less one. The multiplication spreads the value into the high
    // bits, and the shift brings them down to where the mask picks.
    std::uint64_t h = value * 0x9e3779b97f4a7c15ull;
    h ^= h >> 32;
    return static_cast<size_t>(h) & mask;
}

// FNV-1a over the folded bytes, so that spellings differing only in case
// hash alike, then mixed so that the low bits pick the slot well.
size_t SlotOf(std::string_view text, size_t mask) {
    const unsigned char* fold = FoldTable();
    std::uint64_t h = 14695981039346656037ull;
    for (char c : text) h = (h ^ fold[static_cast<unsigned char>(c)]) * 1099511628211ull;
    return SlotOf(h, mask);
}

}  // namespace

MembershipIndex::MembershipIndex(const PlayerTable& players) {
    // The capacity is a power of two, as the masks need, and at least twice the player count, so
    // the number table does not have to grow during the build: 100 players get 256 slots.
    size_t capacity = 16;
    while (capacity < static_cast<size_t>(players.PlayerCount) * 2) capacity *= 2;
    numbers_.resize(capacity);
    texts_.resize(16);
    for (int p = 1; p <= players.PlayerCount; ++p) {
        const TextOrNumber& m = players[p].MembershipNo;
        // A whole number's key is its plain digits: taken as the value.
        if (m.IsNumber() && m.number >= 0 && m.number < 1e15 && m.number == std::floor(m.number)) {
            const auto value = static_cast<std::uint64_t>(m.number);
            if (value != static_cast<std::uint64_t>(NonMatchingId)) AddNumber(value, p);
            continue;
        }
        // Text, fractions, negative and very large numbers. Add still puts text in plain digits
        // into the number table, so the text "123" and the number 123 share one slot.
        Add(MembershipKeyText(m), p);
    }
}

void MembershipIndex::AddNumber(std::uint64_t value, int sysId) {
    // Grows before the table would be more than half full: 16 slots take 8 entries, and the ninth
    // makes 32. The slot places depend on the mask, so every entry is put in again, and
    // numbersUsed_ starts from 0 because those calls count it up anew.
    if ((numbersUsed_ + 1) * 2 > numbers_.size()) {
        std::vector<NumberSlot> old = std::move(numbers_);
        numbers_.assign(std::max<size_t>(16, old.size() * 2), NumberSlot{});
        numbersUsed_ = 0;
        for (const NumberSlot& slot : old)
            if (slot.sysId != 0) AddNumber(slot.value, slot.sysId);
    }
    const size_t mask = numbers_.size() - 1;
    // Linear probing: a taken slot sends the search on to the next, round the end. It must meet a
    // free slot to stop, which the half-full rule guarantees. Entries are not deleted, so no gap
    // can cut a chain.
    for (size_t i = SlotOf(value, mask);; i = (i + 1) & mask) {
        NumberSlot& slot = numbers_[i];
        if (slot.sysId == 0) {
            slot = {value, sysId};
            ++numbersUsed_;
            return;
        }
        if (slot.value == value) return;  // the first player with the number keeps it
    }
}

void MembershipIndex::AddText(std::string key, int sysId) {
    if ((textsUsed_ + 1) * 2 > texts_.size()) {
        std::vector<TextSlot> old = std::move(texts_);
        texts_.assign(std::max<size_t>(16, old.size() * 2), TextSlot{});
        textsUsed_ = 0;
        for (TextSlot& slot : old)
            if (slot.sysId != 0) AddText(std::move(slot.key), slot.sysId);
    }
    const size_t mask = texts_.size() - 1;
    for (size_t i = SlotOf(key, mask);; i = (i + 1) & mask) {
        TextSlot& slot = texts_[i];
        if (slot.sysId == 0) {
            slot.key = std::move(key);
            slot.sysId = sysId;
            ++textsUsed_;
            return;
        }
        // Keys are already folded, so equal bytes mean the same number; the first player keeps it.
        if (slot.key == key) return;
    }
}

void MembershipIndex::Add(std::string_view number, int sysId) {
    const std::string_view trimmed = TrimBlanks(number);
    std::uint64_t value = 0;
    if (PlainDigits(trimmed, value)) {
        if (value != static_cast<std::uint64_t>(NonMatchingId)) AddNumber(value, sysId);
        return;
    }
    std::string key = Key(trimmed);
    double n = 0;
    // Catches spellings such as "0999999", which PlainDigits refuses but which still read as
    // 999999.
    if (key.empty() || (IdNumber(key, n) && n == NonMatchingId)) return;
    AddText(std::move(key), sysId);
}

int MembershipIndex::Find(std::string_view number) const {
    const std::string_view n = TrimBlanks(number);
    std::uint64_t value = 0;
    if (PlainDigits(n, value)) {
        if (numbers_.empty()) return 0;
        const size_t mask = numbers_.size() - 1;
        for (size_t i = SlotOf(value, mask);; i = (i + 1) & mask) {
            const NumberSlot& slot = numbers_[i];
            if (slot.sysId == 0) return 0;
            if (slot.value == value) return slot.sysId;
        }
    }
    if (texts_.empty()) return 0;
    const unsigned char* fold = FoldTable();
    const size_t mask = texts_.size() - 1;
    // SlotOf folds n here as it folded the stored key, so both start at the same slot. This needs
    // a folded byte to fold to itself.
    for (size_t i = SlotOf(n, mask);; i = (i + 1) & mask) {
        const TextSlot& slot = texts_[i];
        if (slot.sysId == 0) return 0;
        if (slot.key.size() != n.size()) continue;
        size_t k = 0;
        while (k < n.size() && static_cast<unsigned char>(slot.key[k]) == fold[static_cast<unsigned char>(n[k])]) ++k;
        if (k == n.size()) return slot.sysId;
    }
}

int MembershipIndex::FindNumber(std::string_view text, double value) const {
    if (const int id = Find(text)) return id;
    // Only a whole number has plain digits; when they are the text already,
    // it was looked for above.
    if (value != std::floor(value) || value < 1 || value >= 1e9) return 0;
    char plain[16];
    // The bound above keeps the value within a 32-bit long and its nine digits within the buffer.
    // "0123456" not found as written is looked for again as "123456".
    const auto r = std::to_chars(plain, plain + sizeof plain, static_cast<long>(value));
    const std::string_view digits(plain, static_cast<size_t>(r.ptr - plain));
    return digits == TrimBlanks(text) ? 0 : Find(digits);
}

std::vector<NonMatchingEntry> FindNonMatchingParticipants(std::string_view bytes, int playerCount,
                                                          const MembershipIndex& members,
                                                          const ZepParticipants* participants) {
    std::vector<NonMatchingEntry> out;
    if (!participants) return out;
    TournamentFileReader reader(bytes);
    reader.ReadHead();
    TournamentRecordView r;
    while (reader.Next(r)) {
        const Id ids[2] = {ReadId(r.WinnerId), ReadId(r.LoserId)};
        // The same test as in ValidateTournamentFile: a record that will be dropped by it there
        // lists nobody here.
        if (!ids[0].number || !ids[1].number || (IsNonMatching(ids[0]) && IsNonMatching(ids[1]))) continue;
        const FieldView* texts[2] = {&r.WinnerId, &r.LoserId};
        const FieldView* numbers[2] = {&r.WinnerParticipantNo, &r.LoserParticipantNo};
        for (int i = 0; i < 2; ++i) {
            if (!NeedsLookup(ids[i], playerCount) || members.FindNumber(texts[i]->text, ids[i].value)) continue;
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
    w.Reserve(bytes.size() + bytes.size() / 8 + 32);
    w.Text(ValidationMark).End();
    w.Field(reader.TournamentDate()).End();
    TournamentRecordView r;
    while (reader.Next(r)) {
        const Id ids[2] = {ReadId(r.WinnerId), ReadId(r.LoserId)};
        if (!ids[0].number || !ids[1].number || (IsNonMatching(ids[0]) && IsNonMatching(ids[1]))) {
            ++out.bypassed;
            continue;
        }
        // An id looked up is written as the plain number it became; any
        // other as it was read.
        long replaced[2] = {0, 0};
        if (NeedsLookup(ids[0], playerCount) || NeedsLookup(ids[1], playerCount)) {
            const FieldView* texts[2] = {&r.WinnerId, &r.LoserId};
            double values[2] = {ids[0].value, ids[1].value};
            // values marks an id found nowhere with 0, newIds with 999999. With 500 players, ids
            // 1234 (membership number of Sys Id 12) and 7777 (nobody) give newIds 12 and 999999,
            // and the record stays. Ids 999999 and 7777 give 999999 twice, and it is dropped.
            double newIds[2] = {ids[0].value, ids[1].value};
            for (int i = 0; i < 2; ++i) {
                if (!NeedsLookup(ids[i], playerCount)) continue;
                const int found = members.FindNumber(texts[i]->text, ids[i].value);
                values[i] = found;
                newIds[i] = found ? found : NonMatchingId;
                replaced[i] = found ? found : NonMatchingId;
            }
            // Two players who match nobody, or one player on both sides.
            if ((values[0] == 0 && values[1] == 0) || newIds[0] == newIds[1]) {
                ++out.bypassed;
                continue;
            }
        }
        const FieldView* asRead[2] = {&r.WinnerId, &r.LoserId};
        for (int i = 0; i < 2; ++i) {
            // 0 means not looked up; a looked-up id is never 0, since a miss stands as 999999.
            if (replaced[i])
                w.Int(replaced[i]);
            else
                w.Field(*asRead[i]);
        }
        for (const FieldView* no : {&r.WinnerParticipantNo, &r.LoserParticipantNo}) {
            double number = 0;
            // Participant numbers are rounded to whole ones; text that is no number is written as
            // 0.
            w.Int(IdNumber(no->text, number) ? RoundHalfEven(number) : 0);
        }
        w.Field(r.DrawMark).End();
    }
    out.bytes = w.Take();
    return out;
}

}  // namespace dorkat
