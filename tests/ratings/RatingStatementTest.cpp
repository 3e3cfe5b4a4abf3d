#include <gtest/gtest.h>

#include "ratings/CalculateRatings.h"
#include "ratings/RatingStatement.h"
#include "results/MonthFile.h"
#include "results/ResultFileNames.h"
#include "support/Doubles.h"
#include "utilities/StatementWindow.h"

using namespace dorkat;
using namespace dorkat::test;

namespace {

struct Club : Fixture {
    Club() : Fixture(Date{2026, 12, 16}) { DefaultSetup(); }
    void Result(const std::string& date, const std::string& winner, const std::string& loser, bool draw = false) {
        ResultRecord r = ResultRecord::Keyboard(date, winner, loser, draw);
        ASSERT_TRUE(AppendResultRecord(dir, 2026, std::stoi(date.substr(4, 2)), r));
    }
};

// Many duels over months and days, some on the same day, some with a
// membership number or an id that names nobody, in no particular order.
void FillClub(Club& c) {
    for (int i = 0; i < 8; ++i) c.AddPlayer("Player " + std::to_string(i), 1500 + 90 * i, i == 3 ? "4711" : "999999");
    unsigned x = 12345;
    auto next = [&x](unsigned n) {
        x = x * 1103515245u + 12345u;
        return (x >> 16) % n;
    };
    for (int k = 0; k < 300; ++k) {
        const int month = 1 + static_cast<int>(next(11));
        const int day = 1 + static_cast<int>(next(4)) * 7;
        char date[16];
        std::snprintf(date, sizeof date, "2026%02d%02d", month, day);
        std::string w = std::to_string(1 + next(8));
        std::string l = std::to_string(1 + next(8));
        if (w == "4") w = "4711";
        if (next(40) == 0) l = "777777";
        c.Result(date, w, l, next(5) == 0);
    }
}

}  // namespace

// The statement replays the run: each day's adjustments, added in the
// order shown, give the rating shown after the day, and its end is what
// the calculation stores, for every player.
TEST(RatingStatement, AgreesWithTheCalculationRun) {
    Club c;
    FillClub(c);
    const std::string playersBefore = c.tmp.Get("player.kvl");
    std::vector<RatingStatement> statements;
    for (int k = 1; k <= 8; ++k) statements.push_back(BuildRatingStatement(c.state, k, 12));
    EXPECT_EQ(c.tmp.Get("player.kvl"), playersBefore) << "the statement writes nothing";
    EXPECT_EQ(c.state.Players[1].Rating, 1500) << "nor changes the table";
    EXPECT_TRUE(c.dialogs.shown.empty());

    const auto run = CalculateRatings(c.state, 1, 12, nullptr, CalculationMode::Batch);
    ASSERT_TRUE(run.Saved);
    size_t duels = 0;
    for (const RatingStatement& st : statements) {
        double rating = st.StartRating;
        double pending = 0;
        for (const StatementRow& r : st.Rows) {
            pending += r.Duel.Adjustment;
            if (r.ClosesDay) {
                rating += pending;
                pending = 0;
                EXPECT_EQ(r.RatingAfterDay, rating) << st.Name << " " << r.Duel.Month << "-" << r.Duel.Day;
            }
        }
        EXPECT_EQ(pending, 0) << "the last duel closes a day";
        EXPECT_EQ(rating, st.EndRating);
        EXPECT_EQ(st.StoredRating, c.state.Players[st.SysId].Rating) << st.Name;
        EXPECT_EQ(st.PlayerFileRating, st.SysId == 1 ? 1500 : st.PlayerFileRating);
        // The run counts both sides of a duel, an unidentified one too.
        for (const StatementRow& r : st.Rows) duels += r.Duel.Opponent ? 1 : 2;
    }
    EXPECT_EQ(static_cast<long>(duels), run.Calculations) << "every rated duel once per side";
}

TEST(RatingStatement, RowsSayWhatTheRunUsed) {
    Club c;
    c.AddPlayer("Anna", 1600);
    c.AddPlayer("Bert", 2200);
    c.Result("20260305", "1", "2");
    c.Result("20260305", "2", "1", true);
    c.Result("20260410", "999999", "1");  // an opponent the run rates at the default
    const RatingStatement st = BuildRatingStatement(c.state, 1, 12);
    ASSERT_EQ(st.Rows.size(), 3u);
    const AppliedDuel& won = st.Rows[0].Duel;
    EXPECT_EQ(won.Month, 3);
    EXPECT_EQ(won.Day, "05");
    EXPECT_EQ(won.Opponent, 2);
    EXPECT_EQ(won.OpponentRating, 2200);
    EXPECT_NEAR(won.Expectancy, 1 / (1 + std::pow(10.0, 600.0 / 400)), 1e-15);
    EXPECT_EQ(won.Group, 1);
    EXPECT_EQ(won.Score, 1);
    EXPECT_FALSE(st.Rows[0].ClosesDay) << "the draw of the same day comes after";
    EXPECT_EQ(st.Rows[1].Duel.Score, 0.5);
    EXPECT_TRUE(st.Rows[1].ClosesDay);
    EXPECT_EQ(st.Rows[2].Duel.Opponent, 0);
    EXPECT_EQ(st.Rows[2].Duel.OpponentRating, 1600);
    EXPECT_EQ(st.Rows[2].Duel.Score, 0);

    const auto lines = StatementLines(c.state, st);
    EXPECT_EQ(lines[0], "Rating statement of Anna, Sys Id 1, rating year 2026, January to December");
    EXPECT_NE(lines[5].find("03-05       2 Bert"), std::string::npos) << lines[5];
    EXPECT_NE(lines[5].find(" won "), std::string::npos);
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    EXPECT_NE(all.find("\n3 rated duels, change "), std::string::npos) << all;
    EXPECT_NE(all.find(", stored as " + std::to_string(st.StoredRating) + "\nThe player file holds 1600"),
              std::string::npos)
        << all;

    const PrintPages pages = StatementPages(c.state, st);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0][5], lines[0]);
}

// A month file that cannot be read gives no statement, in the window a
// message instead of duels left out without a word.
TEST(RatingStatement, AFileThatCannotBeReadGivesNoStatement) {
    Club c;
    c.AddPlayer("Anna", 1600);
    c.AddPlayer("Bert", 2200);
    c.Result("20260305", "1", "2");
    c.dir.failReads = true;
    EXPECT_NE(BuildRatingStatement(c.state, 1, 12).ReadError, "");
    StatementWindow w(c.state);
    w.Show(1);
    EXPECT_EQ(w.SysId(), 0);
    EXPECT_TRUE(w.Lines().empty());
    EXPECT_EQ(c.dialogs.shown.back().title, "File error");
}
