// The setup file: what the reader accepts, the writer writes back so that it
// reads the same.
#include "FuzzSupport.h"
#include "store/SetupRecord.h"

using namespace dorkat;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(fuzz::Bytes(data, size));
    SetupRecord s;
    if (!ParseSetupFile(bytes, s)) return 0;
    const std::string written = FormatSetupFile(s);
    SetupRecord again;
    FUZZ_CHECK(ParseSetupFile(written, again));
    FUZZ_CHECK(again == s);
    FUZZ_CHECK(FormatSetupFile(again) == written);
    return 0;
}
