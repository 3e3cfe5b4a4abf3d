#pragma once
#include <string>
#include <vector>

#include "store/Constants.h"
#include "store/RecordFormat.h"

namespace dorkat {

struct PlayerRecord {
    int SysId = 0;
    std::string Name;
    std::string Info;
    TextOrNumber MembershipNo;
    int PrimoRating = 0;
    int Rating = 0;
    int PlayerStatus = 0;
    int OldRating = 0;
    int Won = 0;
    int Drawn = 0;
    int Lost = 0;
    TextOrNumber CarriedTotals;

    bool operator==(const PlayerRecord&) const = default;
    // The membership number as text ("999999" when he has none).
    std::string MembershipText() const { return MembershipNo.AsText(); }
    bool HasNoMembershipNo() const;
};

// Records 1 .. MaxPlayers, indexed by Sys Id.
class PlayerTable {
public:
    PlayerTable() : rows_(MaxPlayers + 1) {}
    PlayerRecord& operator[](int sysId) {
        if (sysId > touched_) touched_ = sysId;
        return rows_[static_cast<size_t>(sysId)];
    }
    const PlayerRecord& operator[](int sysId) const { return rows_[static_cast<size_t>(sysId)]; }
    void Clear();
    // Recounts ActiveCount from the records 1 .. PlayerCount.
    void RecountActive();

    int PlayerCount = 0;
    int ActiveCount = 0;

private:
    std::vector<PlayerRecord> rows_;
    // Rows above this one have not been handed out for writing since the
    // last Clear, so they are still empty.
    int touched_ = 0;
};

enum class PlayerFileLoad { Ok, Empty, Unreadable, TooMany };

// Fills the table from the file's bytes. On anything but Ok the table is
// left with PlayerCount 0.
PlayerFileLoad ParsePlayerFile(const std::string& bytes, PlayerTable& table);
// One record in the written form, CR LF included.
std::string FormatPlayerRecord(const PlayerRecord& p);
// Records 1 .. PlayerCount (PlayerCount first capped at MaxPlayers).
std::string FormatPlayerFile(PlayerTable& table);

}  // namespace dorkat
