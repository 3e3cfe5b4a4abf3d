// Month files: the records read are written back so that they read the
// same, each in the form it was read in.
#include "FuzzSupport.h"
#include "results/MonthFile.h"

using namespace dorkat;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto read = ParseMonthFile(fuzz::Bytes(data, size));
    for (const auto& r : read.Records) (void)r.Month();
    const std::string written = FormatMonthFile(read.Records);
    const auto again = ParseMonthFile(written);
    FUZZ_CHECK(!again.Truncated);
    FUZZ_CHECK(again.Records == read.Records);
    // Appending one record at a time gives the same bytes as the whole file.
    std::string appended;
    for (const auto& r : read.Records) appended += FormatResultRecord(r);
    FUZZ_CHECK(appended == written);
    return 0;
}
