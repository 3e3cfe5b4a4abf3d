// The header file of a small tournament: any bytes load or are refused; a
// header that loads is saved so that it loads the same, and the counts it
// gives size the tables within their bounds.
#include "FuzzSupport.h"
#include "smalltournament/SmallTournament.h"

using namespace dorkat;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::MemDataDir dir;
    dir.Write(HeaderFileName("LT261216"), std::string(fuzz::Bytes(data, size)));
    SmallTournament t;
    if (!LoadHeader(dir, t, "lt261216")) {
        FUZZ_CHECK(!t.TournamentActive);
        return 0;
    }
    FUZZ_CHECK(t.TournamentActive && t.TournamentName == "LT261216");
    const TournamentHeader& h = t.Header;
    FUZZ_CHECK(h.GroupCount >= 1 && h.GroupCount <= MaxGroups);
    FUZZ_CHECK(h.RoundCount >= 1 && h.TableCount >= 1);
    t.SizeMatchTable();
    FUZZ_CHECK(t.MatchTable.size() == static_cast<size_t>(h.RoundCount) + 1);
    FUZZ_CHECK(SaveHeader(dir, t));
    SmallTournament again;
    FUZZ_CHECK(LoadHeader(dir, again, "LT261216"));
    FUZZ_CHECK(again.Header == t.Header);
    return 0;
}
