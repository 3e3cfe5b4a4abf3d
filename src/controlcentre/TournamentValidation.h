#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "results/ZepFiles.h"
#include "store/PlayerTable.h"

namespace dorkat {

// A text that reads as a number (IsNumeric) and its value (ToNumber); plain
// digits, the usual case of an id, take a short way.
bool IdNumber(std::string_view text, double& value);

// The players' membership numbers, to find a player by the number a
// tournament or import file gives. The number 999999 stands for "none" and
// finds nobody.
class MembershipIndex {
public:
    explicit MembershipIndex(const PlayerTable& players);
    // Sys Id of the first player (in Sys Id order) whose membership number
    // equals `number`, without regard to case or surrounding blanks; 0 when
    // there is none.
    int Find(std::string_view number) const;
    // The same for an id read as the number `value`: as written, or else in
    // its plain digits ("0123456" as "123456").
    int FindNumber(std::string_view text, double value) const;
    // A player added after the index was built.
    void Add(std::string_view number, int sysId);

private:
    // Two open-addressed tables, each kept at most half full; an empty slot
    // has Sys Id 0. Numbers in plain digits (most membership numbers) are
    // held by value; every other number is held as text, trimmed and
    // folded, and a number looked up is compared folded on the fly.
    struct NumberSlot {
        std::uint64_t value = 0;
        int sysId = 0;
    };
    struct TextSlot {
        std::string key;
        int sysId = 0;
    };
    void AddNumber(std::uint64_t value, int sysId);
    void AddText(std::string key, int sysId);
    std::vector<NumberSlot> numbers_;
    size_t numbersUsed_ = 0;
    std::vector<TextSlot> texts_;
    size_t textsUsed_ = 0;
};

// A participant of a ZEP tournament who matches no player, as one line of
// the list of non-matching participants.
struct NonMatchingEntry {
    std::string line;  // a blank, 19 characters of the name, the id in 8
    int participantNo = 0;
};

// The first pass over a tournament result file: every id of a record that
// matches no player, once per occurrence, in file order. Without
// participant names nothing can be listed.
std::vector<NonMatchingEntry> FindNonMatchingParticipants(std::string_view bytes, int playerCount,
                                                          const MembershipIndex& members,
                                                          const ZepParticipants* participants);

struct ValidatedTournament {
    std::string bytes;  // the validated file: "kontrol", the date, the records kept
    int bypassed = 0;   // records dropped
};

// The second pass: membership numbers become Sys Ids, or 999999 for a player
// who matches nobody; records that cannot be attributed are dropped.
ValidatedTournament ValidateTournamentFile(std::string_view bytes, int playerCount, const MembershipIndex& members);

}  // namespace dorkat
