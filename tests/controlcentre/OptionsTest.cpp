/*
 * Tests how choosing an option sets up the one window that all options share. The first test
 * compares the tournament files in the directory with the year's register and expects only
 * unregistered ones to be offered. The second switches between options on a single control centre
 * and checks that nothing of the former option stays visible or disabled.
 */
#include <gtest/gtest.h>

#include "controlcentre/ControlCentre.h"
#include "controlcentre/ControlCentreOption.h"
#include "support/Doubles.h"

using namespace dorkat;
using namespace dorkat::test;

using Lines = std::vector<std::string>;

TEST(ControlCentreOptions, AddTournamentOffersTheUnregisteredFiles) {
    Fixture f(Date{2026, 5, 2});
    f.AddPlayer("Adams");
    ControlCentre cc(f.state);
    cc.Option_Click(CcOption::AddTournament);
    EXPECT_EQ(f.dialogs.Texts(), Lines{"No ZEP/KVL tournament files in the directory"});

    // Names are shown in capitals with a dash after the fourth character, and sorted: rkvllt960315
    // becomes RKVL-LT960315 and comes first. RZEP9999.DAT is left out because the register below
    // names it.
    f.tmp.Put("RZEP1234.DAT", "");
    f.tmp.Put("rkvllt960315", "");
    f.tmp.Put("RZEP9999.DAT", "");
    f.tmp.Put("notes.txt", "");
    f.tmp.Put("ZEPR2026.DAT", "\"RZEP9999.DAT\"\r\n");
    f.dialogs.shown.clear();
    cc.Option_Click(CcOption::AddTournament);
    EXPECT_TRUE(f.dialogs.shown.empty());
    EXPECT_TRUE(cc.Form().List3.visible);
    EXPECT_EQ(cc.Form().List3.lines, (Lines{"RKVL-LT960315", "RZEP-1234.DAT"}));
    EXPECT_EQ(cc.Form().Label7.caption, " DblClick the tournament to add");
    EXPECT_TRUE(cc.Form().Text1.visible && cc.Form().Label1.visible);
    EXPECT_EQ(cc.Form().Text1.text, "2026");

    // The register has RKVLLT960315 in capitals while the file on disk is in small letters, so
    // names must match without regard to case for nothing to remain.
    f.tmp.Put("ZEPR2026.DAT", "\"RZEP9999.DAT\"\r\n\"RZEP1234.DAT\"\r\n\"RKVLLT960315\"\r\n");
    cc.Option_Click(CcOption::AddTournament);
    EXPECT_EQ(f.dialogs.Texts(), Lines{"No new tournaments to add"});
    EXPECT_FALSE(cc.Form().List3.visible);
}

namespace {
// Leaves the shared form as a later option would; the next option must undo it.
struct LaterOption : ControlCentreOption {
    using ControlCentreOption::ControlCentreOption;
    // Writes through Form() to the window of the control centre it was built with, which is why
    // the test can see and undo the changes there.
    void Option_Click() override {
        Form().Command3 = {"Add Players", true};
        Form().Command5.enabled = false;
    }
};
}  // namespace

TEST(ControlCentreOptions, EachOptionStartsFromTheResetWindow) {
    Fixture f(Date{2026, 5, 2});
    f.AddPlayer("Adams");
    f.AddPlayer("Brown");
    ControlCentre cc(f.state);
    cc.Form_Load();
    cc.Option_Click(CcOption::AddResultsKeyboard);
    LaterOption(cc).Option_Click();

    cc.Option_Click(CcOption::RemoveTournament);
    // Bound to the live form, so the same reference serves for all the options chosen below.
    const ControlCentreForm& k = cc.Form();
    EXPECT_FALSE(k.Text4.visible || k.Label4.visible || k.Label10.visible || k.Pic1);
    EXPECT_FALSE(k.Command3.visible);
    EXPECT_EQ(k.Command3.caption, "&Correct");
    EXPECT_TRUE(k.Command5.enabled);
    EXPECT_TRUE(k.Text1.visible);
    EXPECT_EQ(k.focus, CcFocus::Text1);
    EXPECT_EQ(k.List1.lines, std::vector<std::string>{"No ZEP files"}) << "the register is listed at once";
    EXPECT_EQ(k.List1.height, 2500);

    // Cancel ends the import at its explanation, yet its captions and button are already set up by
    // then.
    f.dialogs.answers = {Answer::Cancel};
    cc.Option_Click(CcOption::AddResultsFromFile);
    EXPECT_EQ(k.Label8.caption, "  Date      Player1  Player2 Res");
    EXPECT_TRUE(k.Command1.visible);

    cc.Option_Click(CcOption::ResultOverview);
    EXPECT_TRUE(k.Label7.visible);
    cc.Form_Click();
    EXPECT_FALSE(k.Label7.visible);
    ASSERT_EQ(f.dialogs.shown.size(), 1u) << "only the import's explanation";
    EXPECT_EQ(f.dialogs.shown[0].title, "Recording of external match result file");
}
