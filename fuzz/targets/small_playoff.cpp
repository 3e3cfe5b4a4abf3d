// The playoff file of a small tournament: a bracket that loads is saved so
// that it loads the same; one refused leaves an empty bracket. The rules
// that work on a loaded bracket (its display, finding a match, moving the
// winners on) stay inside it whatever the file holds.
#include "FuzzSupport.h"
#include "smalltournament/Playoff.h"
#include "smalltournament/SmallTournament.h"

using namespace dorkat;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SmallTournament t;
    t.TournamentName = "LT261216";
    t.BracketCell(1, 1) = 5;  // left from before: cleared by the reading
    fuzz::MemDataDir dir;
    dir.Write(PlayoffFileName(t.TournamentName), std::string(fuzz::Bytes(data, size)));
    if (!LoadBracket(dir, t)) {
        FUZZ_CHECK(t.BracketCell(1, 1) == 0);
        return 0;
    }
    FUZZ_CHECK(t.PlayoffSize == 4 || t.PlayoffSize == 8);
    FUZZ_CHECK(SaveBracket(dir, t));
    SmallTournament again;
    again.TournamentName = t.TournamentName;
    FUZZ_CHECK(LoadBracket(dir, again));
    FUZZ_CHECK(again.PlayoffSize == t.PlayoffSize);
    FUZZ_CHECK(again.Bracket == t.Bracket);

    static const PlayerTable players;
    for (int dashes : {36, 39}) BracketDisplay(t, players, dashes);
    for (int number = 0; number <= 9; ++number) {
        int round = 0, row = 0;
        if (FindPlayoffMatch(t, number, round, row))
            FUZZ_CHECK(round >= 1 && round <= PlayoffRounds(t.PlayoffSize) && row >= 1 && row < BracketRows);
    }
    MovePlayersOn(t);
    return 0;
}
