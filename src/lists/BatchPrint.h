#pragma once
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Clock.h"
#include "print/PrintPages.h"

namespace dorkat {

// The lists `dorkat print` can write.
enum class PrintKind { Ranking, MasterId, MasterMembership, MasterName, HistoryId, HistoryName };
// "ranking", "master-id", "master-membership", "master-name", "history-id",
// "history-name".
std::optional<PrintKind> PrintKindFromName(std::string_view name);

// The pages of a list as they would be printed, with the orientation they
// are meant for.
struct BatchPages {
    PrintPages pages;
    Orientation orientation = Orientation::Portrait;
};

// Reads the files of the data directory `dir` and builds the pages of the
// list without any dialog: the ranking list with movements when the
// old-ranking file can be read (which is never updated), the rating
// history on its side from August on. nullopt, with the reason on err,
// when the files do not allow it. Nothing in dir is written.
std::optional<BatchPages> BuildBatchPages(const std::string& dir, PrintKind kind, Clock& clock, std::ostream& err);

// Writes the pages in their text form; false, with the reason on err, when
// the file cannot be written.
bool WriteTextPages(const PrintPages& pages, const std::string& path, std::ostream& err);

}  // namespace dorkat
