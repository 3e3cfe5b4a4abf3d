// The group file of a small tournament, read for as many groups as its
// header (the first byte) gives: sizes stay within a group's bounds, and a
// table that loads is saved so that it loads the same.
#include "FuzzSupport.h"
#include "smalltournament/SmallTournament.h"

using namespace dorkat;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    SmallTournament t;
    t.TournamentName = "LT261216";
    t.TournamentActive = true;
    t.Header.GroupCount = 1 + data[0] % MaxGroups;
    t.Entry(1, 1).SysId = 7;  // left from before: cleared by the reading
    fuzz::MemDataDir dir;
    dir.Write(GroupFileName(t.TournamentName), std::string(fuzz::Bytes(data + 1, size - 1)));
    if (!LoadGroupTable(dir, t)) {
        FUZZ_CHECK(!t.TournamentActive);
        return 0;
    }
    FUZZ_CHECK(t.TournamentActive);
    for (int g = 1; g <= MaxGroups; ++g) {
        FUZZ_CHECK(t.GroupSize(g) >= 0 && t.GroupSize(g) <= MaxGroupSize);
        // Groups past the count and positions past the size stay empty.
        for (int p = 1; p <= MaxGroupSize; ++p)
            if (g > t.Header.GroupCount || p > t.GroupSize(g)) FUZZ_CHECK(t.Entry(g, p) == GroupEntry{});
    }
    FUZZ_CHECK(SaveGroupTable(dir, t));
    SmallTournament again = t;
    again.ClearGroupTable();
    again.GroupSizes = {};
    FUZZ_CHECK(LoadGroupTable(dir, again));
    FUZZ_CHECK(again.GroupSizes == t.GroupSizes);
    FUZZ_CHECK(again.GroupTable == t.GroupTable);
    return 0;
}
