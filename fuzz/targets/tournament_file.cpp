// Tournament result files, as the ZEP program leaves them or validated: the
// validated form written from what was read reads the same.
#include "FuzzSupport.h"
#include "results/TournamentResultFile.h"

using namespace dorkat;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const TournamentResultFile read = ParseTournamentFile(fuzz::Bytes(data, size));
    (void)read.Month();
    const std::string written = FormatTournamentFile(read.TournamentDate, read.Records);
    const TournamentResultFile again = ParseTournamentFile(written);
    FUZZ_CHECK(again.HasValidationMark);
    FUZZ_CHECK(!again.Truncated);
    FUZZ_CHECK(again.TournamentDate == read.TournamentDate);
    FUZZ_CHECK(again.Records == read.Records);
    return 0;
}
