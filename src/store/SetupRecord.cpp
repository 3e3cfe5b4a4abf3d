/*
 * Reads and writes the setup record: five values on the first line, then six lines of one value
 * each. Values are read by position, so parser and formatter must keep the same order.
 */
#include "store/SetupRecord.h"

#include "store/Constants.h"

namespace dorkat {

// WorkfileName stays empty. The limits and constants match the fallbacks in ParseSetupFile; change
// both together.
SetupRecord SetupRecord::Defaults(int defaultRating, int ratingYear) {
    SetupRecord s;
    s.ListName = "The Best Ranking List";
    s.DefaultRating = defaultRating;
    s.RatingYear = ratingYear;
    s.DuelCount = 0;
    s.WinExpectancyFactor = 400;
    s.Group1Limit = 2099;
    s.Group2Limit = 2399;
    s.AdjustConstant1 = 32;
    s.AdjustConstant2 = 24;
    s.AdjustConstant3 = 16;
    return s;
}

bool ParseSetupFile(const std::string& bytes, SetupRecord& out) {
    RecordReader r(bytes);
    SetupRecord s;
    long duels = 0;
    if (!r.ReadText(s.ListName) || !r.ReadInt16(s.DefaultRating) || !r.ReadInt16(s.RatingYear) || !r.ReadInt(duels) ||
        !r.ReadInt16(s.WinExpectancyFactor))
        return false;
    s.DuelCount = duels;
    // Lines 2 to 7 each by itself: a value that cannot be read leaves the field.
    int* const numbers[] = {&s.Group1Limit, &s.Group2Limit, &s.AdjustConstant1, &s.AdjustConstant2, &s.AdjustConstant3};
    // A failed ReadInt16 still consumes its value, so later fields stay aligned. The field keeps 0
    // and is replaced below: "abc" as Group1Limit ends as 2099.
    for (int* field : numbers) {
        int v = 0;
        if (r.ReadInt16(v)) *field = v;
    }
    TextOrNumber workfile;
    if (r.ReadTextOrNumber(workfile)) s.WorkfileName = workfile;

    if (s.WinExpectancyFactor <= 0) s.WinExpectancyFactor = 400;
    if (s.Group1Limit < 1600) s.Group1Limit = 2099;
    if (s.Group2Limit < 1600) s.Group2Limit = 2399;
    if (s.AdjustConstant1 <= 0) s.AdjustConstant1 = 32;
    if (s.AdjustConstant2 <= 0) s.AdjustConstant2 = 24;
    if (s.AdjustConstant3 <= 0) s.AdjustConstant3 = 16;
    // Assigned only here, so a false return leaves the caller's record untouched.
    out = s;
    return true;
}

std::string FormatSetupFile(const SetupRecord& s) {
    RecordWriter w;
    w.Text(s.ListName).Int(s.DefaultRating).Int(s.RatingYear).Int(s.DuelCount).Int(s.WinExpectancyFactor).End();
    w.Int(s.Group1Limit).End();
    w.Int(s.Group2Limit).End();
    w.Int(s.AdjustConstant1).End();
    w.Int(s.AdjustConstant2).End();
    w.Int(s.AdjustConstant3).End();
    // Value keeps text quoted and numbers bare, so the name's kind survives a reload.
    w.Value(s.WorkfileName).End();
    return w.Take();
}

}  // namespace dorkat
