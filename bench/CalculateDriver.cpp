// The batch calculation alone, for measuring its peak memory and time
// outside the benchmark library:
//   dorkat_calculate_driver DIR              months 1-12 of the rating year
//   dorkat_calculate_driver --read-only DIR  only read the same files and
//                                            split them into values
#include <iostream>
#include <string>

#include "platform/Clock.h"
#include "platform/DataDir.h"
#include "ratings/BatchCalculate.h"
#include "results/ResultFileNames.h"
#include "results/TournamentRegister.h"
#include "store/Constants.h"
#include "store/RecordFormat.h"
#include "store/SetupRecord.h"

namespace {

// The clock stands still at 10:00 (36000 seconds) on 15 January 2026, so repeated runs are given
// the same day and time.
class LateClock : public dorkat::Clock {
public:
    dorkat::Date Today() const override { return dorkat::Date{2026, 1, 15}; }
    long SecondsSinceMidnight() const override { return 36000; }
};

int ReadOnly(const std::string& path) {
    using namespace dorkat;
    FsDataDir dir(path);
    SetupRecord setup;
    // The rating year must be known before the register and month files can be named, so a setup
    // that does not parse ends the run with 1. If the file gives no bytes, empty text is parsed
    // instead.
    if (!ParseSetupFile(dir.Read(SetupFileName).value_or(""), setup)) return 1;
    std::vector<std::string> names = {SetupFileName, PlayerFileName, StatsFileName, RegisterFileName(setup.RatingYear)};
    // Without a register there are no tournament names to add; the month files are still tried.
    if (const auto reg = ReadRegister(dir, setup.RatingYear))
        for (const auto& f : reg->Files()) names.push_back(f);
    for (int m = 1; m <= 12; ++m) names.push_back(MonthFileName(setup.RatingYear, m));
    long values = 0;
    for (const auto& name : names) {
        const auto bytes = dir.Read(name);
        // A listed file that cannot be read is left out of the count and does not stop the run.
        if (!bytes) continue;
        RecordReader r(*bytes);
        // Testing each value's text ties the printed total to the splitting; an empty value is
        // read but adds nothing.
        FieldValue v;
        while (r.Next(v)) values += static_cast<long>(v.text.size() > 0);
    }
    std::cout << values << " values\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--read-only") return ReadOnly(argv[2]);
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " [--read-only] DIR\n";
        return 2;
    }
    LateClock clock;
    return dorkat::RunCalculateCommand(dorkat::CalculateCommand{argv[1], 1, 12}, clock, std::cout, std::cerr);
}
