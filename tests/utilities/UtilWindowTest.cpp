/*
 * Drives the utilities window the way a user does, through its click and change handlers, and
 * reads the outcome from the form it keeps. An option sets the mode, Text1 takes the input and
 * Command1 carries it out; in the rating adjustments mode a selected line can then be deleted
 * through Command5. The window works on the fixture's state and files, so the tests compare form,
 * memory and disk. Two callbacks report to the outside: Changed for the form and
 * PlayerTableChanged for the players.
 */
#include <gtest/gtest.h>

#include "support/Doubles.h"
#include "utilities/UtilWindow.h"

using namespace dorkat;
using namespace dorkat::test;

namespace {
// Bo is deleted so that Option2 has someone to list and the new year someone to void. The player
// file is saved so that tests can compare it before and after.
struct Util : Fixture {
    Util(Date today = Date{2026, 12, 16}) : Fixture(today) {
        AddPlayer("Anna", 1600, "12345");
        const int bo = AddPlayer("Bo");
        state.Players[bo].PlayerStatus = StatusDeleted;
        tmp.Put("RS202603.DAT", "\"20260305\",\"1\",\"2\",\" \"\r\n\"20260306\",\"2\",\"1\",\"X\"\r\n");
        EXPECT_TRUE(SavePlayerFile(state));
        w.Form_Activate();
    }
    // Built before the constructor body runs, thus before any player is added; the call of
    // Form_Activate comes last so that the window starts from the finished data.
    UtilWindow w{state};
};
}  // namespace

TEST(UtilWindow, ActivationResetsToRatingAdjustments) {
    Util f;
    f.w.Option1_Click();
    f.w.Text1_Change("an");
    f.w.Command1_Click();
    EXPECT_EQ(f.w.Form().List1.size(), 1u);
    EXPECT_FALSE(f.w.Form().Command6Enabled);
    // Option, list, text and the disabled button were all changed above, so each check below sees
    // a real reset and not a value left from the start.
    f.w.Form_Activate();
    const UtilForm& form = f.w.Form();
    EXPECT_EQ(form.option, UtilForm::Option::Option3);
    EXPECT_TRUE(form.List1.empty());
    EXPECT_EQ(form.Text1, "");
    EXPECT_TRUE(form.Command6Enabled);
    EXPECT_FALSE(form.Label2Visible);
    EXPECT_EQ(form.Label1.substr(0, 30), "This option shows all match re");
    EXPECT_EQ(form.focus, UtilForm::Focus::Text1);
}

TEST(UtilWindow, EnterListsDeletesAndRefusesWithDeletedPlayers) {
    Util f;
    f.w.Text1_Change("12345");
    f.w.Command1_Click();
    // Bound once and read again after later clicks, so Form() has to return the window's own form
    // and not a copy.
    const UtilForm& form = f.w.Form();
    ASSERT_EQ(form.List1.size(), 2u);
    EXPECT_EQ(form.List1Selected, 1) << "the last line is selected";
    EXPECT_TRUE(form.Command5Visible);
    EXPECT_EQ(form.Label2, "Rating adjustments for:\r\r1\rAnna");

    // Picks the older duel in place of the last line, which was selected by itself.
    f.w.List1_Click(0);
    f.dialogs.answers = {Answer::Ok};
    f.w.Command5_Click();
    EXPECT_EQ(form.List1.size(), 1u);
    EXPECT_EQ(f.tmp.Get("RS202603.DAT"), "\"20260306\",\"2\",\"1\",\"X\"\r\n");
    // After a deletion nothing is selected, so a second press cannot take the next duel along.
    f.w.Command5_Click();
    EXPECT_EQ(f.dialogs.LastText(), "No transaction selected");

    f.w.Option2_Click();
    EXPECT_EQ(form.List1, std::vector<std::string>{"   2 Bo                      1600  999999"});
    const std::string players = f.tmp.Get("player.kvl");
    const int beeps = f.dialogs.beeps;
    // With the deleted players shown, Enter only beeps: list, player file and Bo's status must all
    // stay as they are.
    f.w.Text1_Change("x");
    f.w.Command1_Click();
    EXPECT_EQ(f.dialogs.beeps, beeps + 1);
    EXPECT_EQ(form.List1.size(), 1u);
    EXPECT_EQ(f.tmp.Get("player.kvl"), players);
    EXPECT_EQ(f.state.Players[2].PlayerStatus, StatusDeleted);

    f.w.Option3_Click();
    // Bo's line above shows 999999 because he has no membership number; typing it must not find
    // him.
    f.w.Text1_Change("999999");
    f.w.Command1_Click();
    EXPECT_EQ(f.dialogs.LastText(), "Player not found");
}

TEST(UtilWindow, NewYearOnTheWrongDateReturnsToRatingAdjustments) {
    Util f;
    // The fixture's date is 16 December 2026 and the rating year is still 2026, so the conversion
    // is refused and the window falls back to its starting option.
    f.w.Option6_Click();
    EXPECT_EQ(f.dialogs.shown.back().title, "Invalid request for New Year conversion");
    EXPECT_EQ(f.w.Form().option, UtilForm::Option::Option3);
    EXPECT_TRUE(f.w.Form().Text1Visible);
    EXPECT_TRUE(f.w.Form().List1Visible);
    EXPECT_EQ(f.state.Setup.RatingYear, 2026);

    Util jan(Date{2027, 1, 1});
    jan.state.Setup.RatingYear = 2026;
    std::vector<bool> label1Shown;
    // Set after activation, so it records only what the click causes: one change before the
    // questions with Label1 hidden, and one on the return to rating adjustments with it visible.
    jan.w.Changed = [&] { label1Shown.push_back(jan.w.Form().Label1Visible); };
    jan.dialogs.answers = {Answer::No, Answer::Ok};
    int told = 0;
    jan.w.PlayerTableChanged = [&] { ++told; };
    jan.w.Option6_Click();
    EXPECT_EQ(label1Shown, (std::vector<bool>{false, true})) << "the explanation stands while the questions are put";
    EXPECT_EQ(jan.state.Setup.RatingYear, 2027);
    EXPECT_EQ(jan.state.Players[2].PlayerStatus, StatusVoid);
    EXPECT_EQ(jan.w.Form().option, UtilForm::Option::Option3);
    EXPECT_EQ(told, 1) << "open windows follow the new year";

    // Decided but not finished: the new year stands in memory, and the open
    // windows are told so as well.
    Util decided(Date{2027, 1, 1});
    decided.state.Setup.RatingYear = 2026;
    // The conversion itself reports failure in this case, so a window that told the others only on
    // success would leave them showing the old year.
    decided.dir.failDecided = true;
    decided.dialogs.answers = {Answer::No, Answer::Ok};
    int toldDecided = 0;
    decided.w.PlayerTableChanged = [&] { ++toldDecided; };
    decided.w.Option6_Click();
    EXPECT_EQ(decided.state.Setup.RatingYear, 2027);
    EXPECT_EQ(toldDecided, 1);
}
