// The ZEP round file that the export reads before it writes.
#include "FuzzSupport.h"
#include "preregistration/ZepExport.h"

using namespace dorkat;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)ParseZepRound(fuzz::Bytes(data, size));
    return 0;
}
