/*
 * Converts the rating table to and from a flat run of numbers, player by player with slots 1 to 13
 * inside each; reader and writer must keep the same loop order.
 */
#include "store/RatingStats.h"

#include "store/RecordFormat.h"

namespace dorkat {

StatsFileLoad ParseStatsFile(const std::string& bytes, int playerCount, RatingStats& stats) {
    RecordReader r(bytes);
    for (int s = 1; s <= playerCount; ++s) {
        for (int slot = 1; slot <= 13; ++slot) {
            int v = 0;
            // Tested first, because ReadInt16 returns false both at the end and for a bad value.
            if (r.AtEnd()) return StatsFileLoad::Short;
            if (!r.ReadInt16(v)) return StatsFileLoad::BadValue;
            stats.At(slot, s) = v;
        }
    }
    return StatsFileLoad::Ok;
}

std::string FormatStatsFile(const RatingStats& stats, int playerCount) {
    std::string out;
    out.reserve(static_cast<size_t>(playerCount) * 13 * 6);
    for (int s = 1; s <= playerCount; ++s) {
        for (int slot = 1; slot <= 13; ++slot) {
            out += std::to_string(stats.At(slot, s));
            out += "\r\n";
        }
    }
    return out;
}

}  // namespace dorkat
