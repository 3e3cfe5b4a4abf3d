#pragma once
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lists/RankingList.h"
#include "platform/Clock.h"
#include "store/AppState.h"

namespace dorkat {

// The lists `dorkat export` writes for publishing.
enum class ExportKind { Ranking, MasterName, HistoryName };
enum class ExportFormat { Html, Csv };
// "ranking", "master-name", "history-name".
std::optional<ExportKind> ExportKindFromName(std::string_view name);

// A list as a table, text in Windows-1252 as everywhere in the program.
struct ExportTable {
    std::string Title;     // the list's name and what it shows
    std::string Subtitle;  // the club's list name, the date
    std::vector<std::string> Headers;
    std::vector<bool> Numeric;  // per column: right-aligned on the page
    std::vector<std::vector<std::string>> Rows;
};

// The ranking list (with the movements against `old` when given), the
// master list by name or the rating history by name, months January to
// lastMonth.
ExportTable BuildExportTable(const AppState& s, ExportKind kind, const OldRanking* old, int lastMonth);

// Windows-1252 text as UTF-8.
std::string Utf8FromWindows1252(std::string_view text);
// UTF-8 with a header row, fields quoted where RFC 4180 needs it, CR LF.
std::string ExportCsv(const ExportTable& table);
// One self-contained UTF-8 page: its own style sheet, no scripts, no links,
// sized for a phone's screen.
std::string ExportHtml(const ExportTable& table);

// `dorkat export`: reads the data directory (never writes to it) and writes
// the list to `path`; false, with the reason on err, when it cannot.
bool RunExport(const std::string& dir, ExportKind kind, ExportFormat format, const std::string& path, Clock& clock,
               std::ostream& err);

// The menu's export: asks for the file (a name ending in ".csv" gives CSV,
// any other a web page), builds the list from the program's stores and
// writes it; a failure is told to the user. Nothing in the data directory
// is written unless the user picks a file there.
void ExportList(AppState& s, ExportKind kind);

}  // namespace dorkat
