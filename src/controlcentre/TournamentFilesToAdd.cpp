/*
 * Lists the tournament files in the directory that the year's register does not name yet. All
 * matching names are put in dashed form and sorted, then each register entry strikes out its file.
 * A register that cannot be read strikes out nothing.
 */
#include "controlcentre/TournamentFilesToAdd.h"

#include <algorithm>

#include "results/ResultFileNames.h"
#include "results/TournamentRegister.h"
#include "store/SortedTextList.h"
#include "store/Text.h"

namespace dorkat {

TournamentFilesToAdd ListTournamentFilesToAdd(const DataDir& dir, int ratingYear) {
    TournamentFilesToAdd out;
    std::vector<std::string> entries;
    for (const auto& name : dir.List())
        if (IsRzepName(name) || IsRkvlName(name)) entries.push_back(DashedName(name));
    // Taken before the register is applied, so it stays false when files exist but all are
    // registered already.
    out.noFiles = entries.empty();
    SortedTextList sorted;
    sorted.Assign(std::move(entries));
    out.entries = sorted.Lines();
    if (const auto reg = ReadRegister(dir, ratingYear)) {
        for (const auto& value : reg->Values) {
            // The reset's spelling of the placeholder ends the register; the
            // other spelling matches no file and so removes nothing.
            if (value == RegisterPlaceholderReset) break;
            const std::string wanted = ToUpper(value);
            const auto at = std::find_if(out.entries.begin(), out.entries.end(),
                                         [&](const std::string& e) { return UndashedName(e) == wanted; });
            if (at != out.entries.end()) out.entries.erase(at);
        }
    }
    return out;
}

}  // namespace dorkat
