// The statistics file, read for as many players as its first byte says:
// what is read in full is written back so that it reads the same.
#include "FuzzSupport.h"
#include "store/RatingStats.h"

using namespace dorkat;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int playerCount = data[0] % 40;
    const std::string bytes(fuzz::Bytes(data + 1, size - 1));
    // Made once and not cleared: a file that reads in full sets every value
    // compared below, and clearing the whole table each run would cost more
    // than the run.
    static RatingStats stats;
    static RatingStats again;
    if (ParseStatsFile(bytes, playerCount, stats) != StatsFileLoad::Ok) return 0;
    const std::string written = FormatStatsFile(stats, playerCount);
    FUZZ_CHECK(ParseStatsFile(written, playerCount, again) == StatsFileLoad::Ok);
    for (int id = 1; id <= playerCount; ++id)
        for (int slot = 1; slot <= 13; ++slot) FUZZ_CHECK(again.At(slot, id) == stats.At(slot, id));
    return 0;
}
