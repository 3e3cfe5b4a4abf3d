// The lock file of a data directory: a holder read from it is written back
// so that it reads the same, and names a process this computer can ask
// after.
#include <sys/types.h>

#include <limits>

#include "FuzzSupport.h"
#include "platform/DataDirLock.h"

using namespace dorkat;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(fuzz::Bytes(data, size));
    LockHolder holder;
    if (!ParseLockFile(text, holder)) return 0;
    FUZZ_CHECK(!holder.host.empty());
    FUZZ_CHECK(holder.pid > 0 && holder.pid <= std::numeric_limits<pid_t>::max());
    (void)holder.Describe();
    LockHolder again;
    FUZZ_CHECK(ParseLockFile(FormatLockFile(holder), again));
    FUZZ_CHECK(again.user == holder.user && again.host == holder.host && again.pid == holder.pid &&
               again.since == holder.since);
    return 0;
}
