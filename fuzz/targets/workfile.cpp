// The pre-registration workfile: the entries read, placed as the window
// places them and saved, read back as the same entries.
#include "preregistration/Workfile.h"

#include "FuzzSupport.h"
#include "preregistration/PreregEntries.h"

using namespace dorkat;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto entries = ParseWorkfile(fuzz::Bytes(data, size));
    SortedTextList players, slots;
    for (const auto& e : entries) {
        (void)EntryName(e);
        (IsPlayerEntry(e) ? players : slots).Add(e);
    }
    const auto again = ParseWorkfile(FormatWorkfile(players, slots));
    std::vector<std::string> expected = players.Lines();
    expected.insert(expected.end(), slots.begin(), slots.end());
    FUZZ_CHECK(again == expected);
    return 0;
}
