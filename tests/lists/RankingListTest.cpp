/*
 * Checks the ranking list, in the window and on paper, and the old ranking it is compared with.
 * That old state lives in two places: orank.kvl holds a date and the system ids in ranking order,
 * and the player records hold OldRating. Rank movements come from the first and rating movements
 * from the second, so an update has to change both or neither. The tests script the answers to the
 * questions and printer dialogs, then check the pages and which files and ratings changed.
 */
#include <gtest/gtest.h>

#include "lists/PrintList.h"
#include "lists/RankingList.h"
#include "support/Doubles.h"

using namespace dorkat;
using namespace dorkat::test;

namespace {
const char* const UpdateTitle = "Old rating/ranking file update";

// Eight ranked players and an old ranking of 2026-12-01 in which Delta
// (now 1625, was 1600) stood 7th; Echo is new since then.
void EightPlayers(Fixture& f, bool withOldFile = true) {
    // Ids are given out in this order while the ratings fall, so Alpha is id 1, Hotel is id 8, and
    // id and present rank are the same number.
    const std::pair<const char*, int> players[] = {{"Alpha", 1800}, {"Bravo", 1750}, {"Charlie", 1700},
                                                   {"Delta", 1625}, {"Echo", 1610},  {"Foxtrot", 1590},
                                                   {"Golf", 1580},  {"Hotel", 1500}};
    for (const auto& [name, rating] : players) {
        const int id = f.AddPlayer(name, rating);
        // An old rating equal to the present one means no movement. The lines after the loop make
        // the exceptions: Bravo lost 10, Delta gained 25, and Echo's 0 means there is no earlier
        // rating.
        f.state.Players[id].OldRating = rating;
    }
    f.state.Players[2].OldRating = 1760;
    f.state.Players[4].OldRating = 1600;
    f.state.Players[5].OldRating = 0;
    // The position after the date line is the old rank: id 4 stands seventh, which gives Delta
    // rank 7, and id 5 does not occur.
    if (withOldFile) f.tmp.Put("orank.kvl", "#2026-12-01#\r\n1\r\n3\r\n2\r\n6\r\n7\r\n8\r\n4\r\n");
}

// Joins the rows of the pages without their headings. Each page must have at least headLines
// lines, or the start of the range would lie beyond its end.
std::vector<std::string> BodyOf(const RecordingPrinter& p, size_t headLines) {
    std::vector<std::string> body;
    for (const auto& page : p.pages) body.insert(body.end(), page.begin() + static_cast<long>(headLines), page.end());
    return body;
}
}  // namespace

TEST(RankingList, MovementsOfTheViewAndOfThePrint) {
    Fixture f;
    EightPlayers(f);
    const ListViewContent v = RankingListView(f.state);
    EXPECT_EQ(v.caption, "Ranking List with movements since 2026-12-01");
    EXPECT_EQ(v.heading, " Rank  Id  Name                  Rating  +/- Rank+/-");
    ASSERT_EQ(v.lines.size(), 8u);
    // The sign follows the number. Bravo fell from 1760 to 1750, hence 10-, yet rose from third to
    // second, hence 1+. Delta in the next check rose from seventh to fourth, hence 3+.
    EXPECT_EQ(v.lines[1], "   2    2 Bravo                   1750  10-    1+");
    EXPECT_EQ(v.lines[3], "   4    4 Delta                   1625  25+    3+");
    EXPECT_EQ(v.lines[4], "   5    5 Echo                    1610     ") << "a new player shows no movement";
    EXPECT_EQ(v.lines[0], "   1    1 Alpha                   1800     ");

    f.dialogs.answers = {Answer::No, Answer::Yes};  // no update, but print the movements
    PrintList(f.state, 1);
    EXPECT_TRUE(MatchesTestData(ShowPages(f.printer.pages), "ranking-movements.txt"));
    EXPECT_EQ(f.dialogs.shown[0].text,
              "15 days have passed since you updated the file with\r"
              "rating/ranking movements. Do you wish to update this file now?");
    EXPECT_EQ(f.dialogs.shown[0].title, UpdateTitle);
    EXPECT_EQ(f.dialogs.shown[0].buttons, Buttons::YesNo);
    EXPECT_EQ(f.dialogs.shown[0].icon, Icon::Question);
    EXPECT_EQ(f.dialogs.shown[1].text, "Do you wish to print the rating/ranking movements?");
    EXPECT_EQ(f.dialogs.shown[1].title, "Ranking List layout");
    EXPECT_EQ(f.tmp.Get("orank.kvl"), "#2026-12-01#\r\n1\r\n3\r\n2\r\n6\r\n7\r\n8\r\n4\r\n") << "not updated";
    EXPECT_FALSE(f.tmp.Has("player.kvl"));
    EXPECT_EQ(f.state.Players[4].OldRating, 1600);
}

TEST(RankingList, WithoutAnOldRankingTheViewShowsRatingMovementsOnly) {
    Fixture f;
    EightPlayers(f, false);
    // The entry is put in only to show that building the view empties the cache.
    f.state.RankingCache.Add(" 1800 Alpha                      1");
    const ListViewContent v = RankingListView(f.state);
    EXPECT_TRUE(f.state.RankingCache.Empty());
    EXPECT_EQ(v.caption, "Ranking List");
    EXPECT_EQ(v.lines[3], "   4    4 Delta                   1625  25+");
    EXPECT_TRUE(v.selectFirst);
    EXPECT_EQ(v.windowWidth, 7000);
    EXPECT_EQ(v.listWidth, 6600);

    f.tmp.Put("orank.kvl", "\"not a date\"\r\n1\r\n");
    EXPECT_EQ(RankingListView(f.state).caption, "Ranking List") << "an unreadable file counts as none";
}

TEST(RankingList, PlainLayoutWhenNeitherQuestionIsAnsweredYes) {
    Fixture f;
    EightPlayers(f);
    f.dialogs.answers = {Answer::No, Answer::No};
    PrintList(f.state, 1);
    EXPECT_TRUE(MatchesTestData(ShowPages(f.printer.pages), "ranking-plain.txt"));
    EXPECT_EQ(f.tmp.Get("orank.kvl"), "#2026-12-01#\r\n1\r\n3\r\n2\r\n6\r\n7\r\n8\r\n4\r\n");
}

TEST(RankingList, PrintingWithUpdateTwiceShowsNoMovementsTheSecondTime) {
    Fixture f;
    EightPlayers(f);
    // Foxtrot and Golf tie on rating; Foxtrot's wins put him first.
    f.state.Players[6].Rating = 1580;
    f.state.Players[6].Won = 2;
    PrintList(f.state, 1);  // Yes: update
    // Yes to the update settles the layout too, so the question about printing movements is not
    // asked. With no answers scripted, the dialogs double answers Yes here.
    EXPECT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_EQ(f.tmp.Get("orank.kvl"), "#2026-12-16#\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n");
    const ListViewContent view = RankingListView(f.state);
    // The rating ends at column 38, so the rest of the line is the movement part: five blanks,
    // because old and present ratings are now equal.
    for (const auto& line : view.lines) EXPECT_EQ(line.substr(38), "     ") << "the view shows no movement: " << line;
    for (int id = 1; id <= 8; ++id) EXPECT_EQ(f.state.Players[id].OldRating, f.state.Players[id].Rating);
    // The player file holds the new old ratings: Delta's record ends in 1625,0,0,0,
    EXPECT_NE(f.tmp.Get("player.kvl").find("4,\"Delta\",\"\",999999,1625,1625,0,1625,0,0,0,"), std::string::npos);

    f.dialogs.shown.clear();
    f.printer.pages.clear();
    PrintList(f.state, 1);
    EXPECT_EQ(f.dialogs.shown[0].text.substr(0, 7), "0 days ");
    // Eight heading lines belong to the movements layout, one more than the plain one has. The
    // movement column is therefore still printed after an update, but blank.
    const auto body = BodyOf(f.printer, 8);
    ASSERT_EQ(body.size(), 8u);
    for (const auto& line : body) {
        EXPECT_EQ(line.size(), 61u) << line;
        EXPECT_EQ(line.substr(56), "     ") << line;
    }
}

TEST(RankingList, AnUpdateThatCannotBeSavedChangesNeitherFile) {
    Fixture f;
    EightPlayers(f);
    // Gives the update something to change: Foxtrot's old rating is 1590 and his present one 1580.
    // With equal values, a kept old rating could not be told from a new one.
    f.state.Players[6].Rating = 1580;
    const std::string oldRanking = f.tmp.Get("orank.kvl");
    const int oldRating = f.state.Players[6].OldRating;
    // Only the player file fails, so files written one after the other could leave a new ranking
    // beside old ratings.
    f.dir.failWriteOf = PlayerFileName;
    PrintList(f.state, 1);  // Yes: update
    EXPECT_EQ(f.dialogs.shown.back().title, "File error");
    EXPECT_EQ(f.tmp.Get("orank.kvl"), oldRanking) << "the old ranking stays with the old ratings";
    EXPECT_EQ(f.state.Players[6].OldRating, oldRating);

    // Decided but not finished: the next start puts both in place, so the
    // old ratings follow.
    f.dir.failWriteOf.clear();
    // This failure comes after the change is committed. The ratings in memory have to follow it,
    // or they would disagree with the files once the next start has finished the change.
    f.dir.failDecided = true;
    PrintList(f.state, 1);
    EXPECT_EQ(f.state.Players[6].OldRating, 1580);
}

TEST(RankingList, NoOldRankingFilePrintsPlainAndCreatesIt) {
    Fixture f;
    EightPlayers(f, false);
    PrintList(f.state, 1);
    EXPECT_TRUE(f.dialogs.shown.empty()) << "no question";
    EXPECT_EQ(f.printer.pages[0][5], "    Rank   Id Name                     Rating Won  D Lost");
    EXPECT_EQ(f.tmp.Get("orank.kvl"), "#2026-12-16#\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n");
    EXPECT_TRUE(f.tmp.Has("player.kvl"));
}

TEST(RankingList, CancelledDialogPrintsAndWritesNothing) {
    for (int cancel : {0, 1}) {
        for (bool oldFile : {true, false}) {
            Fixture f;
            EightPlayers(f, oldFile);
            (cancel == 0 ? f.printer.fontAnswer : f.printer.printerAnswer) = false;
            PrintList(f.state, 1);
            EXPECT_TRUE(f.printer.pages.empty());
            // The file exists afterwards exactly when it did before: a cancelled print neither
            // updates an old ranking nor creates a first one.
            EXPECT_EQ(f.tmp.Has("orank.kvl"), oldFile);
            if (oldFile) {
                EXPECT_EQ(f.tmp.Get("orank.kvl").substr(0, 12), "#2026-12-01#");
            }
            EXPECT_FALSE(f.tmp.Has("player.kvl"));
            EXPECT_EQ(f.state.Players[4].OldRating, 1600);
        }
    }
}

TEST(RankingList, FailedUpdateLeavesTheOldRatings) {
    Fixture f;
    EightPlayers(f);
    f.dir.failWrites = true;
    PrintList(f.state, 1);
    // A failed save costs only the update; the pages are printed all the same.
    EXPECT_FALSE(f.printer.pages.empty());
    EXPECT_EQ(f.dialogs.shown.back().title, "File error");
    EXPECT_EQ(f.state.Players[4].OldRating, 1600);
    EXPECT_EQ(f.tmp.Get("orank.kvl").substr(0, 12), "#2026-12-01#");
}

TEST(RankingList, PrintOrderBreaksTiesByResultsThenNameThenId) {
    Fixture f;
    const int few = f.AddPlayer("Few Wins", 1700);
    const int many = f.AddPlayer("Many Wins", 1700);
    const int adam = f.AddPlayer("Adam", 1700);
    const int zack = f.AddPlayer("zack", 1700);
    const int carried = f.AddPlayer("Carried", 1700);
    const int zero = f.AddPlayer("No Rating", 0);
    const int gone = f.AddPlayer("Deleted", 1900);
    auto& t = f.state.Players;
    t[few].Won = 3;
    t[many].Won = 5;
    t[adam].Won = t[zack].Won = 1;
    t[carried].Won = 1;
    // The text holds wins, draws and losses in 4, 3 and 4 places, and they are added to the
    // player's own counts. Carried gets 1 + 9 = 10 wins and so passes Many Wins with 5.
    t[carried].CarriedTotals = TextOrNumber::Text("   9  1   2");  // 9 wins, 1 draw, 2 losses before
    t[gone].PlayerStatus = StatusDeleted;
    t.RecountActive();
    // Ties run from high to low in the names as well, so zack comes before Adam when both have one
    // win. The player without a rating and the deleted one are left out, the latter in spite of
    // his 1900.
    EXPECT_EQ(RankingPrintOrder(t), (std::vector<int>{carried, many, few, zack, adam}));
    (void)zero;

    const PrintPages pages = RankingListPages(f.state, RankingPrintOrder(t), nullptr);
    EXPECT_EQ(pages[0][7], "       1    5 Carried                   1700   10  1   2");
}

TEST(RankingList, FiftyPlayersFillOnePage) {
    for (int players : {50, 51}) {
        Fixture f;
        // Ratings rise with the id, so Player 1 ranks last and is the row pushed onto the second
        // page.
        for (int i = 1; i <= players; ++i) f.AddPlayer("Player " + std::to_string(i), 1500 + i);
        for (bool movements : {false, true}) {
            // An old ranking without any ids still selects the movements layout, with its extra
            // heading line and a movement column that stays blank.
            const OldRanking old{Date{2026, 12, 1}, {}};
            const PrintPages pages =
                RankingListPages(f.state, RankingPrintOrder(f.state.Players), movements ? &old : nullptr);
            const size_t head = movements ? 8 : 7;
            ASSERT_EQ(pages.size(), players == 50 ? 1u : 2u);
            EXPECT_EQ(pages[0].size(), head + 50);
            if (players == 51) {
                EXPECT_EQ(pages[1].size(), head + 1);
                EXPECT_EQ(pages[1][head], "      51    1 Player 1                  1501    0  0   0" +
                                              std::string(movements ? "     " : ""));
                EXPECT_EQ(pages[1][3].substr(pages[1][3].size() - 6), "Page 2");
            }
        }
    }
}

TEST(RankingList, ABadLineOfTheOldRankingSpoilsThatLineOnly) {
    Fixture f;
    EightPlayers(f, false);
    f.tmp.Put("orank.kvl", "#2026-12-01#\r\n1\r\nabc\r\n2\r\n6\r\n9e99\r\n8\r\n4\r\n");
    const auto old = ReadOldRanking(f.dir);
    ASSERT_TRUE(old);
    // A bad line becomes 0 and is not dropped, because the position of a line is the rank. Without
    // the two zeros Delta would have been fifth, and the view would show 1+ where 7 - 4 = 3+ is
    // right.
    EXPECT_EQ(old->sysIds, (std::vector<int>{1, 0, 2, 6, 0, 8, 4}));
    const ListViewContent v = RankingListView(f.state);
    EXPECT_EQ(v.lines[3], "   4    4 Delta                   1625  25+    3+") << "positions after the bad line";
}

TEST(RankingList, HostileCarriedTotalsDoNotOverflowTheSums) {
    Fixture f;
    const int a = f.AddPlayer("Anna", 1700);
    const int b = f.AddPlayer("Bert", 1700);
    f.state.Players[a].Won = -5;
    // None of the carried parts yields a usable number, so they add 0 and the printed results stay
    // at -5, 0 and 0.
    f.state.Players[a].CarriedTotals = TextOrNumber::Text("-9e99e99-9e99");
    f.state.Players[b].CarriedTotals = TextOrNumber::Text("   1  0   0");
    EXPECT_EQ(RankingPrintOrder(f.state.Players), (std::vector<int>{a, b})) << "\"  -5\" after \"   1\" as text";
    const PrintPages pages = RankingListPages(f.state, RankingPrintOrder(f.state.Players), nullptr);
    EXPECT_EQ(pages[0][7], "       1    1 Anna                      1700   -5  0   0");
}
