// The player file: any bytes load or are refused as a whole; a table that
// loads is written back so that it loads the same. The New Year carry of the
// totals runs over every record read.
#include "FuzzSupport.h"
#include "store/PlayerTable.h"
#include "utilities/YearEnd.h"

using namespace dorkat;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(fuzz::Bytes(data, size));
    static PlayerTable table;  // large; made once
    static PlayerTable again;
    const PlayerFileLoad load = ParsePlayerFile(bytes, table);
    if (load != PlayerFileLoad::Ok) {
        FUZZ_CHECK(table.PlayerCount == 0);
        return 0;
    }
    FUZZ_CHECK(table.PlayerCount >= 1 && table.PlayerCount <= MaxPlayers);
    for (int id = 1; id <= table.PlayerCount; ++id) {
        const PlayerRecord& p = table[id];
        const std::string carried = CarryTotals(p.CarriedTotals, p.Won, p.Drawn, p.Lost);
        FUZZ_CHECK(carried.size() == 11);
    }
    const std::string written = FormatPlayerFile(table);
    FUZZ_CHECK(ParsePlayerFile(written, again) == PlayerFileLoad::Ok);
    FUZZ_CHECK(again.PlayerCount == table.PlayerCount);
    for (int id = 1; id <= table.PlayerCount; ++id) FUZZ_CHECK(again[id] == table[id]);
    FUZZ_CHECK(FormatPlayerFile(again) == written);
    return 0;
}
