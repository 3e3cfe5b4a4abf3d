// The list of a restore point: what is read names only files of the data
// directory and is written back so that it reads the same; whatever the
// action's text, a written list reads back with the same files.
#include "FuzzSupport.h"
#include "store/RestorePoints.h"

using namespace dorkat;

namespace {

bool Bare(const std::string& name) {
    return !name.empty() && name.find_first_of("/\\:") == std::string::npos && name != "." && name != "..";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(fuzz::Bytes(data, size));
    const auto read = ParseRestoreList("20261216-134502", text);
    if (read) {
        FUZZ_CHECK(!read->When.empty());
        for (const auto& f : read->Files) FUZZ_CHECK(Bare(f));
        for (const auto& f : read->Absent) FUZZ_CHECK(Bare(f));
        const auto again = ParseRestoreList(read->Folder, FormatRestoreList(*read));
        FUZZ_CHECK(again.has_value());
        FUZZ_CHECK(again->Action == read->Action && again->When == read->When);
        FUZZ_CHECK(again->Files == read->Files && again->Absent == read->Absent);
    }
    // The action names a file the user chose, whose name may hold anything.
    RestorePointInfo made;
    made.Folder = "20261216-134502";
    made.When = "2026-12-16 13:45:02";
    made.Action = "Import of " + text;
    made.Files = {"RS202601.DAT", "player.kvl"};
    made.Absent = {"RS202612.DAT"};
    const auto back = ParseRestoreList(made.Folder, FormatRestoreList(made));
    FUZZ_CHECK(back.has_value());
    FUZZ_CHECK(back->When == made.When && back->Files == made.Files && back->Absent == made.Absent);
    return 0;
}
