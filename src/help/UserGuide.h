#pragma once
// The user guide shown by the ReadMe window: its chapters laid out as list
// lines, and where each ReadMe menu entry opens it.
#include <optional>
#include <string>
#include <vector>

namespace dorkat {

// One chapter as written: its title and its body in a light text form.
// Blank lines part paragraphs; a line beginning "- " or "1) " starts an item
// whose wrapped lines are indented under its text; a line beginning "|" is
// kept as it is (without the bar); any other line continues the paragraph.
struct GuideChapter {
    const char* title;
    const char* body;
};

// The fifteen chapters in their order.
const std::vector<GuideChapter>& GuideChapters();

// Widest body line, leading blank included.
inline constexpr int GuideLineWidth = 76;
// The blanks in front of a chapter's title on its title line.
inline constexpr int GuideTitleIndent = 50;
// The line that closes every chapter.
inline const std::string GuideChapterEnd(144, '-');

// The chapter laid out as list lines: the title line (50 blanks and the
// title), a line of one blank, the body lines, each beginning with a blank,
// with one-blank lines between paragraphs, and the closing line of hyphens.
std::vector<std::string> LayOutChapter(const GuideChapter& chapter);

// The whole guide as list lines, chapter after chapter.
std::vector<std::string> BuildGuide();

// ReadMe menu entries: indexes 0 to 21, some of them separators.
inline constexpr int ReadMeEntries = 22;
// The caption of a ReadMe menu entry ("-" for a separator).
const char* ReadMeCaption(int menuIndex);
// The text that finds the chapter of a ReadMe menu entry; nothing for a
// separator or an index outside the menu.
std::optional<std::string> ReadMeSearchText(int menuIndex);

// The line the guide opens at: the first line above line 0 that holds the
// search text (exact case); line 0 when there is none or no search text.
int FindChapterLine(const std::vector<std::string>& lines, const std::optional<std::string>& searchText);

}  // namespace dorkat
