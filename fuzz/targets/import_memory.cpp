// The file that remembers the imports: any text reads as a list of earlier
// imports; remembering one more makes it the last one read, and the next
// import of the same content is found.
#include "FuzzSupport.h"
#include "store/ImportFingerprints.h"

using namespace dorkat;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::MemDataDir dir;
    dir.Write(ImportFingerprintFileName, std::string(fuzz::Bytes(data, size)));
    ImportFingerprints memory(dir);
    const auto before = memory.All();
    for (const ImportRecord& r : before) {
        FUZZ_CHECK(r.Fingerprint.find('\t') == std::string::npos);
        FUZZ_CHECK(r.When.find('\t') == std::string::npos);
        FUZZ_CHECK(r.Name.find('\n') == std::string::npos);
    }
    const std::string content = "\"20261216\",1,2,1\r";
    FUZZ_CHECK(memory.Remember(content, "2026-12-16 13:45:02", "club\tevening\r\n.csv"));
    const auto after = memory.All();
    FUZZ_CHECK(after.size() == before.size() + 1);
    for (size_t i = 0; i < before.size(); ++i) {
        FUZZ_CHECK(after[i].Fingerprint == before[i].Fingerprint);
        FUZZ_CHECK(after[i].When == before[i].When && after[i].Name == before[i].Name);
    }
    FUZZ_CHECK(after.back().Fingerprint == ContentFingerprint(content));
    FUZZ_CHECK(after.back().Name == "club evening  .csv");
    const auto found = memory.Find(content);
    FUZZ_CHECK(found.has_value());
    return 0;
}
