#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Printer.h"

namespace dorkat {

// Every list is printed in this font unless the user picks another.
inline constexpr const char* PrintFontName = "Courier";
inline constexpr double PrintFontSize = 10;

// The lines of one printed page, exactly as they go to the printer.
using PrintPage = std::vector<std::string>;
using PrintPages = std::vector<PrintPage>;

// Body lines spread over pages, each page opened by head(page number). A
// line counter starts at firstStart on the first page and at laterStart on
// the others and rises by one per body line; when it exceeds linesPerPage
// after a line and lines remain, the next page begins. No body lines give
// one page holding the head only.
PrintPages PagedLines(const std::vector<std::string>& body, int linesPerPage, int firstStart, int laterStart,
                      const std::function<PrintPage(int page)>& head);

// Leading blanks that centre a title of this length in `width` columns:
// (width - length) / 2, rounded half to even, none when it is wider.
std::string CentringBlanks(std::string_view title, int width);

// The font dialog preset to the print font; the choice becomes the
// printer's. False when cancelled.
bool ChoosePrintFont(Printer& p);
// Font dialog, then printer dialog. False when either is cancelled; then
// nothing has been started.
bool BeginPrint(Printer& p);
// Prints the pages with a page break between them and ends the job.
void SendPages(Printer& p, const PrintPages& pages);

// The pages as text: CR LF after every line, a form feed between pages.
std::string PagesAsText(const PrintPages& pages);

}  // namespace dorkat
