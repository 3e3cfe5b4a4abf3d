/*
 * Turns the chapters' light text form into the flat list of lines the ReadMe window shows, and
 * finds the line for a menu entry. LayOutChapter gathers one paragraph or item at a time and hands
 * it to Wrap, while bar lines go straight to the output. BuildGuide joins the chapters as they
 * come, since each brings its own title and closing line. Entries are resolved by text:
 * ReadMeSearchText supplies it and FindChapterLine searches the finished lines, so no line numbers
 * need updating when the guide's text changes.
 */
#include "help/UserGuide.h"

#include <cctype>
#include <sstream>

namespace dorkat {

namespace {

// Runs index for index with kSearchTexts: each "-" here has a null there, so an entry added or
// moved in one table must be changed in the other too.
const char* const kCaptions[ReadMeEntries] = {"1. Ranking Database Introduction",
                                              "-",
                                              "2. Calculation Method",
                                              "3. Performance",
                                              "-",
                                              "4. Setup",
                                              "5. Player Database",
                                              "6. Control Centre",
                                              "7. Utilities",
                                              "-",
                                              "8. Calculate Ratings",
                                              "-",
                                              "9. ZEP Tournament",
                                              "10. Small Tournament",
                                              "-",
                                              "11. Files and Directories",
                                              "12. Error Correction",
                                              "-",
                                              "13. How to",
                                              "14. What if",
                                              "-",
                                              "15. Program Design"};

const char* const kSearchTexts[ReadMeEntries] = {"1. Ranking Database",
                                                 nullptr,
                                                 "2. Calculation Method",
                                                 "3. Performance",
                                                 nullptr,
                                                 "4. Setup",
                                                 "5. Player Database",
                                                 "6. Control Centre",
                                                 "7. Utilities",
                                                 nullptr,
                                                 "8. Calculate Ratings",
                                                 nullptr,
                                                 "9. ZEP Tournament",
                                                 "10. Small Tournament",
                                                 nullptr,
                                                 "11. Files and Directories",
                                                 "12. Error Correction",
                                                 nullptr,
                                                 "13. How to",
                                                 "14. What if",
                                                 nullptr,
                                                 "15. Program Design"};

std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

// Length of the marker that starts an item ("- ", "12) "), or 0.
size_t ItemMarker(const std::string& line) {
    if (line.rfind("- ", 0) == 0) return 2;
    size_t i = 0;
    while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) ++i;
    // "12) Text" gives i = 2 and a marker of 4, while "12)" alone lacks the blank and stays
    // running text.
    if (i > 0 && i + 1 < line.size() && line[i] == ')' && line[i + 1] == ' ') return i + 2;
    return 0;
}

// Fills words into lines of the guide's width; lines after the first are
// indented by `hang` blanks.
void Wrap(const std::string& text, size_t hang, std::vector<std::string>& out) {
    const size_t width = static_cast<size_t>(GuideLineWidth) - 1;  // after the leading blank
    std::istringstream words(text);
    std::string word, line;
    while (words >> word) {
        // The 1 is the joining blank: with a width of 75, a line of 70 characters still takes a
        // word of 4, but a word of 5 starts a new line. A word longer than the width is not split
        // and overruns it.
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            out.push_back(" " + line);
            line = std::string(hang, ' ');
        } else if (!line.empty() && line.find_first_not_of(' ') != std::string::npos) {
            line += ' ';
        }
        line += word;
    }
    if (!line.empty()) out.push_back(" " + line);
}

}  // namespace

std::vector<std::string> LayOutChapter(const GuideChapter& chapter) {
    std::vector<std::string> out;
    out.push_back(std::string(GuideTitleIndent, ' ') + chapter.title);
    out.push_back(" ");
    bool paragraphOpen = false;  // the last block written wants a blank line before the next
    std::string pending;         // text of the paragraph or item being gathered
    size_t hang = 0;
    // Uses hang as it stands at the call, so it must run before hang is set for the next item.
    auto flush = [&] {
        if (pending.empty()) return;
        Wrap(pending, hang, out);
        pending.clear();
    };
    auto startBlock = [&] {
        if (paragraphOpen) out.push_back(" ");
        paragraphOpen = false;
    };
    std::istringstream in(chapter.body);
    std::string raw;
    bool inBlock = false;
    while (std::getline(in, raw)) {
        const std::string line = Trim(raw);
        if (line.empty()) {
            flush();
            // The gap is only noted here and written when another block begins, so several blank
            // lines give one, and blank lines at the body's end give none before the hyphens.
            if (inBlock) paragraphOpen = true;
            inBlock = false;
            continue;
        }
        if (!inBlock) {
            startBlock();
            inBlock = true;
        }
        // Bar lines are cut from raw, not from the trimmed line, so the blanks after the bar
        // survive and columns keep their places. They skip Wrap and may exceed the guide's width.
        if (raw.rfind('|', 0) == 0 || line.rfind('|', 0) == 0) {
            flush();
            const size_t bar = raw.find('|');
            std::string kept = raw.substr(bar + 1);
            while (!kept.empty() && kept.back() == ' ') kept.pop_back();
            out.push_back(" " + kept);
            continue;
        }
        if (const size_t marker = ItemMarker(line)) {
            flush();
            hang = marker;
            pending = line;
            continue;
        }
        // With nothing gathered a new paragraph begins and an earlier item's indent is dropped;
        // otherwise the line continues the pending text and keeps its indent.
        if (pending.empty()) hang = 0;
        pending += (pending.empty() ? "" : " ") + line;
    }
    flush();
    out.push_back(GuideChapterEnd);
    return out;
}

std::vector<std::string> BuildGuide() {
    std::vector<std::string> lines;
    for (const GuideChapter& c : GuideChapters()) {
        const std::vector<std::string> chapter = LayOutChapter(c);
        lines.insert(lines.end(), chapter.begin(), chapter.end());
    }
    return lines;
}

const char* ReadMeCaption(int menuIndex) {
    if (menuIndex < 0 || menuIndex >= ReadMeEntries) return "-";
    return kCaptions[menuIndex];
}

std::optional<std::string> ReadMeSearchText(int menuIndex) {
    // The range test comes first because it guards the table access; the null test keeps
    // std::string from being built from a null pointer.
    if (menuIndex < 0 || menuIndex >= ReadMeEntries || !kSearchTexts[menuIndex]) return std::nullopt;
    return std::string(kSearchTexts[menuIndex]);
}

int FindChapterLine(const std::vector<std::string>& lines, const std::optional<std::string>& searchText) {
    if (!searchText) return 0;
    for (size_t i = 1; i < lines.size(); ++i)
        if (lines[i].find(*searchText) != std::string::npos) return static_cast<int>(i);
    return 0;
}

}  // namespace dorkat
