#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "controlcentre/TournamentValidation.h"
#include "platform/DataDir.h"

namespace dorkat {

// The most records an imported file lists: reading stops after the record
// that brings the count above this.
inline constexpr int ImportRecordLimit = 32000;

// The values of an external result file, four to a record.
struct ImportFileValues {
    std::vector<std::array<std::string, 4>> records;
    size_t valueCount = 0;  // values read before the reading stopped
    bool inFours = true;    // false when the values do not come in fours
};

// Reads the values up to the first blank line (a blank record ends the
// reading) or the record limit.
ImportFileValues ParseImportFile(std::string_view bytes);

// What a record is checked against.
struct ImportRules {
    int ratingYear = 0;
    std::string today;  // yyyymmdd
    int playerCount = 0;
    const MembershipIndex* members = nullptr;
};

// The list line of one imported record: the date in columns 1-8, player 1
// right-aligned in 11-18, player 2 in 21-28, the result in 31, each followed
// by its mark ("? " or "?" when faulty), and " Error" at the end when
// anything is faulty. A membership number found stands as the Sys Id.
std::string MakeImportLine(std::string_view date, std::string_view player1, std::string_view player2,
                           std::string_view result, const ImportRules& rules);
bool IsFaultyImportLine(std::string_view line);

// The list of an imported file, made as the file is read so that its
// values are not held a second time: a line for each record (as
// MakeImportLine lays it out), how many are faulty, and as
// ParseImportFile, the values read and whether they came in fours.
struct ImportListing {
    std::vector<std::string> lines;
    int faulty = 0;
    size_t valueCount = 0;
    bool inFours = true;
};
ImportListing ListImportFile(std::string_view bytes, const ImportRules& rules);

// The parts of a list line, read back by column.
struct ImportLineParts {
    std::string month, day, player1, player2, result;
};
ImportLineParts SplitImportLine(std::string_view line);

// Appends the results of the (error-free) list lines to the month files of
// the year, all twelve of which exist afterwards. All or nothing: the month
// files change as one, also when the program is cut off midway.
IoResult WriteImportedResults(DataDir& dir, int year, const std::vector<std::string>& lines);

}  // namespace dorkat
