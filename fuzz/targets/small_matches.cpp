// The match file of a small tournament, read for the rounds and tables its
// header (the first byte) gives: a table that loads is saved so that it
// loads the same.
#include "FuzzSupport.h"
#include "smalltournament/SmallTournament.h"

using namespace dorkat;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    SmallTournament t;
    t.TournamentName = "LT261216";
    t.TournamentActive = true;
    t.Header.GroupCount = 2;
    t.Header.RoundCount = 1 + data[0] % 5;
    t.Header.TableCount = 1 + data[0] / 5 % 24;
    fuzz::MemDataDir dir;
    dir.Write(MatchFileName(t.TournamentName), std::string(fuzz::Bytes(data + 1, size - 1)));
    if (!LoadMatchTable(dir, t)) {
        FUZZ_CHECK(!t.TournamentActive);
        return 0;
    }
    FUZZ_CHECK(t.TournamentActive);
    FUZZ_CHECK(SaveMatchTable(dir, t));
    SmallTournament again = t;
    again.MatchTable.clear();
    FUZZ_CHECK(LoadMatchTable(dir, again));
    FUZZ_CHECK(again.MatchTable == t.MatchTable);
    return 0;
}
