/*
 * Tests the options that read results back: the file overview, the month overview and the count of
 * validated duels. All three combine the year's register ZEPRyyyy.DAT, which names tournament
 * files, with the month files RSyyyymm.DAT. The tests write these files into a temporary
 * directory, choose the option and compare the lists, captions and messages. They also keep apart
 * a file that does not exist, which is passed over or created, and one that cannot be read, which
 * is reported.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "controlcentre/ControlCentre.h"
#include "controlcentre/ResultOverview.h"
#include "support/Doubles.h"

using namespace dorkat;
using namespace dorkat::test;

using Lines = std::vector<std::string>;

// The register's names come first and are sorted, although the file has them the other way round;
// the month files follow by month. Small letters on disk make no difference, and RS199503.DAT is
// left out because it belongs to another year.
TEST(FileOverview, RegisterNamesThenMonthFilesInMonthOrder) {
    Fixture f(Date{1996, 5, 2});
    f.AddPlayer("Adams");
    f.tmp.Put("ZEPR1996.DAT", "\"rzep1234.dat\"\r\n\"RKVLLT960315\"\r\n");
    f.tmp.Put("RS199603.DAT", "");
    f.tmp.Put("rs199601.dat", "\"19960102\",\"1\",\"1\",\" \"\r\n");
    f.tmp.Put("RS199503.DAT", "");
    ControlCentre cc(f.state);
    cc.Form_Load();
    EXPECT_EQ(cc.Form().option, CcOption::FileOverview);
    EXPECT_EQ(cc.Form().List1.lines, (Lines{"RKVL-LT960315", "RZEP-1234.DAT", "RS1996-01.DAT", "RS1996-03.DAT"}));
    EXPECT_TRUE(cc.Form().List1.visible);
    EXPECT_EQ(cc.Form().Text1.text, "1996");
    EXPECT_EQ(cc.Form().focus, CcFocus::Text1);
    EXPECT_TRUE(f.dialogs.shown.empty());
}

// The first listing creates the register but does not show the placeholder; the second reads it
// back from the file like any other name.
TEST(FileOverview, MissingRegisterIsCreatedWithThePlaceholder) {
    Fixture f(Date{2026, 5, 2});
    f.tmp.Put("RS202602.DAT", "");
    ControlCentre cc(f.state);
    cc.Form_Load();
    EXPECT_EQ(f.tmp.Get("ZEPR2026.DAT"), "\"No ZEP files\"\r\n");
    EXPECT_EQ(cc.Form().List1.lines, (Lines{"RS2026-02.DAT"}));
    // Next time the placeholder itself is listed, unchanged.
    cc.Command1_Click();
    EXPECT_EQ(cc.Form().List1.lines, (Lines{"No ZEP files", "RS2026-02.DAT"}));
}

TEST(FileOverview, FailuresAreReportedAndAnUnreadableRegisterIsLeftAlone) {
    Fixture f(Date{2026, 5, 2});
    // There is no register yet, so loading the window tries to create one and fails.
    f.dir.failWrites = true;
    ControlCentre cc(f.state);
    cc.Form_Load();
    ASSERT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_NE(f.dialogs.shown[0].text.find("could not be written"), std::string::npos);

    // A register that exists but cannot be read is not replaced.
    Fixture g(Date{2026, 5, 2});
    g.tmp.Put("ZEPR2026.DAT", "\"RZEP1234.DAT\"\r\n");
    // The double refuses to read while the file itself stays intact, so the final check can
    // compare its content on disk.
    g.dir.failReads = true;
    ControlCentre cc2(g.state);
    cc2.Form_Load();
    ASSERT_EQ(g.dialogs.shown.size(), 1u);
    EXPECT_NE(g.dialogs.shown[0].text.find("could not be read"), std::string::npos);
    EXPECT_EQ(g.tmp.Get("ZEPR2026.DAT"), "\"RZEP1234.DAT\"\r\n");
}

namespace {
// March 2026: a validated tournament in March, one in February, a month file
// written partly by keyboard entry and partly by the import, with one stray
// record of another month.
void PrepareMarch(Fixture& f) {
    // One membership number is numeric and the other is text, so that the tournament below can
    // name players in both ways.
    f.AddPlayer("Adams", 1600, "12345");
    f.AddPlayer("Brown", 1600, "D-77");
    // RZEP9999.DAT is registered but never written, which gives the tests a register entry without
    // a file.
    f.tmp.Put("ZEPR2026.DAT", "\"RZEP1111.DAT\"\r\n\"RZEP2222.DAT\"\r\n\"RZEP9999.DAT\"\r\n");
    // The first line marks the tournament as validated and the second gives its date, which
    // applies to all its results: the three lines below are listed under day 14.
    f.tmp.Put("RZEP1111.DAT",
              "\"kontrol\"\r\n\"20260314\"\r\n1,2,3,4,\" \"\r\n2,999999,1,2,\" \"\r\n12345,\"d-77\",1,2,\"X\"\r\n");
    f.tmp.Put("RZEP2222.DAT", "\"kontrol\"\r\n\"20260214\"\r\n1,2,0,0,\" \"\r\n");
    // Ids appear with and without quotes, and both forms must be read. The third record is dated
    // April and must not appear in March's list.
    f.tmp.Put("RS202603.DAT",
              "\"20260320\",\"2\",\"1\",\" \"\r\n\"20260301\",1,2,\"X\"\r\n\"20260402\",\"1\",\"2\",\" \"\r\n");
}
}  // namespace

// Expects five lines: two from the month file and three from the tournament, merged by day. The
// April record is dropped.
TEST(ResultOverview, MonthWithTournamentAndMonthFileResults) {
    Fixture f(Date{2026, 5, 2});
    PrepareMarch(f);
    ControlCentre cc(f.state);
    cc.Form_Load();
    cc.Option_Click(CcOption::ResultOverview);
    EXPECT_EQ(cc.Form().List1.lines.front(), "January");
    EXPECT_EQ(cc.Form().List1.lines.size(), 12u);
    EXPECT_EQ(cc.Form().Label7.caption, "   DblClick month");
    // The list counts from 0, so 2 is March.
    cc.List1_Click(2);
    cc.List1_DblClick();
    const CcListShow& show = cc.Form().ListShow;
    EXPECT_TRUE(show.open && show.visible);
    EXPECT_EQ(show.caption, "Overview for March 2026");
    EXPECT_EQ(show.header, " Day  Winner   Loser Draw");
    EXPECT_EQ(show.lines, (Lines{
                              "01       1       2   X",
                              "14       1       2    ",
                              "14       2  999999    ",
                              "14   12345    d-77   X",
                              "20       2       1    ",
                          }));
    EXPECT_EQ(show.selected, 0);
    EXPECT_EQ(cc.Form().label7Height, 1455);
    EXPECT_TRUE(f.dialogs.shown.empty()) << "a register file that is missing is passed over";

    // The third line is "2 against 999999". Only the winner is found, and the caption then has no
    // loser line at all.
    cc.ListShow_Click(2);
    EXPECT_EQ(cc.Form().Label7.caption, "\rResults this month: 5\r\rWinner: Brown") << "999999 names nobody";
    cc.ListShow_Click(3);
    EXPECT_EQ(cc.Form().Label7.caption, "\rResults this month: 5\r\rWinner: Adams\rLoser:  Brown")
        << "membership numbers, the text one without regard to case";
}

TEST(ResultOverview, EmptyMonthAndMissingRegister) {
    Fixture f(Date{2026, 5, 2});
    PrepareMarch(f);
    ControlCentre cc(f.state);
    cc.Form_Load();
    cc.Option_Click(CcOption::ResultOverview);
    cc.List1_Click(3);  // April holds only the stray record, which lies in RS202603
    // Starts as true, so the check below also fails if the window is never repainted. The hook
    // overwrites it at each repaint and keeps the last state.
    bool shownWhenTold = true;
    cc.Repaint = [&] { shownWhenTold = cc.Form().ListShow.visible; };
    cc.Command1_Click();
    EXPECT_EQ(f.dialogs.LastText(), "No results to show");
    EXPECT_FALSE(shownWhenTold) << "the list window is gone before the message";
    EXPECT_FALSE(cc.Form().ListShow.visible);
    EXPECT_EQ(cc.Form().List1.selected, -1);

    // Another year typed in the year box: no register, but its month file counts.
    f.tmp.Put("RS202503.DAT", "\"20250307\",\"1\",\"2\",\" \"\r\n");
    // A year without a register brings a message but does not stop the listing, which goes on with
    // the month file alone.
    f.dialogs.events.clear();
    cc.Text_Change(1, "2025");
    cc.List1_Click(2);
    cc.Command1_Click();
    EXPECT_EQ(f.dialogs.events,
              (std::vector<std::string>{"beep", "Tournament file(s) not found\rPlease check File Overview"}));
    EXPECT_EQ(cc.Form().ListShow.lines, (Lines{"07       1       2    "}));
    EXPECT_EQ(cc.Form().ListShow.caption, "Overview for March 2025");

    // Nothing happens without a selected month; another option closes the list window.
    cc.List1_Click(-1);
    cc.Command1_Click();
    EXPECT_TRUE(cc.Form().ListShow.open);
    cc.Option_Click(CcOption::FileOverview);
    EXPECT_FALSE(cc.Form().ListShow.open);
}

// The file holds five records more than MaxOverviewLines, and the collection must stop one line
// past the limit instead of reading them all.
TEST(ResultOverview, TooManyResultsStopTheListing) {
    Fixture f(Date{2026, 5, 2});
    f.AddPlayer("Adams");
    std::string month;
    for (int i = 0; i < MaxOverviewLines + 5; ++i) month += "\"20260101\",\"1\",\"2\",\" \"\r\n";
    f.tmp.Put("RS202601.DAT", month);
    // A register with just the placeholder avoids the message about tournament files not found, so
    // the size warning is the only one shown.
    f.tmp.Put("ZEPR2026.DAT", "\"No ZEP files\"\r\n");
    // Called directly, the function counts months from 1, unlike the list click of 0 below.
    const MonthResults r = CollectMonthResults(f.dir, "2026", 1);
    EXPECT_TRUE(r.tooMany);
    EXPECT_EQ(r.lines.size(), static_cast<size_t>(MaxOverviewLines + 1));

    ControlCentre cc(f.state);
    cc.Option_Click(CcOption::ResultOverview);
    cc.List1_Click(0);
    cc.Command1_Click();
    ASSERT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_EQ(f.dialogs.shown[0].text, "Sorry, too many resultsThe listing stops now");
    EXPECT_EQ(f.dialogs.shown[0].title, "Big file");
    EXPECT_EQ(f.dialogs.shown[0].icon, Icon::Information);
}

// The clock stands in March. RZEP1111 gives 2, January 2 and March 1, which makes 5. RZEP2222
// lacks the validation mark, RKVLLT260410 and RS202604 lie after March, and RZEP4444 has no file,
// so these add nothing.
TEST(CountDuels, CountsValidatedResultsUpToTheCurrentMonth) {
    Fixture f(Date{2026, 3, 10});
    f.AddPlayer("Adams");
    f.tmp.Put("ZEPR2026.DAT", "\"RZEP1111.DAT\"\r\n\"RZEP2222.DAT\"\r\n\"RKVLLT260410\"\r\n\"RZEP4444.DAT\"\r\n");
    f.tmp.Put("RZEP1111.DAT", "\"KONTROL\"\r\n\"20260215\"\r\n1,2,0,0,\" \"\r\n2,1,0,0,\"X\"\r\n");
    f.tmp.Put("RZEP2222.DAT", "\"20260210\"\r\n1,2,0,0,\" \"\r\n1,2,0,0,\" \"\r\n1,2,0,0,\" \"\r\n");
    f.tmp.Put("RKVLLT260410", "\"kontrol\"\r\n\"20260410\"\r\n1,2,0,0,\" \"\r\n");
    f.tmp.Put("RS202601.DAT", "\"20260102\",\"1\",\"2\",\" \"\r\n\"20260103\",1,2,\"X\"\r\n");
    f.tmp.Put("RS202603.DAT", "\"20260302\",\"1\",\"2\",\" \"\r\n");
    f.tmp.Put("RS202604.DAT", "\"20260402\",\"1\",\"2\",\" \"\r\n\"20260402\",\"1\",\"2\",\" \"\r\n");
    ControlCentre cc(f.state);
    bool redWhileCounting = false;
    // Records the colour at each repaint, because the option is no longer red once the count has
    // finished.
    cc.Repaint = [&] { redWhileCounting = cc.Form().option7Red; };
    cc.Option_Click(CcOption::CountDuels);
    EXPECT_TRUE(redWhileCounting);
    EXPECT_FALSE(cc.Form().option7Red);
    EXPECT_EQ(f.state.Setup.DuelCount, 5);
    EXPECT_EQ(cc.Form().Label7.caption, " 5 validated duels");
    EXPECT_TRUE(cc.Form().Label7.visible);
    // The count must also reach the setup file, so it is parsed again from disk.
    SetupRecord saved;
    ASSERT_TRUE(ParseSetupFile(f.tmp.Get("rfast.kvl"), saved));
    EXPECT_EQ(saved.DuelCount, 5);

    // A rating year in the past is counted only up to the current month too.
    f.state.Setup.RatingYear = 2025;
    f.tmp.Put("RS202503.DAT", "\"20250302\",\"1\",\"2\",\" \"\r\n");
    f.tmp.Put("RS202504.DAT", "\"20250402\",\"1\",\"2\",\" \"\r\n");
    cc.Command1_Click();
    EXPECT_EQ(f.state.Setup.DuelCount, 1);
}

TEST(CountDuels, PlaceholderRegisterAndFailedSave) {
    Fixture f(Date{2026, 12, 10});
    // The placeholder is recognised without regard to case, and the validated tournament named
    // after it is not counted.
    f.tmp.Put("ZEPR2026.DAT", "\"no zep FILES\"\r\n\"RZEP1111.DAT\"\r\n");
    f.tmp.Put("RZEP1111.DAT", "\"kontrol\"\r\n\"20260215\"\r\n1,2,0,0,\" \"\r\n");
    // December as the limit rules out the month as a reason for the zero.
    EXPECT_EQ(CountValidatedDuels(f.dir, 2026, 12), 0);
    // The count itself still works; it is storing it in the setup file that fails and is reported.
    f.dir.failWrites = true;
    ControlCentre cc(f.state);
    cc.Option_Click(CcOption::CountDuels);
    ASSERT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_NE(f.dialogs.shown[0].text.find("could not be written"), std::string::npos);
}

// A month file that is there but cannot be read leaves the list incomplete:
// it is not shown, and the user is told.
TEST(ResultOverview, AnUnreadableMonthFileGivesErrorWritingList) {
    Fixture f(Date{2026, 5, 2});
    PrepareMarch(f);
    // A directory takes the place of the month file: the name exists, but it cannot be read as a
    // file.
    std::filesystem::remove(f.tmp.path() / "RS202603.DAT");
    std::filesystem::create_directory(f.tmp.path() / "RS202603.DAT");
    ControlCentre cc(f.state);
    cc.Form_Load();
    f.dialogs.events.clear();
    cc.Option_Click(CcOption::ResultOverview);
    cc.List1_Click(2);
    cc.Command1_Click();
    EXPECT_EQ(f.dialogs.events, (std::vector<std::string>{"beep", "Error writing list"}));
    EXPECT_EQ(f.dialogs.shown.back().buttons, Buttons::Ok);
    EXPECT_FALSE(cc.Form().ListShow.visible);
    EXPECT_TRUE(cc.Form().ListShow.lines.empty()) << "the tournament's results alone are not the month";

    // Missing is not unreadable: February has no month file and lists its tournament.
    f.dialogs.events.clear();
    // February's entry in the list. The same window is used again, so the earlier error must not
    // block the next month.
    cc.List1_Click(1);
    cc.Command1_Click();
    EXPECT_TRUE(f.dialogs.events.empty());
    EXPECT_EQ(cc.Form().ListShow.lines, (Lines{"14       1       2    "}));
    EXPECT_TRUE(cc.Form().ListShow.visible);
}
