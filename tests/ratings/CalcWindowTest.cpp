/*
 * Calls the calculation window's event handlers directly on a fixture with a fixed date and reads
 * the outcome from the window's form. Loading fills the year and month boxes, Calculate runs the
 * ratings while a callback follows the progress, and the ranking list shows the stored players.
 * Window and test share the fixture's state, so a rating year changed there shows once the window
 * is activated again.
 */
#include <gtest/gtest.h>

#include "ratings/CalcWindow.h"
#include "results/MonthFile.h"
#include "support/Doubles.h"

using namespace dorkat;
using namespace dorkat::test;

TEST(CalcWindow, LoadActivateAndTheLockedBoxes) {
    Fixture f(Date{2026, 3, 10});
    CalcWindow w(f.state);
    w.Form_Load();
    EXPECT_EQ(w.Form().Text1, "2026");
    EXPECT_EQ(w.Form().Text2, "01");
    EXPECT_EQ(w.Form().Text3, "03");
    EXPECT_FALSE(w.Form().Label5Visible);
    w.Form_Activate();
    EXPECT_TRUE(w.Form().Label5Visible) << "from February on";
    EXPECT_EQ(w.Form().focus, CalcForm::Focus::Text2);
    // After activation both boxes are locked, so 1999 and 04 are refused. The tests below skip
    // Form_Activate and can still change Text2.
    w.Text1_Change("1999");
    EXPECT_EQ(w.Form().Text1, "2026");
    w.Text2_Change("04");
    EXPECT_EQ(w.Form().Text2, "01");
    EXPECT_EQ(w.TakeFocus(), CalcForm::Focus::Text2);
    EXPECT_EQ(w.TakeFocus(), CalcForm::Focus::None) << "the focus is given once";
    // A year rolled back in another window: the months start over for it.
    f.state.Setup.RatingYear = 2025;
    w.Form_Activate();
    EXPECT_EQ(w.Form().Text1, "2025");
    EXPECT_EQ(w.Form().Text3, "12");

    // On 5 January 2027 the rating year 2026 is already over, so the end month is 12 until Check1
    // sets it to the current month, 01.
    Fixture jan(Date{2027, 1, 5});
    jan.state.Setup.RatingYear = 2026;
    CalcWindow v(jan.state);
    v.Form_Load();
    v.Form_Activate();
    EXPECT_FALSE(v.Form().Label5Visible);
    EXPECT_EQ(v.Form().Text3, "12") << "the rating year is behind";
    v.Check1_Click();
    EXPECT_EQ(v.Form().Text2, "01");
    EXPECT_EQ(v.Form().Text3, "01") << "Full year: up to the current month";
}

TEST(CalcWindow, CalculateShowsProgressThenTheNewRanking) {
    Fixture f(Date{2026, 3, 10});
    f.AddPlayer("Anna");
    f.AddPlayer("Bert");
    f.AddPlayer("Cleo", 1500);
    ASSERT_TRUE(AppendResultRecord(f.dir, 2026, 2, ResultRecord::Keyboard("20260205", "2", "1", false)));
    CalcWindow w(f.state);
    w.Form_Load();
    // Showing the ranking first fills the cache with the 1600 ratings; the 1616 expected after
    // Calculate appears only if the run empties it.
    w.Command3_Click();
    ASSERT_EQ(w.Form().List1.size(), 3u);
    EXPECT_EQ(w.Form().WidthTwips, 9120);
    EXPECT_EQ(w.Form().List1[0], "   1  1600 Bert                       2") << "equal ratings: later name first";

    std::vector<std::string> seen;
    // One entry is recorded per notification, so number and order are checked too. Three months
    // appear because the end month is the current one, March.
    w.Changed = [&] {
        const CalcForm& form = w.Form();
        seen.push_back(std::string(form.Frame1Red ? "red " : "blue ") + (form.Running ? "running " : "") +
                       (form.Label6Visible ? form.Label6 : "-"));
    };
    w.Command1_Click();
    EXPECT_EQ(seen, (std::vector<std::string>{"blue running -", "red running Initializing....",
                                              "red running   Year 2026 Month 1", "red running   Year 2026 Month 2",
                                              "red running   Year 2026 Month 3", "blue running -"}));
    EXPECT_FALSE(w.Form().Running);
    EXPECT_EQ(w.Form().List1[0], "   1  1616 Bert                       2") << "the cache was emptied";
    EXPECT_EQ(w.Form().List1[1], "   2  1584 Anna                       1");
    EXPECT_EQ(w.Form().Label7, "Rank  Rate Name                      Id");
    EXPECT_EQ(f.state.AverageRating, 1566) << "4700 / 3, whole-number part";
    EXPECT_EQ(f.dialogs.shown.size(), 1u) << "the report";
}

TEST(CalcWindow, RankingNeedsPlayersAndHistoryNarrows) {
    Fixture f(Date{2026, 3, 10});
    CalcWindow w(f.state);
    w.Form_Load();
    w.Text2_Change("");
    EXPECT_EQ(w.Form().Text2, "01") << "an emptied box becomes 01 at once";
    w.Command3_Click();
    EXPECT_EQ(f.dialogs.LastText(), "No players enrolled yet");
    EXPECT_FALSE(w.Form().List1Visible);
    w.Command4_Click();
    EXPECT_EQ(w.Form().WidthTwips, 3675);
}

TEST(CalcWindow, AStartMonthBelowOneIsReplacedThroughTheBoxRule) {
    struct Case {
        int month;
        const char* shown;  // Text2 after Calculate
    };
    // The box accepts 0 while it is typed; only Calculate replaces it, with 01 in March but 1 in
    // October.
    for (const Case k : {Case{3, "01"}, Case{10, "1"}}) {
        Fixture f(Date{2026, k.month, 10});
        f.AddPlayer("Anna");
        f.AddPlayer("Bert");
        CalcWindow w(f.state);
        w.Form_Load();
        w.Text2_Change("0");
        ASSERT_EQ(w.Form().Text2, "0");
        w.Command1_Click();
        EXPECT_EQ(w.Form().Text2, k.shown) << "month " << k.month;
    }
}
