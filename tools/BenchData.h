#pragma once
#include <string>

namespace dorkat::tools {

// What the generator writes.
struct BenchDataShape {
    int year = 2025;
    int players = 1998;
    int resultsPerMonth = 32767;
    int tournaments = 4;
    int resultsPerTournament = 400;
    unsigned seed = 1996;
};

// Fills dir with a club at the system's limits: setup, player and
// statistics files, twelve month files whose records mix the keyboard and
// the import form, one id in ten written as a membership number, and a few
// validated tournament files in the year's register. The same shape and
// seed always give the same bytes.
void GenerateBenchData(const std::string& dir, const BenchDataShape& shape = {});

}  // namespace dorkat::tools
