/*
 * Checks the removal of a tournament from the yearly register, a file of quoted names, one to a
 * line. Choosing the option reads the register into List1, a double-click asks for confirmation,
 * and the register is then written anew without the selected name. Form_Load comes first, and the
 * option is chosen again before each removal. The tests compare the register byte for byte, also
 * where nothing may change.
 */
#include <gtest/gtest.h>

#include "controlcentre/ControlCentre.h"
#include "support/Doubles.h"

using namespace dorkat;
using namespace dorkat::test;

using Lines = std::vector<std::string>;

TEST(RemoveTournament, OneOfThreeThenTheLast) {
    Fixture f;
    f.AddPlayer("Adams");
    // Out of order and partly in lower case, to show that the list sorts the names, puts them in
    // capitals and sets a hyphen after the fourth character: rzep1111.dat becomes RZEP-1111.DAT.
    f.tmp.Put("ZEPR2026.DAT", "\"RZEP2222.DAT\"\r\n\"RKVLLT261101\"\r\n\"rzep1111.dat\"\r\n");
    f.tmp.Put("RKVLLT261101", "\"kontrol\"\r\n");
    ControlCentre cc(f.state);
    cc.Form_Load();
    cc.Option_Click(CcOption::RemoveTournament);
    // A reference, so the later checks see the form as it is after each step.
    const ControlCentreForm& k = cc.Form();
    EXPECT_EQ(k.List1.lines, (Lines{"RKVL-LT261101", "RZEP-1111.DAT", "RZEP-2222.DAT"}));
    EXPECT_EQ(k.List1.selected, 0);
    EXPECT_EQ(k.Label7.caption, " DblClick the tournament to remove");

    // Cancel leaves the register alone.
    f.dialogs.answers = {Answer::Cancel};
    cc.List1_DblClick();
    EXPECT_EQ(f.dialogs.shown.back().text, "Please confirm removal of tournament RKVL-LT261101");
    EXPECT_EQ(f.dialogs.shown.back().title, "Removal of tournament");
    // Cancel also empties the list, hence the option is chosen anew below.
    EXPECT_EQ(k.List1.Count(), 0);
    EXPECT_EQ(f.tmp.Get("ZEPR2026.DAT"), "\"RZEP2222.DAT\"\r\n\"RKVLLT261101\"\r\n\"rzep1111.dat\"\r\n");

    cc.Option_Click(CcOption::RemoveTournament);
    f.dialogs.shown.clear();
    // No answer is queued here; the dialog double's default lets the removal go ahead.
    cc.List1_DblClick();
    EXPECT_EQ(f.dialogs.Texts(), (Lines{"Please confirm removal of tournament RKVL-LT261101",
                                        "RKVLLT261101 is removed from the file of rating adjusting tournaments"}));
    // The names are written back from the list without the hyphen, so the lower-case entry is now
    // in capitals.
    EXPECT_EQ(f.tmp.Get("ZEPR2026.DAT"), "\"RZEP1111.DAT\"\r\n\"RZEP2222.DAT\"\r\n") << "the rest in order";
    EXPECT_TRUE(f.tmp.Has("RKVLLT261101")) << "the file itself stays";
    EXPECT_EQ(k.option, CcOption::FileOverview);

    // Removes the two names left. The last removal writes the placeholder instead of an empty
    // register.
    for (int i = 0; i < 2; ++i) {
        cc.Option_Click(CcOption::RemoveTournament);
        cc.List1_DblClick();
    }
    EXPECT_EQ(f.tmp.Get("ZEPR2026.DAT"), "\"No ZEP files\"\r\n");

    // The placeholder is no tournament file.
    cc.Option_Click(CcOption::RemoveTournament);
    EXPECT_EQ(k.List1.lines, Lines{"No ZEP files"});
    f.dialogs.shown.clear();
    cc.List1_DblClick();
    // One dialog only: the placeholder is refused before any confirmation is asked.
    ASSERT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_EQ(f.dialogs.shown[0].text, "Not a tournament file");
    EXPECT_EQ(f.dialogs.shown[0].title, "Deletion not accepted");
    EXPECT_EQ(f.dialogs.shown[0].icon, Icon::Exclamation);
}

// The register is written anew from the list: one changed since it was
// listed (here by the change to default ratings) is listed again, not undone.
TEST(RemoveTournament, ARegisterChangedSinceItWasListedIsListedAgain) {
    Fixture f;
    f.AddPlayer("Adams");
    f.tmp.Put("ZEPR2026.DAT", "\"RZEP2222.DAT\"\r\n\"rzep1111.dat\"\r\n");
    ControlCentre cc(f.state);
    cc.Form_Load();
    cc.Option_Click(CcOption::RemoveTournament);
    // The capital F tells this text from the placeholder the program writes itself, so a rewrite
    // by the double-click would show.
    f.tmp.Put("ZEPR2026.DAT", "\"No ZEP Files\"\r\n");
    f.dialogs.shown.clear();
    cc.List1_DblClick();
    ASSERT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_EQ(f.dialogs.shown[0].text,
              "The file of rating adjusting tournaments has changed since it was listed.\r\r"
              "Please select the tournament again.");
    EXPECT_EQ(f.tmp.Get("ZEPR2026.DAT"), "\"No ZEP Files\"\r\n");
    EXPECT_EQ(cc.Form().List1.lines, Lines{"No ZEP Files"});
}

TEST(RemoveTournament, RegisterOfTheYearBoxAndItsFailures) {
    Fixture f;
    f.AddPlayer("Adams");
    f.tmp.Put("ZEPR2025.DAT", "\"RZEP0001.DAT\"\r\n");
    ControlCentre cc(f.state);
    cc.Form_Load();
    cc.Option_Click(CcOption::RemoveTournament);
    cc.List1_Click(-1);
    cc.Text_Change(1, "2025");
    cc.Command1_Click();
    EXPECT_EQ(cc.Form().List1.lines, Lines{"RZEP-0001.DAT"});
    cc.List1_DblClick();
    // The year typed in the box decides which register is rewritten, not the current year.
    EXPECT_EQ(f.tmp.Get("ZEPR2025.DAT"), "\"No ZEP files\"\r\n") << "the register that was listed";

    cc.Option_Click(CcOption::RemoveTournament);
    cc.List1_Click(-1);
    cc.Text_Change(1, "2019");
    f.dialogs.shown.clear();
    cc.Command1_Click();
    EXPECT_EQ(f.dialogs.Texts(), Lines{"Error opening file"});

    // A register that cannot be rewritten is reported, not claimed removed.
    f.tmp.Put("ZEPR2026.DAT", "\"RZEP0001.DAT\"\r\n\"RZEP0002.DAT\"\r\n");
    cc.Option_Click(CcOption::RemoveTournament);
    // Set only after the list has been read, so that the failure hits the rewriting.
    f.dir.failWrites = true;
    f.dialogs.shown.clear();
    cc.List1_DblClick();
    // The confirmation comes first, then the error in place of the message that the tournament is
    // removed.
    ASSERT_EQ(f.dialogs.shown.size(), 2u);
    EXPECT_EQ(f.dialogs.shown[1].title, "File error");
    EXPECT_EQ(f.tmp.Get("ZEPR2026.DAT"), "\"RZEP0001.DAT\"\r\n\"RZEP0002.DAT\"\r\n");
}
