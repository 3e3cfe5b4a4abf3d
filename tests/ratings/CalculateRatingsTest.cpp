/*
 * Runs the rating calculation on a small club in a temporary folder and checks ratings, win
 * counts, monthly statistics, saved files and dialogs. A test adds players, puts results into
 * month files or registered tournament files and starts the run, which collects the results, rates
 * them day by day and writes the player and statistics files. Sys Ids follow the order in which
 * players are added, starting at 1. A run from January starts again from the primo ratings, so
 * repeated runs do not add up.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ratings/CalculateRatings.h"
#include "results/MonthFile.h"
#include "results/ResultFileNames.h"
#include "results/TournamentRegister.h"
#include "support/Doubles.h"

using namespace dorkat;
using namespace dorkat::test;

namespace {

// A club in 2026 (today 16 December) with the default setup: factor 400,
// constants 32/24/16, limits 2099/2399, default rating 1600.
struct Club : Fixture {
    Club() : Fixture(Date{2026, 12, 16}) {}

    // Files the result under the month in the date, so 20260305 goes to month 3. Keyboard takes
    // only draw or no draw, so the mark is set afterwards. A failed ASSERT leaves this helper, not
    // the calling test.
    void Result(const std::string& date, const std::string& winner, const std::string& loser,
                const std::string& mark = " ") {
        const int month = std::stoi(date.substr(4, 2));
        ResultRecord r = ResultRecord::Keyboard(date, winner, loser, false);
        r.DrawMark.text = mark;
        ASSERT_TRUE(AppendResultRecord(dir, 2026, month, r));
    }
    // Slot m + 1 holds the rating at the end of month m: slot 2 is January, slot 4 March, slot 13
    // December.
    int Stat(int slot, int id) const { return state.Stats.At(slot, id); }
    int Rating(int id) const { return state.Players[id].Rating; }
    CalculationResult Calculate(int from = 1, int to = 12) { return CalculateRatings(state, from, to); }
};

}  // namespace

// Equal ratings give an expectancy of 0.5, so the winner gains 32 * (1 - 0.5) = 16 and the loser
// gives up the same. Later months carry the March rating on, and one duel counts as two
// calculations, one per side.
TEST(CalculateRatings, EqualPlayersOneWin) {
    Club c;
    const int a = c.AddPlayer("Anna");
    const int b = c.AddPlayer("Bert");
    c.Result("20260305", "1", "2");
    const auto r = c.Calculate(1, 12);
    EXPECT_EQ(c.Rating(a), 1616);
    EXPECT_EQ(c.Rating(b), 1584);
    for (int slot = 4; slot <= 13; ++slot) {
        EXPECT_EQ(c.Stat(slot, a), 1616) << slot;
        EXPECT_EQ(c.Stat(slot, b), 1584) << slot;
    }
    EXPECT_EQ(c.Stat(2, a), 1600) << "January, before the result";
    EXPECT_EQ(c.state.Players[a].Won, 1);
    EXPECT_EQ(c.state.Players[b].Lost, 1);
    EXPECT_EQ(r.Calculations, 2);
    EXPECT_TRUE(r.Saved);
    EXPECT_EQ(c.tmp.Get("player.kvl"),
              "1,\"Anna\",\"\",999999,1600,1616,0,0,1,0,0,\r\n2,\"Bert\",\"\",999999,1600,1584,0,0,0,0,1,\r\n");
    const std::string stats = c.tmp.Get("ratstat.kvl");
    EXPECT_EQ(stats.substr(0, 21), "0\r\n1600\r\n1600\r\n1616\r\n") << "slot 1 untouched, then Jan, Feb, Mar";
    EXPECT_EQ(c.state.AverageRating, 1600);
    EXPECT_EQ(c.dialogs.LastText(),
              "Ratings successfully completed\r2 calculations performed\r"
              "including file handling and database update.\r100.0% of the filed results were used.");
}

// Duels of one day use the ratings from its start: 1600 against 1600 twice gives 16 + 16. On
// separate days the second duel starts from 1616 against 1584, expectancy about 0.546, so it adds
// 14.53 and 1630.53 is stored as 1631.
TEST(CalculateRatings, ResultsOfOneDayUseTheDaysStartRatings) {
    {
        Club c;
        c.AddPlayer("Anna");
        c.AddPlayer("Bert");
        c.Result("20260305", "1", "2");
        c.Result("20260305", "1", "2");
        c.Calculate();
        EXPECT_EQ(c.Rating(1), 1632) << "twice the same gain";
        EXPECT_EQ(c.Rating(2), 1568);
    }
    {
        Club c;
        c.AddPlayer("Anna");
        c.AddPlayer("Bert");
        // Entered out of order: the day sorts them.
        c.Result("20260306", "1", "2");
        c.Result("20260305", "1", "2");
        c.Calculate();
        EXPECT_EQ(c.Rating(1), 1631) << "1616 + 14.53 from the updated ratings";
        EXPECT_EQ(c.Rating(2), 1569);
    }
}

TEST(CalculateRatings, GroupLimitBoundaries) {
    struct Case {
        int rating;
        int gain;  // against an equal opponent: half the constant
    };
    // A limit belongs to the group below it: 2099 still has the constant 32 and 2399 the constant
    // 24, while one point more moves the player to the next constant.
    for (const Case k : {Case{2099, 16}, Case{2100, 12}, Case{2399, 12}, Case{2400, 8}}) {
        Club c;
        c.AddPlayer("Anna", k.rating);
        c.AddPlayer("Bert", k.rating);
        c.Result("20260105", "1", "2");
        c.Calculate();
        EXPECT_EQ(c.Rating(1), k.rating + k.gain) << k.rating;
        EXPECT_EQ(c.Rating(2), k.rating - k.gain) << k.rating;
    }
}

// Only the stored values are rounded; each day starts from the exact ratings. Anna goes through
// about 1524.77, 1547.83, 1569.08 and 1588.51, and the month ends are stored as 1548, 1569 and
// 1589.
TEST(CalculateRatings, FractionsAreKeptAcrossDaysAndMonths) {
    // Rounding the ratings at the end of each day or month, or using them
    // rounded in the formula, ends at 1588/1626 instead.
    Club c;
    c.AddPlayer("Anna", 1500);
    c.AddPlayer("Bert", 1714);
    c.Result("20260110", "1", "2");
    c.Result("20260120", "1", "2");
    c.Result("20260205", "1", "2");
    c.Result("20260301", "1", "2");
    c.Calculate(1, 3);
    EXPECT_EQ(c.Stat(2, 1), 1548);
    EXPECT_EQ(c.Stat(2, 2), 1666);
    EXPECT_EQ(c.Stat(3, 1), 1569);
    EXPECT_EQ(c.Stat(3, 2), 1645);
    EXPECT_EQ(c.Stat(4, 1), 1589);
    EXPECT_EQ(c.Stat(4, 2), 1625);
    EXPECT_EQ(c.Rating(1), 1589);
    EXPECT_EQ(c.Stat(5, 1), 0) << "months after ToMonth untouched";
}

// An unidentified opponent plays at the default 1600 and his side is counted too, hence 2
// calculations with one player changed. Anna's expectancy at 1700 is 0.64, so the loss costs her
// 32 * 0.64 = 20.48.
TEST(CalculateRatings, UnidentifiedPlayers) {
    Club c;
    c.AddPlayer("Anna", 1700);
    c.AddPlayer("Bert");
    c.Result("20260105", "999999", "1");
    const auto r = c.Calculate();
    EXPECT_EQ(c.Rating(1), 1680) << "a loss against the default rating 1600: 1679.52";
    EXPECT_EQ(c.Rating(2), 1600);
    EXPECT_EQ(r.Calculations, 2);
    EXPECT_FALSE(r.UnusableFound);

    // No identified player, and a player against himself.
    c.Result("20260106", "999999", "abc");
    c.Result("20260107", "2", "2");
    // The run starts over from January and again makes 2 calculations, now from 3 results: 1 used
    // is 33.3%, and 2 are reported as unidentifiable.
    const auto r2 = c.Calculate();
    EXPECT_EQ(r2.Calculations, 2);
    EXPECT_EQ(r2.ResultsCollected, 3);
    EXPECT_EQ(c.dialogs.LastText(),
              "Ratings successfully completed\r2 calculations performed\r"
              "including file handling and database update.\r33.3% of the filed results were used.\r"
              "2 unidentifyable results were found.");
}

TEST(CalculateRatings, IdsAreSysIdsMembershipNumbersOrNobody) {
    // The winner's id against the unidentified 999999: who gets the win?
    struct Case {
        const char* id;
        int player;         // 0: nobody
        bool bare = false;  // written as a plain number, as the import writes ids
    };
    const Case cases[] = {
        {"3", 3},
        {"  3", 3},
        {"2.5", 2} /* rounded to the even number */,
        {"12345", 1} /* the first player with that number */,
        {"AB123", 2} /* without regard to case */,
        {"ab123 ", 2},
        {"xyz9", 0} /* four characters or less */,
        {"5", 0},
        {"0", 0},
        {"123456789", 0} /* pushes the columns: no id */,
        {"0012345", 0} /* quoted: the text as it stands */,
        {"0012345", 1, true} /* bare: the number 12345 */,
        {"000000003", 3, true},
        {"3.0", 3, true},
        {"3", 3, true},
    };
    // Anna and Carl share the number 12345, so the Won counts tell the first match from a later
    // one. With an expected player of 0, none of the four may have a win.
    for (const Case& k : cases) {
        Club c;
        c.AddPlayer("Anna", 1600, "12345");
        c.AddPlayer("Bert", 1600, "ab123");
        c.AddPlayer("Carl", 1600, "12345");
        c.AddPlayer("Dora", 1600, "xyz9");
        // Quotes matter here: 0012345 in quotes is compared as text and names nobody, while bare
        // it is read as 12345 and finds Anna. The bare form is therefore put into the month file
        // directly.
        if (k.bare)
            c.tmp.Put("RS202601.DAT", std::string("\"20260105\",") + k.id + ",999999,\" \"\r\n");
        else
            c.Result("20260105", k.id, "999999");
        c.Calculate();
        for (int id = 1; id <= 4; ++id)
            EXPECT_EQ(c.state.Players[id].Won, id == k.player ? 1 : 0)
                << "id " << k.id << (k.bare ? " bare" : "") << " player " << id;
    }
}

TEST(CalculateRatings, DrawMarks) {
    struct Case {
        const char* mark;
        bool draw;
    };
    // Of these marks only a single X, large or small, makes a draw. Anna expects 0.64, so a draw
    // costs her 4.48 (1695.52, stored as 1696) and a win brings 11.52 (1711.52, stored as 1712).
    for (const Case k :
         {Case{"X", true}, Case{"x", true}, Case{" ", false}, Case{"", false}, Case{"XX", false}, Case{"D", false}}) {
        Club c;
        c.AddPlayer("Anna", 1700);
        c.AddPlayer("Bert", 1600);
        c.Result("20260105", "1", "2", k.mark);
        c.Calculate();
        EXPECT_EQ(c.state.Players[1].Drawn, k.draw ? 1 : 0) << "'" << k.mark << "'";
        EXPECT_EQ(c.state.Players[1].Won, k.draw ? 0 : 1) << "'" << k.mark << "'";
        EXPECT_EQ(c.Rating(1), k.draw ? 1696 : 1712) << "'" << k.mark << "'";
    }
}

TEST(CalculateRatings, FutureResultsWaitForTheirDay) {
    Club c;
    c.AddPlayer("Anna");
    c.AddPlayer("Bert");
    c.Result("20261217", "1", "2");
    c.Calculate();
    EXPECT_EQ(c.Rating(1), 1600);
    c.clock.today = Date{2026, 12, 17};
    c.Calculate();
    EXPECT_EQ(c.Rating(1), 1616);
}

TEST(CalculateRatings, LaterStartMonthStartsFromTheStoredRatings) {
    Club c;
    c.AddPlayer("Anna", 1500);
    c.AddPlayer("Bert", 1500);
    // A run from April takes slot 4 as its base. Anna's 1700 against Bert's primo 1500 gives an
    // expectancy of about 0.76, so her win adds 7.69 and 1707.69 is stored as 1708. The odd values
    // 1111 and 1222 would vanish if earlier months were rated again.
    c.state.Stats.At(4, 1) = 1700;  // end of March
    c.state.Stats.At(4, 2) = 0;     // none: his primo rating
    c.state.Stats.At(2, 1) = 1111;
    c.state.Stats.At(3, 1) = 1222;
    c.Result("20260205", "2", "1");  // before the run
    c.Result("20260405", "1", "2");
    c.Calculate(4, 12);
    EXPECT_EQ(c.Stat(5, 1), 1708) << "1700 against 1500";
    EXPECT_EQ(c.Stat(5, 2), 1492);
    EXPECT_EQ(c.Stat(2, 1), 1111);
    EXPECT_EQ(c.Stat(3, 1), 1222);
    EXPECT_EQ(c.Stat(4, 1), 1700);
    EXPECT_EQ(c.Stat(4, 2), 0);
    EXPECT_EQ(c.state.Players[2].Won, 0) << "counts only the months of the run";
}

// A primo rating of 0 counts as none, so the default from the setup takes its place. Ratings are
// set even though no result is on file.
TEST(CalculateRatings, PrimoRatingOrDefaultInJanuary) {
    Club c;
    c.AddPlayer("Anna", 0);
    c.AddPlayer("Bert", 1500);
    c.state.Setup.DefaultRating = 1550;
    c.Calculate();
    EXPECT_EQ(c.Rating(1), 1550);
    EXPECT_EQ(c.Rating(2), 1500);
}

// The date after the kontrol line places a tournament's duels in their month: March changes slot 4
// and leaves slot 3 alone. Two duels from March and one from May make 3 collected; the file with
// the seven-digit date adds nothing and raises no question.
TEST(CalculateRatings, RegisteredTournaments) {
    Club c;
    c.AddPlayer("Anna", 1600, "12345");
    c.AddPlayer("Bert");
    c.AddPlayer("Carl");
    // Validated March tournament (ids as text and as numbers) and an RKVL one in May.
    c.tmp.Put("RZEP1234.DAT", "\"kontrol\"\r\n\"20260314\"\r\n\"12345\",2,1,2,\" \"\r\n3,2,3,2,\"X\"\r\n");
    c.tmp.Put("RKVLLT260501", "\"kontrol\"\r\n\"20260501\"\r\n2,3,0,0,\" \"\r\n");
    c.tmp.Put("RZEP9999.DAT", "\"kontrol\"\r\n\"2026051\"\r\n1,2,0,0,\" \"\r\n");  // date too short
    ASSERT_TRUE(WriteRegister(c.dir, 2026, {"RZEP1234.DAT", "RKVLLT260501", "RZEP9999.DAT"}));
    const auto r = c.Calculate();
    EXPECT_EQ(c.state.Players[1].Won, 1);
    EXPECT_EQ(c.state.Players[2].Lost, 1);
    EXPECT_EQ(c.state.Players[2].Drawn, 1);
    EXPECT_EQ(c.state.Players[2].Won, 1);
    EXPECT_EQ(r.ResultsCollected, 3);
    EXPECT_EQ(c.Stat(3, 1), 1600) << "February";
    EXPECT_EQ(c.Stat(4, 1), 1616) << "March";
    EXPECT_TRUE(c.dialogs.shown.size() == 1) << "only the report";
}

TEST(CalculateRatings, PlaceholderInAnyCaseMeansNoTournaments) {
    Club c;
    c.AddPlayer("Anna");
    c.AddPlayer("Bert");
    c.tmp.Put("ZEPR2026.DAT", "\"No ZEP Files\"\r\n");
    c.Result("20260105", "1", "2");
    const auto r = c.Calculate();
    EXPECT_EQ(r.ResultsCollected, 1);
    EXPECT_EQ(c.dialogs.shown.size(), 1u);
    EXPECT_EQ(c.Rating(1), 1616);
}

// The first file lacks the kontrol line, so the run asks before leaving it out. Ok skips that file
// alone: Bert's win in the second one still counts. The two dialogs are the question and the
// report.
TEST(CalculateRatings, UnvalidatedTournamentOkLeavesItOut) {
    Club c;
    c.AddPlayer("Anna");
    c.AddPlayer("Bert");
    c.tmp.Put("RZEP1234.DAT", "\"20260314\"\r\n1,2,1,2,\" \"\r\n");
    c.tmp.Put("RKVLLT260301", "\"kontrol\"\r\n\"20260301\"\r\n2,1,0,0,\" \"\r\n");
    ASSERT_TRUE(WriteRegister(c.dir, 2026, {"RZEP1234.DAT", "RKVLLT260301"}));
    c.dialogs.answers = {Answer::Ok};
    const auto r = c.Calculate();
    ASSERT_EQ(c.dialogs.shown.size(), 2u);
    EXPECT_EQ(c.dialogs.events.front(), "beep");
    const ShownMessage& q = c.dialogs.shown[0];
    EXPECT_EQ(q.text,
              "The ZEP tournament file RZEP1234.DAT has not been\r"
              "validated and will be bypassed. From Control Centre do this:\r"
              "1. Remove the tournament\r"
              "2. Add the tournament and the tournament will be validated\r\r"
              "Do you want to continue the calculation of ratings ?");
    EXPECT_EQ(q.buttons, Buttons::OkCancel);
    EXPECT_EQ(q.icon, Icon::Question);
    EXPECT_EQ(q.title, "ZEP tournament not validated");
    EXPECT_EQ(r.LeftOut, std::vector<std::string>{"RZEP1234.DAT"});
    EXPECT_EQ(c.Rating(2), 1616) << "the tournament after it is used";
    EXPECT_EQ(c.Rating(1), 1584);
}

// Cancel leaves no trace, not even of the usable January result: the cache keeps its entry, slot 2
// stays 0 and neither file is written.
TEST(CalculateRatings, UnvalidatedTournamentCancelChangesNothing) {
    Club c;
    c.AddPlayer("Anna");
    c.AddPlayer("Bert");
    c.tmp.Put("RZEP1234.DAT", "\"20260314\"\r\n1,2,1,2,\" \"\r\n");
    ASSERT_TRUE(WriteRegister(c.dir, 2026, {"RZEP1234.DAT"}));
    c.Result("20260105", "1", "2");
    c.state.RankingCache.Add(" 1600 Anna                       1");
    c.dialogs.answers = {Answer::Cancel};
    const auto r = c.Calculate();
    EXPECT_TRUE(r.Abandoned);
    EXPECT_EQ(c.dialogs.shown.size(), 1u) << "no report";
    EXPECT_FALSE(c.tmp.Has("player.kvl"));
    EXPECT_FALSE(c.tmp.Has("ratstat.kvl"));
    EXPECT_EQ(c.Rating(1), 1600);
    EXPECT_EQ(c.Stat(2, 1), 0);
    EXPECT_EQ(c.state.RankingCache.Count(), 1);
}

TEST(CalculateRatings, ATournamentFileThatCannotBeOpenedEndsTheValidation) {
    Club c;
    c.AddPlayer("Anna");
    c.AddPlayer("Bert");
    c.tmp.Put("RKVLA", "\"kontrol\"\r\n\"20260301\"\r\n1,2,0,0,\" \"\r\n");
    c.tmp.Put("RKVLC", "\"kontrol\"\r\n\"20260301\"\r\n1,2,0,0,\" \"\r\n");
    // RKVLB is registered but not on disk. The list ends there, so RKVLC is dropped as well
    // although it has its kontrol line. Unlike an unreadable file, a name that cannot be opened
    // does not stop the run.
    ASSERT_TRUE(WriteRegister(c.dir, 2026, {"RKVLA", "RKVLB", "RKVLC"}));
    const auto r = c.Calculate();
    EXPECT_EQ(r.ResultsCollected, 1) << "only the file before the missing one";

    // A blank line names no file that can be opened either.
    c.tmp.Put("ZEPR2026.DAT", "\"RKVLA\"\r\n\r\n\"RKVLC\"\r\n");
    const auto blank = c.Calculate();
    EXPECT_TRUE(blank.ReadError.empty()) << blank.ReadError;
    EXPECT_EQ(blank.ResultsCollected, 1);
}

TEST(CalculateRatings, WriteBackAndAFailedWrite) {
    Club c;
    c.AddPlayer("Anna");
    c.AddPlayer("Bert");
    c.AddPlayer("Carl", 1000);
    // Carl is deleted but still rated: beating his 1000 brings Anna 0.98, and her draw with Bert
    // on the same day adds 0, as both start it at 1600. The average leaves Carl out: (1601 + 1600)
    // / 2 = 1600.5.
    c.state.Players[3].PlayerStatus = StatusDeleted;
    c.state.Players.RecountActive();
    c.state.RankingCache.Add("x");
    c.Result("20260105", "1", "3");
    c.Result("20260105", "2", "1", "X");
    c.Calculate();
    EXPECT_TRUE(c.state.RankingCache.Empty());
    EXPECT_LT(c.Rating(3), 1000) << "deleted players are rated too";
    EXPECT_EQ(c.Rating(1), 1601);
    EXPECT_EQ(c.Rating(2), 1600);
    EXPECT_EQ(c.state.AverageRating, 1600) << "over the active players, 1600.5 to the even number";

    // A write-back that fails leaves the stores as the files hold them.
    c.Result("20260106", "1", "2");
    // The result of 6 January is rated before the write fails, so the rating, the slots and the
    // average must all return to their earlier values.
    c.dir.failWriteOf = StatsFileName;
    auto r = c.Calculate();
    EXPECT_FALSE(r.Saved);
    EXPECT_EQ(c.Rating(1), 1601);
    EXPECT_EQ(c.Stat(13, 1), 1601);
    EXPECT_EQ(c.state.AverageRating, 1600);
    EXPECT_EQ(c.dialogs.LastText().rfind("The file could not be written", 0), 0u) << "no success report";
    // Decided but not finished: the next start puts the new files in place,
    // so the stores keep the new ratings.
    c.dir.failWriteOf.clear();
    // Here the new rating, about 1616.94 and stored as 1617, is kept although Saved is false, and
    // the message must not say that nothing was saved.
    c.dir.failDecided = true;
    r = c.Calculate();
    EXPECT_FALSE(r.Saved);
    EXPECT_EQ(c.Rating(1), 1617);
    EXPECT_EQ(c.dialogs.LastText().find("Nothing was saved"), std::string::npos) << c.dialogs.LastText();
    c.dir.failDecided = false;

    c.dir.failWriteOf.clear();
    c.dir.failWrites = true;
    r = c.Calculate();
    EXPECT_FALSE(r.Saved);
    EXPECT_EQ(c.dialogs.LastText().rfind("The file could not be written", 0), 0u) << "no success report";
}

TEST(CalculateRatings, ProgressAndBatchMode) {
    // All callbacks write to one list, so their order across kinds is checked: the write-back,
    // from busy to idle, comes only after the run has ended.
    struct Recorder : CalculationProgress {
        std::vector<std::string> seen;
        void RunStarted() override { seen.push_back("start"); }
        void MonthStarted(const std::string& t) override { seen.push_back(t); }
        void RunEnded() override { seen.push_back("end"); }
        void WritingBack(bool on) override { seen.push_back(on ? "busy" : "idle"); }
    } rec;
    Club c;
    c.AddPlayer("Anna");
    c.AddPlayer("Bert");
    c.tmp.Put("RZEP1234.DAT", "\"20260314\"\r\n1,2,1,2,\" \"\r\n");
    ASSERT_TRUE(WriteRegister(c.dir, 2026, {"RZEP1234.DAT"}));
    const auto r = CalculateRatings(c.state, 2, 3, &rec, CalculationMode::Batch);
    EXPECT_EQ(rec.seen,
              (std::vector<std::string>{"start", "  Year 2026 Month 2", "  Year 2026 Month 3", "end", "busy", "idle"}));
    EXPECT_TRUE(c.dialogs.shown.empty()) << "batch mode asks and shows nothing";
    EXPECT_EQ(r.LeftOut, std::vector<std::string>{"RZEP1234.DAT"});
    EXPECT_TRUE(r.Saved);
}

TEST(CalculationReport, Lines) {
    struct Case {
        long calcs, collected;
        bool unusable;
        long seconds;
        const char* text;
    };
    // One used result makes two calculations. 786000 calculations are 393000 used results out of
    // 400000, which is 98.25%, shown as 98.2, with 7000 left over; 2 calculations are 1 out of
    // 300, shown as .3 without a leading zero, with 299 left. With 0 collected the percentage line
    // is omitted, and with 0 seconds the speed line.
    const Case cases[] = {
        {0, 0, false, 0,
         "Ratings successfully completed\r0 calculations performed\r"
         "including file handling and database update."},
        {20000, 10000, false, 3,
         "Ratings successfully completed\r20000 calculations performed\r"
         "with 6667 calculations per second\r"
         "including file handling and database update.\r100.0% of the filed results were used."},
        {2, 300, true, 0,
         "Ratings successfully completed\r2 calculations performed\r"
         "including file handling and database update.\r.3% of the filed results were used.\r"
         "299 unidentifyable results were found."},
        {786000, 400000, true, 2,
         "Ratings successfully completed\r786000 calculations performed\r"
         "with 393000 calculations per second\r"
         "including file handling and database update.\r98.2% of the filed results were used.\r"
         "7000 unidentifyable results were found."},
    };
    for (const Case& k : cases) EXPECT_EQ(CalculationReport(k.calcs, k.collected, k.unusable, k.seconds), k.text);
}

TEST(CalculateRatings, AFileThatCannotBeReadStopsTheRunBeforeAnyChange) {
    struct Case {
        const char* what;
        std::string registered;  // entry of the register, or none
        bool monthUnreadable;
        std::string named;  // what the message must name
    };
    const Case cases[] = {
        {"month file", "", true, "RS202602.DAT"},
        {"registered file", "RZEP0001.DAT", false, "RZEP0001.DAT"},
        {"parent folder", "../outside/RZEPOUT.DAT", false, "../outside/RZEPOUT.DAT"},
        {"absolute path", "/etc/passwd", false, "/etc/passwd"},
    };
    for (const Case& k : cases) {
        Club c;
        c.AddPlayer("Anna");
        c.AddPlayer("Bert");
        c.Result("20260105", "1", "2");
        ASSERT_TRUE(c.Calculate().Saved);
        const std::string players = c.tmp.Get("player.kvl"), stats = c.tmp.Get("ratstat.kvl");
        const int rating = c.Rating(1), stat = c.Stat(2, 1);
        // This result would change the ratings, so unchanged values show that the run stopped
        // before storing anything. Below, a folder bearing the file's name stands in the way: it
        // exists but cannot be read as a file, which is an error, while a missing tournament file
        // is not.
        c.Result("20260106", "1", "2");
        if (k.monthUnreadable) std::filesystem::create_directory(c.tmp.path() / "RS202602.DAT");
        if (!k.registered.empty()) {
            c.tmp.Put("ZEPR2026.DAT", "\"" + k.registered + "\"\r\n");
            std::filesystem::create_directory(c.tmp.path() / "RZEP0001.DAT");
        }
        const auto r = c.Calculate();
        EXPECT_FALSE(r.Saved) << k.what;
        EXPECT_NE(r.ReadError.find(k.named), std::string::npos) << k.what << ": " << r.ReadError;
        EXPECT_EQ(c.dialogs.shown.back().icon, Icon::Critical) << k.what;
        EXPECT_EQ(c.dialogs.LastText(), CalculationStoppedText(r.ReadError)) << k.what;
        EXPECT_EQ(c.Rating(1), rating) << k.what << ": nothing changed in memory";
        EXPECT_EQ(c.Stat(2, 1), stat) << k.what;
        EXPECT_EQ(c.tmp.Get("player.kvl"), players) << k.what;
        EXPECT_EQ(c.tmp.Get("ratstat.kvl"), stats) << k.what;
    }
}

// Both files are replaced or neither. Each fails in turn, because a new player file beside old
// statistics would leave the two with ratings that disagree.
TEST(CalculateRatings, APlayerOrStatisticsFileThatCannotBeWrittenKeepsBothOld) {
    for (const char* failing : {"player.kvl", "ratstat.kvl"}) {
        Club c;
        c.AddPlayer("Anna");
        c.AddPlayer("Bert");
        ASSERT_TRUE(c.Calculate().Saved);
        const std::string players = c.tmp.Get("player.kvl"), stats = c.tmp.Get("ratstat.kvl");
        c.Result("20260105", "1", "2");
        c.dir.failWriteOf = failing;
        const auto r = c.Calculate();
        EXPECT_FALSE(r.Saved) << failing;
        EXPECT_EQ(c.tmp.Get("player.kvl"), players) << failing;
        EXPECT_EQ(c.tmp.Get("ratstat.kvl"), stats) << failing;
        EXPECT_NE(c.dialogs.LastText().find("Nothing was saved"), std::string::npos);
    }
}
