// The tournament register: the names read are written back (in capitals)
// so that the same names are registered.
#include "FuzzSupport.h"
#include "results/TournamentRegister.h"

using namespace dorkat;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const TournamentRegister reg = ParseRegister(fuzz::Bytes(data, size));
    const auto files = reg.Files();
    // Every name is looked for in turn in a short register; in a long one the
    // first few and the last, so that the run stays linear in the input.
    for (size_t i = 0; i < files.size(); ++i)
        if (i < 16 || i + 1 == files.size()) FUZZ_CHECK(reg.Contains(files[i]));
    const TournamentRegister again = ParseRegister(FormatRegister(files));
    const auto filesAgain = again.Files();
    FUZZ_CHECK(filesAgain.size() == files.size());
    for (size_t i = 0; i < files.size() && i < filesAgain.size(); ++i)
        FUZZ_CHECK(CompareNoCase(filesAgain[i], files[i]) == 0);
    return 0;
}
