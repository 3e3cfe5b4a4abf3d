#pragma once
#include <string>

#include "store/RecordFormat.h"

namespace dorkat {

struct SetupRecord {
    std::string ListName;
    int DefaultRating = 0;
    int RatingYear = 0;
    long DuelCount = 0;
    int WinExpectancyFactor = 0;
    int Group1Limit = 0;
    int Group2Limit = 0;
    int AdjustConstant1 = 0;
    int AdjustConstant2 = 0;
    int AdjustConstant3 = 0;
    // Empty until a workfile has been saved; kept as read so that it is
    // written back as it stood.
    TextOrNumber WorkfileName;

    bool operator==(const SetupRecord&) const = default;

    // A new record with the creation defaults.
    static SetupRecord Defaults(int defaultRating, int ratingYear);
};

// Parses the setup file and applies the load defaults. False when the first
// line's five values cannot be read (the caller then offers to create it).
bool ParseSetupFile(const std::string& bytes, SetupRecord& out);
std::string FormatSetupFile(const SetupRecord& s);

}  // namespace dorkat
