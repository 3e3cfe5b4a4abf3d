/*
 * Drives the tournament registration of ControlCentre with files in a temporary directory and
 * checks the dialogs, lists, rewritten result file and yearly register that come out. A case puts
 * a raw result file in place, dates it and double-clicks its entry in List3. When all ids resolve
 * to players, one pass rewrites the file with Sys Ids and registers it; otherwise, with the ZEP
 * files at hand, unknown participants are listed, can be marked and added with Command3_Click, and
 * a second pass finishes the work. The last cases check the membership lookup and the validation
 * without the window. Scripted answers must be queued before the click that asks for them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "controlcentre/ControlCentre.h"
#include "controlcentre/TournamentValidation.h"
#include "ratings/CalculateRatings.h"
#include "results/TournamentRegister.h"
#include "store/Text.h"
#include "support/Doubles.h"

using namespace dorkat;
using namespace dorkat::test;

using Lines = std::vector<std::string>;

namespace {

// A directory with three players and the ZEP files of tournament 1234:
// participants 1, 2 and 5 are the players, 3, 4 and 6 are nobody known.
struct TournamentFixture : Fixture {
    // The order of the AddPlayer calls fixes the Sys Ids the expected files contain: Adams 1,
    // Brown 2, Clark 3. They differ from the participant numbers below, where Clark is 5, so a
    // mix-up of the two numberings shows in the results.
    TournamentFixture() {
        AddPlayer("Adams", 1600, "100001");
        AddPlayer("Brown", 1600, "100002");
        AddPlayer("Clark", 1600, "100003");
        // Value 3 is 1 (a usable setup), value 24 is 0 (six values per participant).
        tmp.Put("1234fast.dat", "\"Open\",\"Club\",1,4,5,6,7,8,9,64,11,12,0,14,15,\"x\",17,18,19,20,\"y\",22,23,0\r\n");
        // The membership number is the last value of a row and links a participant to a player.
        // Frank's is quoted and the others are bare, and both forms must be read. Dunn's name has
        // 29 characters, long enough to be cut both in the list and in the player table.
        tmp.Put("1234delt.dat",
                "1,\"Adams\",0,0,0,100001\r\n"
                "2,\"Brown\",0,0,0,100002\r\n"
                "3,\"Dunn Maximilian Alexander Esq\",0,0,0,200001\r\n"
                "4,\"Evans\",0,0,0,200002\r\n"
                "5,\"Clark\",0,0,0,100003\r\n"
                "6,\"Frank\",0,0,0,\"200003\"\r\n");
        cc.Form_Load();  // makes the register with the placeholder
        // Drops whatever loading the form showed, so that a case can count dialogs from zero.
        dialogs.shown.clear();
    }

    // The date has to be set after the bytes, because writing the file stamps it with the present
    // time.
    void PutTournament(const std::string& name, const std::string& bytes, int year = 2026) {
        tmp.Put(name, bytes);
        SetYear(name, year);
    }
    void SetYear(const std::string& name, int year) {
        // The file's date, not today's, decides; set it plainly.
        using namespace std::chrono;
        // The middle of June is far from both ends of the year, so a time zone shift cannot move
        // the file into another year.
        const auto when = sys_days{std::chrono::year{year} / 6 / 15};
        std::filesystem::last_write_time(tmp.path() / name,
                                         file_clock::from_sys(time_point_cast<system_clock::duration>(when)));
    }
    // Double-clicks the entry of the file in List3.
    void Add(const std::string& dashed) {
        // Choosing the option first fills List3 from the directory, so the file must already be
        // there. Entries are in capitals with a dash after the fourth character: rzep1234.dat is
        // found as RZEP-1234.DAT.
        cc.Option_Click(CcOption::AddTournament);
        const auto& l = cc.Form().List3.lines;
        const auto at = std::find(l.begin(), l.end(), dashed);
        // A fatal assertion leaves only this helper, not the calling test, so a missing entry is
        // followed by further failures in the caller.
        ASSERT_NE(at, l.end()) << dashed;
        cc.List3_DblClick(static_cast<int>(at - l.begin()));
    }

    // The state belongs to the Fixture base, which is constructed before this member, so it exists
    // when the control centre is built on it.
    ControlCentre cc{state};
};

// A validated file starts with the kontrol line and then the date; a raw one starts with the date
// at once.
const std::string Head = "\"kontrol\"\r\n\"20261120\"\r\n";

}  // namespace

// A raw record holds two membership ids, two participant numbers and the mark, quoted or not.
// Validation replaces the ids by Sys Ids and keeps the rest: 100003,100001,5,1 becomes 3,1,5,1.
// The third record has a bare 3 beside participant 5, and it comes out as 3, Clark's Sys Id.
TEST(AddTournament, AllPlayersKnownIsValidatedAndRegisteredInOneRun) {
    TournamentFixture f;
    f.PutTournament("rzep1234.dat",
                    "\"20261120\"\r\n"
                    "100001,100002,1,2,\" \"\r\n"
                    "\"100003\",100001,\"5\",1,\"X\"\r\n"
                    "3,100002,5,2,\" \"\r\n");
    f.Add("RZEP-1234.DAT");
    EXPECT_EQ(f.dialogs.Texts(), Lines{"File validated and added"});
    const std::string validated = Head +
                                  "1,2,1,2,\" \"\r\n"
                                  "3,1,5,1,\"X\"\r\n"
                                  "3,2,5,2,\" \"\r\n";
    EXPECT_EQ(f.tmp.Get("rzep1234.dat"), validated);
    // The work file of the rewrite must not stay behind.
    EXPECT_FALSE(f.tmp.Has("zepturnwork"));
    EXPECT_EQ(f.tmp.Get("ZEPR2026.DAT"), "\"RZEP1234.DAT\"\r\n") << "the placeholder is replaced";
    EXPECT_EQ(f.cc.Form().option, CcOption::FileOverview);
    EXPECT_EQ(f.cc.Form().List1.lines, Lines{"RZEP-1234.DAT"});

    // Removed from the register and added again, the validated file keeps
    // its records.
    ASSERT_TRUE(WriteRegister(f.dir, 2026, {"RKVLLT261101"}));
    // The rewrite stamped the file with the machine's own time, which need not lie in the rating
    // year, so the date is set again before the second Add.
    f.SetYear("rzep1234.dat", 2026);
    f.dialogs.shown.clear();
    f.Add("RZEP-1234.DAT");
    EXPECT_EQ(f.dialogs.Texts(), Lines{"File validated and added"});
    EXPECT_EQ(f.tmp.Get("rzep1234.dat"), validated);
    EXPECT_EQ(f.tmp.Get("ZEPR2026.DAT"), "\"RKVLLT261101\"\r\n\"RZEP1234.DAT\"\r\n") << "appended";

    // The next calculation run counts the registered tournament.
    f.tmp.Put("RKVLLT261101", "\"kontrol\"\r\n\"20261101\"\r\n");
    const CalculationResult run = CalculateRatings(f.state, 1, 12, nullptr, CalculationMode::Batch);
    EXPECT_TRUE(run.Saved) << run.WriteError;
    const PlayerTable& t = f.state.Players;
    // The first player of a record is the winner unless the mark is X. Adams beats Brown, Clark
    // draws with Adams and Clark beats Brown, which gives Adams one win and one draw, Brown two
    // losses and Clark one win and one draw.
    EXPECT_EQ((std::vector<int>{t[1].Won, t[1].Drawn, t[1].Lost}), (std::vector<int>{1, 1, 0}));
    EXPECT_EQ((std::vector<int>{t[2].Won, t[2].Drawn, t[2].Lost}), (std::vector<int>{0, 0, 2}));
    EXPECT_EQ((std::vector<int>{t[3].Won, t[3].Drawn, t[3].Lost}), (std::vector<int>{1, 1, 0}));
}

// Goes through both passes: the first only lists and counts, the second writes after the chosen
// players are added.
TEST(AddTournament, NonMatchingParticipantsAreListedAddedAndTheRestBypassed) {
    TournamentFixture f;
    ASSERT_TRUE(WriteRegister(f.dir, 2026, {"RKVLLT261101"}));
    f.PutTournament("RZEP1234.DAT",
                    "\"20261120\"\r\n"
                    "100001,200001,1,3,\" \"\r\n"  // Dunn, to be added
                    "200001,100002,3,2,\" \"\r\n"  // Dunn again
                    "200001,200002,3,4,\" \"\r\n"  // Dunn and Evans
                    "100003,200002,5,4,\"X\"\r\n"  // Evans, not added
                    "200002,200003,4,6,\" \"\r\n"  // Evans and Frank: nobody known
                    "999999,999999,0,0,\" \"\r\n"
                    "x,1,0,0,\" \"\r\n");
    f.Add("RZEP-1234.DAT");

    // Every occurrence counts; each participant stands once.
    ASSERT_EQ(f.dialogs.shown.size(), 1u);
    // The five records with unknown participants give 1, 1, 2, 1 and 2 occurrences, together 7.
    // The last two records name no listed participant and add nothing to the count.
    EXPECT_EQ(f.dialogs.shown[0].text.substr(0, 41), "7 non-matching transactions were found. \r");
    EXPECT_EQ(f.dialogs.events.front(), "beep");
    const ControlCentreForm& k = f.cc.Form();
    // Names are cut to 19 characters here, and itemData carries the participant number of each
    // line, so a line can be traced back to its participant whatever its text.
    EXPECT_EQ(k.List2.lines, (Lines{" Dunn Maximilian Ale  200001", " Evans  200002", " Frank  200003"}));
    EXPECT_EQ(k.List2.itemData, (std::vector<int>{3, 4, 6}));
    EXPECT_TRUE(k.List2.visible);
    // The rule under the known players separates them from those added later, who are appended
    // below it.
    EXPECT_EQ(k.List1.lines, (Lines{"  100001 Adams", "  100002 Brown", "  100003 Clark", "--------------------"}));
    EXPECT_EQ(k.Label8.caption, "   Current Database        Non matching");
    EXPECT_EQ(k.Command3.caption, "Add Players");
    EXPECT_TRUE(k.Command3.visible);
    EXPECT_FALSE(k.Command5.enabled || k.Command8.enabled);
    EXPECT_EQ(k.Label7.caption.substr(0, 40), "7 non-matching transactions were found. ");
    EXPECT_EQ(f.tmp.Get("ZEPR2026.DAT"), "\"RKVLLT261101\"\r\n") << "nothing written yet";

    // Mark Dunn and Evans, unmark Evans again.
    f.cc.List2_Click(0);
    f.cc.List2_Click(1);
    f.cc.List2_Click(1);
    EXPECT_EQ(k.List2.lines[1], "+  Evans  200002") << "a marked line is not marked twice";
    // The right click takes no line number; it removes the mark from Evans, the line clicked last,
    // and leaves Dunn marked.
    f.cc.List2_RightClick();
    EXPECT_EQ(k.List2.lines[1], " Evans  200002");

    f.dialogs.shown.clear();
    // Yes answers the question that follows the additions, and the second pass then runs inside
    // the same click.
    f.dialogs.answers = {Answer::Yes};
    f.cc.Command3_Click();
    // A new player goes behind the last one, so Dunn gets Sys Id 4, the number the rewritten file
    // must use.
    const PlayerRecord& dunn = f.state.Players[4];
    EXPECT_EQ(f.state.Players.PlayerCount, 4);
    EXPECT_EQ(f.state.Players.ActiveCount, 4);
    EXPECT_EQ(dunn.Name, "Dunn Maximilian Alexand") << "cut to the 23 characters of the name column";
    // Info receives the number of the tournament the player came from.
    EXPECT_EQ(dunn.Info, "1234");
    EXPECT_EQ(dunn.MembershipText(), "200001");
    EXPECT_EQ(dunn.Rating, f.state.Setup.DefaultRating);
    EXPECT_EQ(dunn.PrimoRating, f.state.Setup.DefaultRating);
    EXPECT_NE(f.tmp.Get("player.kvl").find("\"Dunn Maximilian Alexand\""), std::string::npos);

    EXPECT_EQ(f.dialogs.Texts(), (Lines{"Do you wish to add the tournament now?",
                                        "File validated and added\r\r"
                                        "3 match results were bypassed\r"
                                        "due to non matching membership id for both players."}));
    EXPECT_EQ(f.dialogs.shown[0].title, "Add the tournament now?");
    // One known player is enough to keep a record, and the unknown side becomes 999999: Dunn
    // against Evans is written as 4,999999. Of the seven records four are kept; Evans against
    // Frank, the 999999 pair and the x record are the three bypassed.
    EXPECT_EQ(f.tmp.Get("RZEP1234.DAT"), Head +
                                             "1,4,1,3,\" \"\r\n"
                                             "4,2,3,2,\" \"\r\n"
                                             "4,999999,3,4,\" \"\r\n"
                                             "3,999999,5,4,\"X\"\r\n");
    EXPECT_EQ(f.tmp.Get("ZEPR2026.DAT"), "\"RKVLLT261101\"\r\n\"RZEP1234.DAT\"\r\n");
    EXPECT_EQ(f.cc.Form().option, CcOption::FileOverview);
    EXPECT_FALSE(f.cc.SecondPassDue);
}

// The membership number is checked again at the moment of adding, since the table may have changed
// after the list was made. Dunn is added, Evans is refused, and the No leaves the tournament
// unregistered.
TEST(AddTournament, AddPlayersRefusesAKnownMembershipNumberAndNoKeepsTheList) {
    TournamentFixture f;
    f.PutTournament("RZEP1234.DAT", "\"20261120\"\r\n100001,200001,1,3,\" \"\r\n1,200002,0,4,\" \"\r\n");
    f.Add("RZEP-1234.DAT");
    ASSERT_EQ(f.cc.Form().List2.Count(), 2);
    // Between the passes Evans's number is given to Brown.
    f.state.Players[2].MembershipNo = TextOrNumber::Number(200002);
    f.cc.List2_Click(0);
    f.cc.List2_Click(1);
    f.dialogs.shown.clear();
    // One answer for each dialog in order: Ok closes the refusal of Evans, No declines the
    // tournament.
    f.dialogs.answers = {Answer::Ok, Answer::No};
    f.cc.Command3_Click();
    EXPECT_EQ(f.dialogs.Texts(), (Lines{"Membership No 200002 is registered for Brown\rPlayer Evans will not be added",
                                        "Do you wish to add the tournament now?"}));
    EXPECT_EQ(f.state.Players.PlayerCount, 4);
    EXPECT_EQ(f.cc.Form().List2.lines, Lines{" Evans  200002"}) << "unmarked, still listed";
    EXPECT_EQ(f.cc.Form().List1.lines.back(), "  200001 Dunn Maximilian Alexand");
    // The player just added is selected, so the long list shows him.
    EXPECT_EQ(f.cc.Form().List1.selected, f.cc.Form().List1.Count() - 1);
    EXPECT_EQ(f.tmp.Get("ZEPR2026.DAT"), "\"No ZEP files\"\r\n");
}

// The only marked participant is refused, yet the player file is still written. Comparing it with
// the formatted table shows that Brown's changed number has reached the disk.
TEST(AddTournament, AddPlayersSavesThePlayerFileEvenWhenNobodyIsAdded) {
    TournamentFixture f;
    f.PutTournament("RZEP1234.DAT", "\"20261120\"\r\n1,200002,0,4,\" \"\r\n");
    f.Add("RZEP-1234.DAT");
    ASSERT_EQ(f.cc.Form().List2.Count(), 1);
    f.state.Players[2].MembershipNo = TextOrNumber::Number(200002);
    f.cc.List2_Click(0);
    f.dialogs.shown.clear();
    f.dialogs.answers = {Answer::Ok, Answer::No};
    f.cc.Command3_Click();
    EXPECT_EQ(f.state.Players.PlayerCount, 3);
    EXPECT_EQ(f.tmp.Get("player.kvl"), FormatPlayerFile(f.state.Players)) << "the table as it stands";
}

TEST(AddTournament, AFullPlayerTableStopsTheAdditionWithTheMarksKept) {
    TournamentFixture f;
    f.PutTournament("RZEP1234.DAT", "\"20261120\"\r\n100001,200001,1,3,\" \"\r\n1,200002,0,4,\" \"\r\n");
    f.Add("RZEP-1234.DAT");
    ASSERT_EQ(f.cc.Form().List2.Count(), 2);
    // Leaves room for one player while two are marked, so the table fills up during the click and
    // the next addition is stopped.
    f.state.Players.PlayerCount = MaxPlayers - 1;
    f.cc.List2_Click(0);
    f.cc.List2_Click(1);
    f.dialogs.shown.clear();
    f.cc.Command3_Click();
    // The full table is the only message: the question about adding the tournament is not asked.
    EXPECT_EQ(f.dialogs.Texts(),
              Lines{"The database of players is full: it holds 1998 players.\rNo more players can be added."});
    EXPECT_EQ(f.state.Players.PlayerCount, MaxPlayers);
    EXPECT_EQ(f.cc.Form().List2.Count(), 2) << "no line leaves the list";
    EXPECT_EQ(f.cc.Form().List2.lines[0].substr(0, 2), "+ ");
    EXPECT_EQ(f.cc.Form().List2.lines[1].substr(0, 2), "+ ");
}

// One missing ZEP file is enough to lose the participants, so nobody can be offered for adding.
// The record with Adams is kept with 999999 for his opponent, and the one with two unknown ids is
// bypassed.
TEST(AddTournament, WithoutTheZepFilesOnlyKnownPlayersCount) {
    TournamentFixture f;
    std::filesystem::remove(f.tmp.path() / "1234fast.dat");
    f.PutTournament("RZEP1234.DAT", "\"20261120\"\r\n100001,200001,1,3,\" \"\r\n200001,200002,3,4,\" \"\r\n");
    f.dialogs.answers = {Answer::Ok, Answer::Ok};
    f.Add("RZEP-1234.DAT");
    ASSERT_EQ(f.dialogs.shown.size(), 3u);
    EXPECT_EQ(f.dialogs.shown[0].text, "Tournament setup not found\r");
    EXPECT_EQ(f.dialogs.shown[1].title, "Tournament files not found");
    EXPECT_EQ(f.dialogs.shown[1].buttons, Buttons::OkCancel);
    // Into the placeholder register the message has its own wording.
    EXPECT_EQ(f.dialogs.shown[2].text,
              "File validated and added\r1 match results were bypassed\r"
              "due to non matching membership number for both players.");
    EXPECT_EQ(f.tmp.Get("RZEP1234.DAT"), Head + "1,999999,1,3,\" \"\r\n");
    EXPECT_EQ(f.tmp.Get("ZEPR2026.DAT"), "\"RZEP1234.DAT\"\r\n");
}

// Three refusals in a row on the same file, which must keep its raw bytes through all of them:
// wrong year, Cancel, and already registered.
TEST(AddTournament, RefusalsWriteNothing) {
    TournamentFixture f;
    const std::string raw = "\"20261120\"\r\n100001,100002,1,2,\" \"\r\n";
    f.PutTournament("RZEP1234.DAT", raw, 2025);
    f.Add("RZEP-1234.DAT");
    EXPECT_EQ(f.dialogs.Texts(), Lines{"File Date is not current rating year"});

    // Cancel when the ZEP files are missing.
    std::filesystem::remove(f.tmp.path() / "1234delt.dat");
    f.SetYear("RZEP1234.DAT", 2026);
    f.dialogs.shown.clear();
    f.dialogs.answers = {Answer::Cancel};
    f.Add("RZEP-1234.DAT");
    // Only one dialog appears, because the setup file 1234fast.dat is still there; the case above,
    // which lacks it, is told so first.
    EXPECT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_EQ(f.dialogs.shown[0].title, "Tournament files not found");

    // Registered meanwhile behind the list's back.
    f.cc.Option_Click(CcOption::AddTournament);
    // The list was filled before this write, so the entry can still be clicked. The name is passed
    // in small letters to show that the check ignores case.
    ASSERT_TRUE(WriteRegister(f.dir, 2026, {"rzep1234.dat"}));
    f.dialogs.shown.clear();
    f.dialogs.answers = {Answer::Ok};
    f.cc.List3_DblClick(0);
    // The question about the missing ZEP files still comes first and is answered Ok, hence the
    // look at the last text.
    EXPECT_EQ(f.dialogs.Texts().back(), "This file is registered already");

    EXPECT_EQ(f.tmp.Get("RZEP1234.DAT"), raw);
    // The name stands once: the refused attempt has not appended it again.
    EXPECT_EQ(f.tmp.Get("ZEPR2026.DAT"), "\"RZEP1234.DAT\"\r\n");
}

// This file already has the kontrol line and Sys Ids, so it is checked and registered without any
// id being translated.
TEST(AddTournament, SmallTournamentFileIsRegisteredUnchanged) {
    TournamentFixture f;
    const std::string rkvl = "\"kontrol\"\r\n\"20261101\"\r\n1,2,0,0,\" \"\r\n3,1,0,0,\"X\"\r\n";
    f.PutTournament("RKVLLT261101", rkvl);
    f.Add("RKVL-LT261101");
    EXPECT_EQ(f.dialogs.Texts(), (Lines{"No errors found", "File validated and added"}));
    EXPECT_EQ(f.tmp.Get("RKVLLT261101"), rkvl);
    EXPECT_EQ(f.tmp.Get("ZEPR2026.DAT"), "\"RKVLLT261101\"\r\n");
}

TEST(AddTournament, AFailedRewriteKeepsTheResults) {
    TournamentFixture f;
    FailingDataDir dir(f.tmp.str());
    dir.failWriteOf = "RZEP1234.DAT";
    // A second state is built over the failing directory, sharing the temporary files and dialogs
    // with the fixture. Setup and players are copied because the new state starts without the
    // fixture's three players.
    AppState s(dir, f.dialogs, f.clock, f.random, f.printer);
    s.Setup = f.state.Setup;
    s.Players = f.state.Players;
    ControlCentre cc(s);
    const std::string raw = "\"20261120\"\r\n100001,100002,1,2,\" \"\r\n";
    f.PutTournament("RZEP1234.DAT", raw);
    cc.Option_Click(CcOption::AddTournament);
    f.dialogs.shown.clear();
    cc.List3_DblClick(0);
    ASSERT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_EQ(f.dialogs.shown[0].title, "File error");
    EXPECT_NE(f.dialogs.shown[0].text.find("It is unchanged and has not been added."), std::string::npos);
    EXPECT_EQ(f.tmp.Get("RZEP1234.DAT"), raw);
    EXPECT_FALSE(f.tmp.Has("zepturnwork"));
    EXPECT_EQ(f.tmp.Get("ZEPR2026.DAT"), "\"No ZEP files\"\r\n");

    // Decided but not finished: the next start puts the rewritten file and
    // the register in place, so the former contents do not go back over it.
    dir.failWriteOf.clear();
    // The write now succeeds up to the decision and stops before the files are replaced. The
    // message must therefore not promise an unchanged file, while the register on disk still shows
    // the old contents.
    dir.failDecided = true;
    f.dialogs.shown.clear();
    cc.List3_DblClick(0);
    ASSERT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_EQ(f.dialogs.shown[0].text.find("unchanged"), std::string::npos) << f.dialogs.shown[0].text;
    EXPECT_NE(f.dialogs.shown[0].text.find("Cannot replace a file"), std::string::npos) << f.dialogs.shown[0].text;
    EXPECT_EQ(f.tmp.Get("ZEPR2026.DAT"), "\"No ZEP files\"\r\n");
}

// Find returns a Sys Id counted from 1, or 0 for nobody. It ignores case and surrounding blanks,
// and the first of two holders wins. 999999 stands for an unknown player in validated files, so it
// finds nobody even though Brown holds it.
TEST(TournamentValidation, MembershipNumbersIgnoreCaseAndNineNinesFindsNobody) {
    Fixture f;
    f.AddPlayer("Adams", 1600, "ab123");
    f.AddPlayer("Brown", 1600, "999999");
    f.AddPlayer("Clark", 1600, "AB123");
    const MembershipIndex index(f.state.Players);
    EXPECT_EQ(index.Find("AB123"), 1) << "the first holder";
    EXPECT_EQ(index.Find(" ab123 "), 1);
    EXPECT_EQ(index.Find("999999"), 0);
    EXPECT_EQ(index.Find("12345"), 0);
}

// An id read as a number is the number: written with a leading zero it
// still names the player whose membership number is that number.
TEST(TournamentValidation, AnIdWithLeadingZerosIsTheNumberItReads) {
    Fixture f;
    f.AddPlayer("Adams", 1600, "123456");
    f.AddPlayer("Brown", 1600, "0777");
    const MembershipIndex index(f.state.Players);
    // The id is looked up as written first and by its value second. No player holds the text
    // 0123456, so the number 123456 finds Adams, while 0777 already matches Brown's number as
    // text.
    EXPECT_EQ(index.FindNumber("0123456", 123456), 1);
    EXPECT_EQ(index.FindNumber("0777", 777), 2) << "as written first";
    EXPECT_EQ(index.FindNumber("0654321", 654321), 0);
    // The same rule seen from the file: 0123456 becomes Sys Id 1 and the unknown 88888 becomes
    // 999999. Since one side is known, nothing counts as bypassed.
    const ValidatedTournament v = ValidateTournamentFile("\"20261120\"\r\n0123456,88888,1,2,\" \"\r\n", 2, index);
    EXPECT_EQ(v.bytes, "\"kontrol\"\r\n\"20261120\"\r\n1,999999,1,2,\" \"\r\n");
    EXPECT_EQ(v.bypassed, 0);
}
