// The ZEP tournament's setup file: any bytes are read or refused, and a
// refused reading leaves nothing behind.
#include "FuzzSupport.h"
#include "results/ZepFiles.h"

using namespace dorkat;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::MemDataDir dir;
    const std::string name = ZepSetupFileName("1234");
    dir.files[name] = std::string(fuzz::Bytes(data, size));
    ZepSetupRecord setup;
    setup.Number[3] = 1;  // left from another tournament
    if (!ReadZepSetup(dir, name, setup)) {
        FUZZ_CHECK(!setup.Usable());
        return 0;
    }
    (void)setup.PlayerLimit();
    (void)setup.Sanctioned();
    return 0;
}
