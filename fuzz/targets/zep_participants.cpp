// The ZEP participant file, with six or seven values a record as the first
// byte says: read in full or refused with nothing left behind.
#include "FuzzSupport.h"
#include "results/ZepFiles.h"

using namespace dorkat;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const bool seventh = data[0] & 1;
    ZepParticipants out;
    out.List.resize(3);  // left from another tournament
    if (!ParseZepParticipants(fuzz::Bytes(data + 1, size - 1), seventh, out)) {
        FUZZ_CHECK(out.Count() == 0);
        return 0;
    }
    FUZZ_CHECK(out.Count() <= MaxZepParticipants);
    for (long n = 0; n <= out.Count() + 1; ++n) FUZZ_CHECK((out.At(n) != nullptr) == (n >= 1 && n <= out.Count()));
    for (const auto& p : out.List) (void)p.MembershipText();
    return 0;
}
