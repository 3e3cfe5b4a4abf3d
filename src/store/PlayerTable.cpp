/*
 * Converts between the player file's bytes and the table of players. ParsePlayerFile clears the
 * table, reads records into rows 1, 2, 3 and so on, and repairs a missing Sys Id or a short
 * membership number on the way; the Format functions write the same fields back. Clear relies on
 * the mark that the writable operator[] raises, so code that fills rows_ directly would leave data
 * behind.
 */
#include "store/PlayerTable.h"

namespace dorkat {

bool PlayerRecord::HasNoMembershipNo() const { return MembershipText() == "999999"; }

void PlayerTable::Clear() {
    // Only rows handed out since the last Clear can hold anything, and most
    // of those are empty already: comparing is much cheaper than replacing.
    static const PlayerRecord empty;
    // The mark itself is included: after three players were loaded, rows 0 to 3 are compared and
    // the rest are left alone.
    for (size_t i = 0; i <= static_cast<size_t>(touched_); ++i)
        if (!(rows_[i] == empty)) rows_[i] = PlayerRecord{};
    touched_ = 0;
    PlayerCount = 0;
    ActiveCount = 0;
}

void PlayerTable::RecountActive() {
    ActiveCount = 0;
    for (int i = 1; i <= PlayerCount; ++i)
        if (rows_[static_cast<size_t>(i)].PlayerStatus == StatusActive) ++ActiveCount;
}

namespace {
// The fields must be read in the order FormatPlayerRecord writes them; the chain stops at the
// first one that fails.
bool ReadPlayerRecord(RecordReader& r, PlayerRecord& p) {
    return r.ReadInt16(p.SysId) && r.ReadText(p.Name) && r.ReadText(p.Info) && r.ReadTextOrNumber(p.MembershipNo) &&
           r.ReadInt16(p.PrimoRating) && r.ReadInt16(p.Rating) && r.ReadInt16(p.PlayerStatus) &&
           r.ReadInt16(p.OldRating) && r.ReadInt16(p.Won) && r.ReadInt16(p.Drawn) && r.ReadInt16(p.Lost) &&
           r.ReadTextOrNumber(p.CarriedTotals);
}
}  // namespace

PlayerFileLoad ParsePlayerFile(const std::string& bytes, PlayerTable& table) {
    table.Clear();
    RecordReader r(bytes);
    int position = 1;
    int active = 0;
    while (!r.OnlyBlankLinesLeft()) {
        // Tested before the row is touched, because row MaxPlayers + 1 does not exist.
        if (position > MaxPlayers) {
            table.Clear();
            return PlayerFileLoad::TooMany;
        }
        PlayerRecord& p = table[position];
        if (!ReadPlayerRecord(r, p)) {
            // Also wipes the half-read record, whose row was marked when it was handed out.
            table.Clear();
            return PlayerFileLoad::Unreadable;
        }
        if (p.PlayerStatus == StatusActive) ++active;
        // Zero means that the file gives no Sys Id, so the record takes its place in the file: the
        // third record becomes 3.
        if (p.SysId == 0) p.SysId = position;
        // "1234" is too short and becomes 999999, while "12345" is kept.
        if (p.MembershipNo.AsText().size() < 5) p.MembershipNo = TextOrNumber::Number(NonMatchingId);
        ++position;
    }
    // The position is already one past the last record read, so an empty file gives 0.
    table.PlayerCount = position - 1;
    table.ActiveCount = active;
    if (table.PlayerCount == 0) return PlayerFileLoad::Empty;
    return PlayerFileLoad::Ok;
}

std::string FormatPlayerRecord(const PlayerRecord& p) {
    RecordWriter w;
    w.Int(p.SysId).Text(p.Name).Text(p.Info).Value(p.MembershipNo).Int(p.PrimoRating).Int(p.Rating);
    w.Int(p.PlayerStatus).Int(p.OldRating).Int(p.Won).Int(p.Drawn).Int(p.Lost).Value(p.CarriedTotals).End();
    return w.Take();
}

std::string FormatPlayerFile(PlayerTable& table) {
    if (table.PlayerCount > MaxPlayers) table.PlayerCount = MaxPlayers;
    std::string out;
    out.reserve(static_cast<size_t>(table.PlayerCount) * 64);
    for (int i = 1; i <= table.PlayerCount; ++i) out += FormatPlayerRecord(table[i]);
    return out;
}

}  // namespace dorkat
