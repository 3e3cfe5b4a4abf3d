// The file that keeps the number of restore points: any text gives a count
// of at least one, and a count written reads back as itself.
#include "FuzzSupport.h"
#include "store/RestorePoints.h"

using namespace dorkat;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const int keep = ParseKeepCount(std::string(fuzz::Bytes(data, size)));
    FUZZ_CHECK(keep >= 1);
    FUZZ_CHECK(ParseKeepCount(std::to_string(keep) + "\r\n") == keep);
    return 0;
}
