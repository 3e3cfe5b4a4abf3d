#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "store/Constants.h"

namespace dorkat {

// Thirteen ratings per player: slot 1 the start of the rating year, slot
// m + 1 the end of month m. Values below 1 mean "no value".
class RatingStats {
public:
    RatingStats() : values_(14 * (MaxPlayers + 1), 0) {}
    int& At(int slot, int sysId) { return values_[Index(slot, sysId)]; }
    int At(int slot, int sysId) const { return values_[Index(slot, sysId)]; }
    void Clear() { std::fill(values_.begin(), values_.end(), 0); }

private:
    static size_t Index(int slot, int sysId) { return static_cast<size_t>(sysId) * 14 + static_cast<size_t>(slot); }
    std::vector<int> values_;
};

// Short: the file ends before 13 values for every player; BadValue: a value
// that is no whole number of 16 bits (the values after it are not read).
enum class StatsFileLoad { Ok, Short, BadValue };

// Reads 13 values for each player 1 .. playerCount; the values read stay in
// the table even when the file is short or holds a bad value.
StatsFileLoad ParseStatsFile(const std::string& bytes, int playerCount, RatingStats& stats);
std::string FormatStatsFile(const RatingStats& stats, int playerCount);

}  // namespace dorkat
