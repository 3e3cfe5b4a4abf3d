// The old-ranking file: read from any bytes; the ranking read is written
// back so that it reads the same.
#include "FuzzSupport.h"
#include "lists/RankingList.h"
#include "store/Constants.h"

using namespace dorkat;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::MemDataDir dir;
    dir.files[OldRankingFileName] = std::string(fuzz::Bytes(data, size));
    const auto old = ReadOldRanking(dir);
    if (!old) return 0;
    for (int id : old->sysIds) FUZZ_CHECK(old->PositionOf(id) >= 1);
    dir.files[OldRankingFileName] = FormatOldRanking(old->written, old->sysIds);
    const auto again = ReadOldRanking(dir);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(again->written == old->written);
    FUZZ_CHECK(again->sysIds == old->sysIds);
    return 0;
}
