// Adding a tournament: the pass that lists the participants who match no
// player and the pass that writes the validated file. Every record read is
// kept or bypassed; the validated file reads with its mark, its date and
// the records kept, and validating it again changes nothing.
#include "FuzzSupport.h"
#include "controlcentre/TournamentValidation.h"
#include "results/TournamentResultFile.h"
#include "results/ZepFiles.h"
#include "store/PlayerTable.h"

using namespace dorkat;

namespace {

// Both passes get this as the highest player id, so an id of 31 in the input belongs to nobody,
// and the checks below accept only ids up to 30 or NonMatchingId.
constexpr int kPlayers = 30;

// Built on the first call and never freed, so the index made from it stays valid for every later
// input. Only players 3, 4 and 5 carry a membership number of their own, one of them as text; the
// other 27 hold NonMatchingId.
const PlayerTable& Players() {
    static PlayerTable* table = [] {
        auto* t = new PlayerTable;
        t->PlayerCount = kPlayers;
        for (int id = 1; id <= kPlayers; ++id) {
            (*t)[id].SysId = id;
            (*t)[id].MembershipNo = TextOrNumber::Number(NonMatchingId);
        }
        (*t)[3].MembershipNo = TextOrNumber::Number(12345);
        (*t)[4].MembershipNo = TextOrNumber::Text("AB123");
        (*t)[5].MembershipNo = TextOrNumber::Number(54321);
        return t;
    }();
    return *table;
}

// Participant 1 carries, as text, the digits player 3 holds as a number; 77777 and 88888 belong to
// no player.
const ZepParticipants& Participants() {
    static ZepParticipants* list = [] {
        auto* p = new ZepParticipants;
        FUZZ_CHECK(
            ParseZepParticipants("1,\"Ann Smith\",1600,0,0,\"12345\"\r\n"
                                 "2,\"Bo Berg\",1710,0,0,77777\r\n"
                                 "3,\"A name longer than nineteen\",1500,0,0,88888\r\n",
                                 false, *p));
        return p;
    }();
    return *list;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes = fuzz::Bytes(data, size);
    // Made once, since the player table does not change between inputs.
    static const MembershipIndex members(Players());
    for (const NonMatchingEntry& e : FindNonMatchingParticipants(bytes, kPlayers, members, &Participants())) {
        FUZZ_CHECK(Participants().At(e.participantNo) != nullptr);
        FUZZ_CHECK(!e.line.empty() && e.line[0] == ' ');
    }
    // Without the participant list there are no names to show, so the listing must be empty
    // whatever the bytes hold.
    FUZZ_CHECK(FindNonMatchingParticipants(bytes, kPlayers, members, nullptr).empty());

    const TournamentResultFile read = ParseTournamentFile(bytes);
    const ValidatedTournament validated = ValidateTournamentFile(bytes, kPlayers, members);
    const TournamentResultFile out = ParseTournamentFile(validated.bytes);
    FUZZ_CHECK(out.HasValidationMark && !out.Truncated);
    FUZZ_CHECK(out.TournamentDate.text == read.TournamentDate.text);
    // No record may vanish uncounted: of 10 read with 2 bypassed, exactly 8 are in the output.
    FUZZ_CHECK(out.Records.size() + static_cast<size_t>(validated.bypassed) == read.Records.size());
    for (const TournamentRecord& r : out.Records) {
        double w = 0, l = 0;
        // Both ids must read as numbers before their range can be compared.
        FUZZ_CHECK(IdNumber(r.Winner(), w) && IdNumber(r.Loser(), l));
        FUZZ_CHECK(w <= kPlayers || w == NonMatchingId);
        FUZZ_CHECK(l <= kPlayers || l == NonMatchingId);
    }
    const ValidatedTournament again = ValidateTournamentFile(validated.bytes, kPlayers, members);
    // The first pass has already dropped what it bypasses, so a second one finds nothing more to
    // drop.
    FUZZ_CHECK(again.bypassed == 0);
    FUZZ_CHECK(again.bytes == validated.bytes);
    return 0;
}
