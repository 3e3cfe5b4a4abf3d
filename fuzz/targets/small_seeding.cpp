// The seeding file of a small tournament: what is read is written back in
// the form of its method; seeded by ranking it reads back the same, and
// either way a second round of writing and reading changes nothing.
#include "FuzzSupport.h"
#include "smalltournament/SmallTournament.h"

using namespace dorkat;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::MemDataDir dir;
    const std::string name = "LT261216";
    dir.Write(SeedingFileName(name), std::string(fuzz::Bytes(data, size)));
    SeedingFile read;
    if (!ReadSeedingFile(dir, name, read)) return 0;
    const std::string written = FormatSeedingFile(read);
    dir.Write(SeedingFileName(name), written);
    SeedingFile again;
    FUZZ_CHECK(ReadSeedingFile(dir, name, again));
    FUZZ_CHECK(again.Method == read.Method);
    FUZZ_CHECK(again.Players.size() == read.Players.size());
    for (size_t i = 0; i < read.Players.size(); ++i) {
        FUZZ_CHECK(again.Players[i].Name == read.Players[i].Name);
        if (read.Method == SeedByRanking) {
            FUZZ_CHECK(again.Players[i].Label == read.Players[i].Label);
            FUZZ_CHECK(again.Players[i].SysId == read.Players[i].SysId);
        }
    }
    FUZZ_CHECK(FormatSeedingFile(again) == written);
    return 0;
}
