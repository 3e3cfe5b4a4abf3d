/*
 * Checks the built-in guide from three sides: how chapter text is laid out in lines, how a menu
 * index leads to a line of the finished guide, and which phrases the text must hold. LayOutChapter
 * is tested on single chapters first, BuildGuide must then equal those results joined in order,
 * and FindChapterLine searches the joined lines. The title line, fifty blanks and a numbered
 * title, links these steps, so a change of its form shows in several tests. The last test uses a
 * ReadMeGuide, which keeps its lines from one click to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "help/ReadMeGuide.h"
#include "help/UserGuide.h"

using namespace dorkat;

namespace {

const std::string kTitlePad(50, ' ');

// Looks within single lines, so a phrase that wraps onto the next line is not found; Joined is for
// those.
bool Contains(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

// The guide as one text, lines joined by blanks, so that phrases that wrap
// are still found.
std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) {
        size_t b = l.find_first_not_of(' ');
        // A blank line of the guide is a single space and gives npos here; substr(npos) would
        // throw.
        if (b == std::string::npos) continue;
        all += l.substr(b) + " ";
    }
    return all;
}

}  // namespace

TEST(UserGuide, EveryChapterHasTheLayoutOfTheGuide) {
    const auto& chapters = GuideChapters();
    ASSERT_EQ(chapters.size(), 15u);
    for (size_t c = 0; c < chapters.size(); ++c) {
        SCOPED_TRACE(chapters[c].title);
        // With start 0, rfind is a test for a prefix. The index counts from 0, so the chapter at
        // index 9 must begin with "10. ".
        EXPECT_EQ(std::string(chapters[c].title).rfind(std::to_string(c + 1) + ". ", 0), 0u);
        const std::vector<std::string> lines = LayOutChapter(chapters[c]);
        // Title, blank line, one line of text and the closing rule make four; the fixed indices
        // below rely on that.
        ASSERT_GE(lines.size(), 4u);
        EXPECT_EQ(lines.front(), kTitlePad + chapters[c].title);
        EXPECT_EQ(lines[1], " ");
        EXPECT_EQ(lines.back(), std::string(144, '-'));
        EXPECT_NE(lines[2], " ") << "the body begins at once";
        EXPECT_NE(lines[lines.size() - 2], " ") << "the body ends with text";
        // Title and closing rule are left out, since the rules for body lines do not hold for
        // them. The bound also keeps lines[i + 1] inside the vector.
        for (size_t i = 1; i + 1 < lines.size(); ++i) {
            const std::string& l = lines[i];
            // Has to stop the test, as l[0] and l.back() need at least one character.
            ASSERT_FALSE(l.empty()) << "line " << i;
            EXPECT_EQ(l[0], ' ') << l;
            EXPECT_LE(l.size(), static_cast<size_t>(GuideLineWidth)) << l;
            EXPECT_FALSE(l == " " && lines[i + 1] == " ") << "one blank line between paragraphs, at " << i;
            EXPECT_TRUE(l.size() == 1 || l.back() != ' ') << "no trailing blanks: " << l;
            // Where char is signed, a byte above 0x7F would be negative and fail the comparison;
            // unsigned char prevents that.
            for (unsigned char ch : l) EXPECT_GE(ch, 0x20) << "no control characters: " << l;
        }
    }
    // The whole guide is the chapters one after another.
    std::vector<std::string> all;
    for (const auto& c : chapters) {
        const auto l = LayOutChapter(c);
        all.insert(all.end(), l.begin(), l.end());
    }
    EXPECT_EQ(BuildGuide(), all);
}

TEST(UserGuide, BodyTextIsWrappedIntoParagraphsItemsAndKeptLines) {
    const GuideChapter c{"99. Sample",
                         "\nOne two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen\n"
                         "sixteen.\n\n"
                         "- an item whose text is long enough to wrap onto a second line of the guide, indented\n"
                         "- a short item\n"
                         "12) a numbered step that is long enough to be wrapped onto its next line as well, yes\n"
                         "|  kept    as it    is   \n\n\n"
                         "Last.\n"};
    // Wrapped lines hang under the text of their item: one blank for the margin plus two for "- "
    // gives three, plus four for "12) " gives five. A kept line loses its bar and trailing blanks
    // but not its inner ones. Several newlines in a row make one blank line, and those at either
    // end of the body make none.
    const std::vector<std::string> expected = {
        kTitlePad + "99. Sample",
        " ",
        " One two three four five six seven eight nine ten eleven twelve thirteen",
        " fourteen fifteen sixteen.",
        " ",
        " - an item whose text is long enough to wrap onto a second line of the",
        "   guide, indented",
        " - a short item",
        " 12) a numbered step that is long enough to be wrapped onto its next line as",
        "     well, yes",
        "   kept    as it    is",
        " ",
        " Last.",
        std::string(144, '-'),
    };
    EXPECT_EQ(LayOutChapter(c), expected);
}

TEST(UserGuide, EachReadMeEntryOpensTheGuideAtItsChapter) {
    const std::vector<std::string> guide = BuildGuide();
    // The title line of every chapter.
    std::vector<int> titleLine;
    // The size check matters: on a line of exactly fifty blanks, index 50 would give the
    // terminating null, which is not a blank, and the line would count as a title.
    for (size_t i = 0; i < guide.size(); ++i)
        if (guide[i].rfind(kTitlePad, 0) == 0 && guide[i].size() > kTitlePad.size() && guide[i][50] != ' ')
            titleLine.push_back(static_cast<int>(i));
    ASSERT_EQ(titleLine.size(), 15u);

    // Counts the entries that are not separators, and so walks through titleLine in step with the
    // menu.
    int chapter = 0;
    for (int index = 0; index < ReadMeEntries; ++index) {
        SCOPED_TRACE(index);
        const std::string caption = ReadMeCaption(index);
        const int line = FindChapterLine(guide, ReadMeSearchText(index));
        if (caption == "-") {
            EXPECT_FALSE(ReadMeSearchText(index));
            EXPECT_EQ(line, 0) << "a separator scrolls to the top";
            continue;
        }
        ASSERT_LT(chapter, 15);
        EXPECT_EQ(guide[static_cast<size_t>(titleLine[static_cast<size_t>(chapter)])], kTitlePad + caption);
        EXPECT_EQ(line, titleLine[static_cast<size_t>(chapter)]) << caption;
        ++chapter;
    }
    EXPECT_EQ(chapter, 15);
    const std::vector<int> separators = {1, 4, 9, 11, 14, 17, 20};
    for (int s : separators) EXPECT_STREQ(ReadMeCaption(s), "-");
    EXPECT_EQ(*ReadMeSearchText(0), "1. Ranking Database");
    // Entries 0 to 13 are fourteen, of which 1, 4, 9 and 11 are separators, so index 13 is the
    // tenth chapter.
    EXPECT_EQ(*ReadMeSearchText(13), "10. Small Tournament");
    EXPECT_EQ(FindChapterLine(guide, ReadMeSearchText(-1)), 0);
    EXPECT_EQ(FindChapterLine(guide, ReadMeSearchText(22)), 0);
    EXPECT_EQ(FindChapterLine(guide, std::string("no such words")), 0);
}

TEST(UserGuide, FindingAChapterLooksAboveTheFirstLineOnlyAndMatchesCase) {
    const std::vector<std::string> lines = {"x 2. Calculation Method", "a", "2. calculation method",
                                            "  2. Calculation Method", "2. Calculation Method"};
    EXPECT_EQ(FindChapterLine(lines, std::string("2. Calculation Method")), 3);
    EXPECT_EQ(FindChapterLine({"only 1. Ranking Database"}, std::string("1. Ranking Database")), 0);
}

TEST(UserGuide, GuideNamesTheLimitsDefaultsAndWhatIsParticularHere) {
    // The defaults table aligns its columns with several blanks: one will do.
    std::string text;
    for (char ch : Joined(BuildGuide()))
        if (!(ch == ' ' && !text.empty() && text.back() == ' ')) text += ch;
    for (const char* phrase : {"Maximum 1998 registered players",
                               "Maximum 16350 match results in each imported file",
                               "Maximum 32767 rating adjusting match results per month",
                               "The Best Ranking List",
                               "Default First Rating 1600",
                               "Win Expectancy Factor 400",
                               "Rating Group 1 Limit 2099",
                               "Rating Group 2 Limit 2399",
                               "Adjust Constant 1 32",
                               "Adjust Constant 2 24",
                               "Adjust Constant 3 16",
                               "EA = 1 / (1 + 10 ^ ((RB - RA) / F))",
                               "K x (S - EA)",
                               "--dir DIR",
                               "--drive-a DIR",
                               "dorkat calculate [--from M] [--to M] [--dir DIR]",
                               "dorkat print LIST",
                               "Print to File (PDF)",
                               "player plus the old year plus .kvl",
                               ".old"}) {
        EXPECT_NE(text.find(phrase), std::string::npos) << phrase;
    }
    const std::vector<std::string> guide = BuildGuide();
    EXPECT_FALSE(Contains(guide, "Part 9"));
}

TEST(UserGuide, TheGuideIsBuiltOnceAndLaterEntriesOnlyFindTheirLine) {
    ReadMeGuide g;
    EXPECT_TRUE(g.Lines().empty());
    // Entries 0 to 5 without separators 1 and 4 leave four, hence chapter 4. This first click
    // builds the lines; the two clicks below must not raise the count.
    const int setup = g.rmdb_Click(5);
    EXPECT_EQ(g.Builds(), 1);
    EXPECT_EQ(g.Lines()[static_cast<size_t>(setup)], kTitlePad + "4. Setup");
    EXPECT_EQ(g.rmdb_Click(1), 0);
    EXPECT_EQ(g.rmdb_Click(21), FindChapterLine(g.Lines(), std::string("15. Program Design")));
    EXPECT_EQ(g.Builds(), 1);
}
