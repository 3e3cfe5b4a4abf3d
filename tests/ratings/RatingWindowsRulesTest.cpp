/*
 * Checks the month rules of the calculation window, the ranking list and the rating query. The
 * month rules take plain texts and dates; the list and the query run on a Fixture, whose players
 * are numbered from 1 in the order they are added. The ranking test asks for the list twice on one
 * state, since the first call fills the cache that the second one reads.
 */
#include <gtest/gtest.h>

#include "ratings/CalcWindowRules.h"
#include "ratings/Query.h"
#include "ratings/RankingCache.h"
#include "support/Doubles.h"

using namespace dorkat;
using namespace dorkat::test;

// The rows fit a comparison of texts, not numbers, with the two-digit month: in month 10 "1" sorts
// before "10" and stays, while "9" sorts after it and becomes "01". An empty text becomes "01"
// too.
TEST(CalcWindowRules, FromMonthRule) {
    struct Case {
        const char* text;
        int month;
        const char* kept;
    };
    const Case cases[] = {
        {"03", 3, "03"}, {"3", 3, "01"}, {"04", 3, "01"}, {"1", 10, "1"},   {"09", 10, "09"},
        {"9", 10, "01"}, {"0", 1, "0"},  {"00", 1, "00"}, {"01", 1, "01"},  {"02", 1, "01"},
        {"1", 1, "01"},  {"", 5, "01"},  {"a", 5, "01"},  {"12", 12, "12"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(CalcFromMonthRule(k.text, Date{2026, k.month, 1}), k.kept) << k.text << " in month " << k.month;
}

TEST(CalcWindowRules, ToMonthLabel5AndTheCalculateCheck) {
    EXPECT_EQ(CalcToMonthText(Date{2026, 3, 9}, 2026), "03");
    EXPECT_EQ(CalcToMonthText(Date{2027, 3, 9}, 2026), "12") << "rating year behind the calendar";
    EXPECT_FALSE(CalcShowsLabel5(Date{2026, 1, 31}));
    EXPECT_TRUE(CalcShowsLabel5(Date{2026, 2, 1}));

    auto c = CheckCalcMonths("00", "03");
    EXPECT_EQ(c.stop, CalcMonthsCheck::Focus::None);
    EXPECT_EQ(c.text2, "1") << "a kept 0 becomes 1";
    EXPECT_EQ(c.fromMonth, 1);
    EXPECT_EQ(c.toMonth, 3);
    c = CheckCalcMonths("04", "13");
    EXPECT_EQ(c.fromMonth, 4);
    EXPECT_EQ(c.text3, "12");
    EXPECT_EQ(c.toMonth, 12);
    EXPECT_EQ(CheckCalcMonths("", "03").stop, CalcMonthsCheck::Focus::Text2);
    EXPECT_EQ(CheckCalcMonths("01", "x").stop, CalcMonthsCheck::Focus::Text3);
}

TEST(RankingCache, LinesOrderAndAverage) {
    Fixture f;
    f.AddPlayer("Anna", 1700);
    f.AddPlayer("Bert", 1650);
    f.AddPlayer("Cleo", 1700);
    f.AddPlayer("Dead", 1800);
    f.AddPlayer("Zero", 0);
    // Setting the status directly leaves the count of active players to be refreshed by
    // RecountActive. Zero still counts as active though the list leaves it out, so the average is
    // (1700 + 1650 + 1700 + 0) / 4 = 1262.5, cut to 1262.
    f.state.Players[4].PlayerStatus = StatusDeleted;
    f.state.Players.RecountActive();
    const auto list = CalcRankingList(f.state);
    EXPECT_EQ(list, (std::vector<std::string>{
                        "   1  1700 Cleo                       3",
                        "   2  1700 Anna                       1",
                        "   3  1650 Bert                       2",
                    }));
    // Cached entries run from the lowest rating up and the list runs the other way, which puts
    // Cleo ahead of Anna at 1700.
    EXPECT_EQ(f.state.RankingCache[0], " 1650 Bert                       2");
    EXPECT_EQ(f.state.AverageRating, 1262) << "5050 over four active players, the whole-number part";
    EXPECT_EQ(CalcRankingHeader(), "Rank  Rate Name                      Id");

    // A filled cache is used unchanged.
    f.state.Players[2].Rating = 2000;
    EXPECT_EQ(CalcRankingList(f.state), list);
    // The average follows the table even when the lines come from the cache: (1700 + 2000 + 1700 +
    // 0) / 4.
    EXPECT_EQ(f.state.AverageRating, 1350);
}

TEST(RatingQuery, Figures) {
    struct Case {
        int r1, r2;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {1600, 1600, {" 16    0   -16", "", " 16    0   -16"}},
        {2000, 1600, {"  3  -13   -29", "", " 29   13    -3"}},
        {2100, 2100, {" 12    0   -12", "", " 12    0   -12"}},
        {2400, 2399, {"  8    0    -8", "", " 12    0   -12"}},
    };
    for (const Case& k : cases) {
        Fixture f;
        f.state.Setup.AdjustConstant1 = 20;  // the query keeps its own constants
        f.state.Setup.AdjustConstant2 = 15;
        f.state.Setup.AdjustConstant3 = 10;
        f.AddPlayer("Anna", k.r1);
        f.AddPlayer("Bert", k.r2);
        const auto out = RunRatingQuery(f.state, "1", "2");
        EXPECT_EQ(out.refused, 0);
        EXPECT_EQ(out.lines, k.lines) << k.r1 << " " << k.r2;
    }
    const QueryFigures half = RatingQueryFigures(1600, 1600, 400);
    EXPECT_EQ(half.draw1, 0);
}

TEST(RatingQuery, Boxes) {
    Fixture f;
    f.AddPlayer("Anna");
    f.AddPlayer("Bert");
    EXPECT_EQ(PickQueryPlayer(f.state.Players, "2").kind, QueryPick::Kind::Player);
    EXPECT_EQ(PickQueryPlayer(f.state.Players, "0").kind, QueryPick::Kind::OutOfRange);
    EXPECT_EQ(PickQueryPlayer(f.state.Players, "3").kind, QueryPick::Kind::OutOfRange);
    EXPECT_EQ(PickQueryPlayer(f.state.Players, "ab").kind, QueryPick::Kind::NotNumber);

    // `refused` is the number of the box at fault, or 0. A number outside the table also asks for
    // the box to be cleared; a text that is no number does not.
    auto out = RunRatingQuery(f.state, "ab", "2");
    EXPECT_EQ(out.refused, 1);
    EXPECT_FALSE(out.clearId);
    out = RunRatingQuery(f.state, "1", "9");
    EXPECT_EQ(out.refused, 2);
    EXPECT_TRUE(out.clearId);
    out = RunRatingQuery(f.state, "1", "1");
    EXPECT_EQ(out.refused, 0) << "both ids may be the same player";
}
