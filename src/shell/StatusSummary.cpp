#include "shell/StatusSummary.h"

#include "store/Text.h"

namespace dorkat {

std::string StatusDirectoryText(const std::string& path, bool atStartup) {
    // The path is spelt as the file system spells it (UTF-8): the last
    // characters are counted, never cutting one in half.
    size_t wanted = atStartup ? 45 : 42;
    size_t from = path.size();
    while (from > 0 && wanted > 0) {
        --from;
        if ((static_cast<unsigned char>(path[from]) & 0xC0) != 0x80) --wanted;
    }
    return path.substr(from);
}

std::vector<std::string> StatusSummaryLines(const AppState& s) {
    auto figure = [](const char* label, long n) { return std::string("  ") + label + RightAlign(n, 6); };
    std::vector<std::string> lines = {
        "",
        " Ranking List:",
        "  " + s.Setup.ListName,
        "",
        " Players:",
        figure("Maximum      ", MaxPlayers),
        figure("Active       ", s.Players.ActiveCount),
        "",
        " Rating:",
        figure("Year         ", s.Setup.RatingYear),
    };
    if (s.AverageRating > 0) lines.push_back(figure("Average      ", s.AverageRating));
    if (s.Setup.DuelCount > 0) lines.push_back(figure("Latest count ", s.Setup.DuelCount) + " duels");
    return lines;
}

}  // namespace dorkat
