#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DataDir.h"
#include "platform/Dialogs.h"
#include "store/RecordFormat.h"

namespace dorkat {

// The most participants a ZEP participant file may hold.
inline constexpr int MaxZepParticipants = 998;

// code + "fast.dat": the ZEP tournament's setup file.
std::string ZepSetupFileName(std::string_view code);
// code + "delt.dat": the ZEP tournament's participant file.
std::string ZepParticipantFileName(std::string_view code);

// What this system reads of a ZEP tournament's setup file: 24 values. Values
// 1, 2, 16 and 21 are texts, the others 16-bit integers; both are kept by
// their position (1..24) so that a value not used here still has a home.
struct ZepSetupRecord {
    std::array<std::string, 25> Text{};
    std::array<int, 25> Number{};

    void Clear() { *this = ZepSetupRecord{}; }
    // Value 3: 0 means that no usable setup is at hand.
    bool Usable() const { return Number[3] != 0; }
    // Value 10: the most players the ZEP program accepts.
    int PlayerLimit() const { return Number[10]; }
    // Value 13: 1 for a sanctioned tournament.
    bool Sanctioned() const { return Number[13] == 1; }
    // Value 24: 1 when every participant record carries a seventh value.
    bool SeventhParticipantValue() const { return Number[24] == 1; }
};

// Reads the setup file into `out`, which is cleared first, so that a failed
// reading never leaves another tournament's values behind. Values 1 to 16
// must all be there; values 17 to 24 are read as far as the file holds
// them. False when the file cannot be opened or one of values 1 to 16
// cannot be read; the caller then tells the user (ShowZepSetupNotFound).
bool ReadZepSetup(const DataDir& dir, const std::string& name, ZepSetupRecord& out);
// Beep and "Tournament setup not found", titled "ZEP directory not found".
void ShowZepSetupNotFound(Dialogs& dialogs);

struct ZepParticipant {
    int Value1 = 0;
    std::string Name;
    int Value3 = 0, Value4 = 0, Value5 = 0;
    TextOrNumber MembershipNo;
    int Value7 = 0;  // only when the setup says so

    std::string MembershipText() const { return MembershipNo.AsText(); }
};

// The participants of one ZEP tournament; a participant's number is his
// position in the file, counted from 1.
struct ZepParticipants {
    std::vector<ZepParticipant> List;

    int Count() const { return static_cast<int>(List.size()); }
    // Participant number n, or nullptr when there is none.
    const ZepParticipant* At(long n) const {
        return n >= 1 && n <= Count() ? &List[static_cast<size_t>(n - 1)] : nullptr;
    }
    void Clear() { List.clear(); }
};

// Reads the records of a participant file, six values each, or seven when
// `seventhValue`. Fails on a file that cannot be opened, a value that does
// not read in its form, a record cut short by the end of the file and more
// than MaxZepParticipants records; `out` is then empty.
bool ParseZepParticipants(std::string_view bytes, bool seventhValue, ZepParticipants& out);
bool ReadZepParticipants(const DataDir& dir, const std::string& name, bool seventhValue, ZepParticipants& out);

}  // namespace dorkat
