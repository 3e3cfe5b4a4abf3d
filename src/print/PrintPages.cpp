/*
 * Lays body lines out on pages and sends finished pages to a printer or into one string.
 * PagedLines only builds data, so SendPages and PagesAsText deliver the same lines in the same
 * order.
 */
#include "print/PrintPages.h"

#include "store/Text.h"

namespace dorkat {

PrintPages PagedLines(const std::vector<std::string>& body, int linesPerPage, int firstStart, int laterStart,
                      const std::function<PrintPage(int page)>& head) {
    PrintPages pages;
    pages.push_back(head(1));
    int counter = firstStart;
    for (size_t i = 0; i < body.size(); ++i) {
        pages.back().push_back(body[i]);
        ++counter;
        // With linesPerPage 3 and a start of 1, the third body line raises the counter to 4 and
        // ends the page. The second test keeps a last page with nothing but a head from being
        // added.
        if (counter > linesPerPage && i + 1 < body.size()) {
            pages.push_back(head(static_cast<int>(pages.size()) + 1));
            counter = laterStart;
        }
    }
    return pages;
}

std::string CentringBlanks(std::string_view title, int width) {
    // The length becomes a double before the subtraction, so a wider title gives a negative
    // number, not a wrapped unsigned one. Width 80 and length 75 give 2.5, hence 2 blanks.
    const long n = RoundHalfEven((width - static_cast<double>(title.size())) / 2.0);
    return std::string(n > 0 ? static_cast<size_t>(n) : 0, ' ');
}

bool ChoosePrintFont(Printer& p) {
    std::string name = PrintFontName;
    double size = PrintFontSize;
    return p.ChooseFont(name, size);
}

bool BeginPrint(Printer& p) { return ChoosePrintFont(p) && p.ChoosePrinter(); }

void SendPages(Printer& p, const PrintPages& pages) {
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) p.NewPage();
        p.ExpectLines(static_cast<int>(pages[i].size()));
        for (const std::string& line : pages[i]) p.PrintLine(line);
    }
    p.EndDoc();
}

std::string PagesAsText(const PrintPages& pages) {
    std::string out;
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) out += '\f';
        for (const std::string& line : pages[i]) out += line + "\r\n";
    }
    return out;
}

}  // namespace dorkat
