/*
 * Exports selected players to a tournament's pre-registration file in a temporary data directory,
 * with scripted dialog answers. A typical test puts a round file and a setup file for a code, adds
 * entries to the sorted list, queues the answers, runs the export and then reads the written file,
 * the dialog texts and the list. Inputs are taken from the queue in order, the code first and the
 * rating choice after it. An export that ends early may leave an answer behind, so tests empty or
 * replace the queue before reusing it.
 */
#include <gtest/gtest.h>

#include "preregistration/PreregEntries.h"
#include "preregistration/ZepExport.h"
#include "store/Text.h"
#include "support/Doubles.h"

using namespace dorkat;
using namespace dorkat::test;

namespace {

// A round file: current round, an unused value, the tournament's maximum,
// an unused value, the tournament number of a double tournament.
std::string Round(int current, int maximum, int tournament = 1) {
    // Round(0, 32) gives 0,0,32,"x",1 and CR LF: not started, at most 32 players, tournament 1.
    return std::to_string(current) + ",0," + std::to_string(maximum) + ",\"x\"," + std::to_string(tournament) + "\r\n";
}

// A tournament setup file of 24 values with the ZEP limit and the sanctioned flag.
std::string SetupFile(int limit, bool sanctioned) {
    // The limit is the tenth value and the sanctioned flag the thirteenth; moving either would
    // make the export read another setting.
    return "\"Open\",\"Club\",1,0,0,0,0,0,0," + std::to_string(limit) + ",0,0," + (sanctioned ? "1" : "0") +
           ",0,0,\"t\",0,0,0,0,\"u\",0,0,0\r\n";
}

// Must match the prompt to the letter, since a test counts the recorded input events that equal
// it.
const char* kRatingQuestion =
    "Do you wish to export\r\r1. The ratings from the KVL ranking system\r2. Default rating (ZEP rating update "
    "planned)\r\rPlease reply 1 or 2";

// Ids follow the order of enrolment, so Adams is 1, Brown 2 and Carl 3, and the expected lines
// hold those ids as literals. The membership numbers differ on purpose: 12345 and A-778 pass the
// check of a sanctioned tournament, 999999 does not.
class ZepExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        adams = f.AddPlayer("Adams", 1512, "12345");
        brown = f.AddPlayer("Brown", 1790, "999999");
        carl = f.AddPlayer("Carl", 2001, "A-778");
    }
    void Select(int id) { list.Add(PlayerEntry(f.state.Players[id].Name, id)); }
    // Pads the code to four characters as the export does, so "S1" is stored as "S1  rund.dat" and
    // "S1  fast.dat".
    void Tournament(const std::string& code, const std::string& round, const std::string& setup) {
        f.tmp.Put(LeftAlign(code, 4) + "rund.dat", round);
        f.tmp.Put(LeftAlign(code, 4) + "fast.dat", setup);
    }
    // Answers the code and the rating question; the message boxes take their first button.
    void Run(const std::string& code, const char* rating = "1") {
        f.dialogs.inputs.push_back(code);
        f.dialogs.inputs.push_back(std::string(rating));
        // The callback notes how many message boxes had been shown when the list was refreshed,
        // once for the checked list and once for the counters. This is how a test can tell a
        // refresh before a message from one after it.
        ExportToTournament(f.state, list, [this](bool counters) {
            (counters ? messagesWhenShown : messagesWhenChecked) = f.dialogs.shown.size();
        });
    }
    Fixture f;
    SortedTextList list;
    int adams = 0, brown = 0, carl = 0;
    // Both stay 0 if the callback is not run, so expecting 2 also proves that it was called.
    size_t messagesWhenChecked = 0, messagesWhenShown = 0;
};

}  // namespace

// The code is trimmed, put in capitals, and then cut or filled with blanks to four characters,
// which makes it a fixed-width file name prefix.
TEST(ZepExportCode, CodeOfFourAndFileNames) {
    EXPECT_EQ(TournamentCodeOf("  ab "), "AB  ");
    EXPECT_EQ(TournamentCodeOf("abcdef"), "ABCD");
    EXPECT_EQ(ZepRoundFileName("AB  "), "AB  rund.dat");
    EXPECT_EQ(ZepPreregistrationFileName("AB  "), "AB  delt.pre");
    // Separators, a drive colon, wildcards, quotes and control characters cannot be part of the
    // file name. A dot is allowed inside a code, as in "A.B ", but ".." is not.
    for (const char* bad : {"../X", "..", "A/B ", "A\\B ", "C:  ", "A*  ", "A?  ", "A<> ", "A|  ", "A\"  ", "A\t  "})
        EXPECT_FALSE(IsUsableTournamentCode(bad)) << bad;
    for (const char* good : {"1234", "AB  ", "\xC6\xD8\xC5 ", "A.B ", "A-B "})
        EXPECT_TRUE(IsUsableTournamentCode(good)) << good;
}

TEST_F(ZepExportTest, TwoLetterCodeWritesTheExactLines) {
    Tournament("AB  ", Round(0, 32), SetupFile(64, false));
    Select(carl);
    Select(adams);
    list.Add(SlotEntry("Guest"));  // slots are never exported
    Run("ab");
    // Carl was selected first, yet Adams comes first because the list is sorted. The fourth field
    // stays empty as the tournament is not sanctioned.
    EXPECT_EQ(f.tmp.Get("AB  delt.pre"), "\"Adams\",1512,1,,0\r\n\"Carl\",2001,3,,0\r\n");
    EXPECT_EQ(f.dialogs.Texts(), (std::vector<std::string>{
                                     "This is not a sanctioned tournament\rMembership Id will not be exported",
                                     "The export will overwrite the file of pre-registered\rplayers for tournament AB  "
                                     " if any.\rReserved slots are not exported.\rProceed?",
                                     "2 players for tournament AB  \rsuccessfully pre-registered."}));
    EXPECT_EQ(messagesWhenChecked, 2u) << "the list as checked shows before the messages that follow";
    EXPECT_EQ(messagesWhenShown, 2u) << "and with its counters before the closing message";
    // Three entries went in; the slot was taken out of the caller's own list, not just skipped in
    // the file.
    EXPECT_EQ(list.Count(), 2);
}

TEST_F(ZepExportTest, SanctionedSendsMembershipNumbersAndDropsPlayersWithout) {
    Tournament("S1", Round(0, 32), SetupFile(64, true));
    Select(adams);
    Select(brown);
    Select(carl);
    Select(carl);  // the same entry twice goes once
    // Answer 2 replaces both ratings, 1512 and 2001, by 1600.
    Run("s1", "2");
    EXPECT_EQ(f.tmp.Get("S1  delt.pre"), "\"Adams\",1600,1,\"12345\",0\r\n\"Carl\",1600,3,\"A-778\",0\r\n");
    EXPECT_EQ(f.dialogs.shown[0].text,
              "This is a Sanctioned Tournament.\rPlayers without a valid Membership Id\rwill not be exported.");
    EXPECT_EQ(f.dialogs.shown[0].icon, Icon::Information);
    // The check edits the list it was given: Brown and the second Carl are gone from it
    // afterwards.
    EXPECT_EQ(list.Lines(), (std::vector<std::string>{PlayerEntry("Adams", 1), PlayerEntry("Carl", 3)}));
}

TEST_F(ZepExportTest, ValidationThatLeavesNobodyEndsTheExport) {
    Tournament("S1", Round(0, 32), SetupFile(64, true));
    Select(brown);
    Run("S1");
    EXPECT_EQ(f.dialogs.LastText(),
              "The validation routine has removed all selected players\rPlease check the Membership Id of the players");
    EXPECT_TRUE(list.Empty());
    EXPECT_FALSE(f.tmp.Has("S1  delt.pre"));

    // Only slots: nothing is left either, and the reason shown fits the tournament.
    Tournament("OPEN", Round(0, 32), SetupFile(64, false));
    list.Add(SlotEntry("Guest"));
    // The first export ended without writing, so its rating answer may still be queued and would
    // be read as the next tournament code.
    f.dialogs.inputs.clear();
    Run("open");
    EXPECT_EQ(f.dialogs.LastText(),
              "The validation routine has removed all selected players\rThis routine only checks for duplicates");
}

TEST_F(ZepExportTest, StartedAndDoubleTournaments) {
    Select(adams);
    Tournament("RUN1", Round(1, 32), SetupFile(64, false));
    // Answers the question about the started tournament, which comes up because the current round
    // is 1.
    f.dialogs.answers.push_back(Answer::No);
    Run("run1");
    EXPECT_EQ(f.dialogs.shown[0].text, "The tournament has started\rDo you wish to export?");
    EXPECT_EQ(f.dialogs.shown[0].title, "Export to active tournament");
    EXPECT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_FALSE(f.tmp.Has("RUN1delt.pre"));
    f.dialogs.inputs.clear();

    Run("run1");  // Yes this time
    EXPECT_TRUE(f.tmp.Has("RUN1delt.pre"));

    // The last value of the round file is 2 here, which ends the export even though no round has
    // been played.
    Tournament("DBL2", Round(0, 32, 2), SetupFile(64, false));
    Run("dbl2");
    EXPECT_EQ(f.dialogs.LastText(),
              "Sorry, this is tournament 2 of a double tournament.Pre-registration is not possible.");
    EXPECT_FALSE(f.tmp.Has("DBL2delt.pre"));
}

// The two limits act differently: passing the tournament's maximum gives a warning that can be
// accepted, passing the ZEP limit ends the export.
TEST_F(ZepExportTest, FortyPlayersAgainstTheTournamentMaximumAndTheZepLimit) {
    for (int i = 0; i < 40; ++i) Select(f.AddPlayer("Player " + std::to_string(100 + i), 1500 + i));
    Tournament("BIG1", Round(0, 32), SetupFile(64, false));
    // The boxes come in the order not sanctioned, overwrite, high number, so Cancel meets the
    // third one.
    f.dialogs.answers = {Answer::Ok, Answer::Ok, Answer::Cancel};
    Run("big1");
    EXPECT_EQ(f.dialogs.LastText(),
              "Please note that maximum for this tournament is 32 players.\r40 players will be pre-registered.");
    EXPECT_EQ(f.dialogs.shown.back().title, "High number of pre-registrations");
    EXPECT_FALSE(f.tmp.Has("BIG1delt.pre"));
    f.dialogs.inputs.clear();

    // With no answers queued each box takes its first button, so the same 40 players pass the
    // warning about 32.
    Run("big1");
    EXPECT_EQ(f.dialogs.LastText(), "40 players for tournament BIG1\rsuccessfully pre-registered.");
    const std::string written = f.tmp.Get("BIG1delt.pre");
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 40);

    // Now the limit itself is 32, and 40 players are too many.
    Tournament("BIG2", Round(0, 32), SetupFile(32, false));
    Run("big2");
    EXPECT_EQ(f.dialogs.LastText(), "Sorry, this version of the ZEP program\rdoes not support that many players");
    EXPECT_FALSE(f.tmp.Has("BIG2delt.pre"));
}

TEST_F(ZepExportTest, RatingQuestionAsksUntilOneOrTwo) {
    Tournament("R1", Round(0, 32), SetupFile(64, false));
    Select(adams);
    // The answers 3, x and 1.5 are each asked again, so the question appears four times before 1
    // is accepted.
    f.dialogs.inputs = {std::string("r1"), std::string("3"), std::string("x"), std::string("1.5"), std::string("1")};
    ExportToTournament(f.state, list);
    EXPECT_EQ(f.tmp.Get("R1  delt.pre"), "\"Adams\",1512,1,,0\r\n");
    EXPECT_TRUE(f.dialogs.inputs.empty());
    EXPECT_EQ(std::count(f.dialogs.events.begin(), f.dialogs.events.end(), std::string("input: ") + kRatingQuestion),
              4);
    EXPECT_EQ(f.dialogs.events.front(), "input: Tournament Code:");

    f.dialogs.inputs = {std::string("r1"), std::string("2")};
    ExportToTournament(f.state, list);
    EXPECT_EQ(f.tmp.Get("R1  delt.pre"), "\"Adams\",1600,1,,0\r\n");

    // An empty answer ends the export without writing.
    f.tmp.Put("R1  delt.pre", "old");
    // The old content must survive, which shows that the file is not emptied before the rating is
    // known.
    f.dialogs.inputs = {std::string("r1"), std::string("")};
    ExportToTournament(f.state, list);
    EXPECT_EQ(f.tmp.Get("R1  delt.pre"), "old");
}

TEST_F(ZepExportTest, DeletedPlayerIsSentWithWhatTheTableStillHolds) {
    Tournament("OLD1", Round(0, 32), SetupFile(64, true));
    Select(carl);
    // The export goes by the id in the entry and does not look at the status, unlike the grid,
    // which lists active players.
    f.state.Players[carl].PlayerStatus = StatusDeleted;
    Run("old1");
    EXPECT_EQ(f.tmp.Get("OLD1delt.pre"), "\"Carl\",2001,3,\"A-778\",0\r\n");
}

TEST_F(ZepExportTest, MissingFilesAndFailuresWriteNothing) {
    Select(adams);
    // No round file: the code names no tournament.
    for (const char* code : {"none", "  "}) {
        // One input is enough, as the export stops at the code.
        f.dialogs.inputs = {std::string(code)};
        ExportToTournament(f.state, list);
        EXPECT_EQ(f.dialogs.LastText(), "Tournament code not found\rDid you create the tournament?") << code;
    }
    EXPECT_EQ(f.dialogs.beeps, 2);

    // No setup file: the setup message and the export stops there.
    f.tmp.Put("NOSErund.dat", Round(0, 32));
    f.dialogs.inputs = {std::string("nose")};
    ExportToTournament(f.state, list);
    EXPECT_EQ(f.dialogs.shown.back().title, "ZEP directory not found");
    EXPECT_FALSE(f.tmp.Has("NOSEdelt.pre"));

    // Cancel at the first question, and a file that cannot be written.
    Tournament("FAIL", Round(0, 32), SetupFile(64, false));
    f.dialogs.answers = {Answer::Cancel};
    Run("fail");
    // Two unknown codes, one missing setup and the first question of this run make four boxes;
    // Cancel brought up no further one.
    EXPECT_EQ(f.dialogs.shown.size(), 4u);
    f.dialogs.inputs.clear();
    f.dir.failWrites = true;
    Run("fail");
    EXPECT_EQ(f.dialogs.LastText(), "An unidentified error occurred. Please try again");
    EXPECT_FALSE(f.tmp.Has("FAILdelt.pre"));

    // No players at all.
    SortedTextList none;
    ExportToTournament(f.state, none);
    EXPECT_EQ(f.dialogs.LastText(), "No players selected");
}

// "../x" has four characters and gets no padding, so joined with "rund.dat" it would name the file
// Xrund.dat in the folder above. That tournament really exists there, so the message can come only
// from refusing the code.
TEST(ZepExportPath, CodeLeadingOutOfTheDataDirectoryIsRefused) {
    Fixture f;
    f.AddPlayer("Adams", 1512, "12345");
    // The data directory is a folder below one that holds a tournament "X".
    std::filesystem::create_directory(f.tmp.path() / "data");
    f.tmp.Put("Xrund.dat", Round(0, 32));
    f.tmp.Put("Xfast.dat", SetupFile(64, false));
    FsDataDir data((f.tmp.path() / "data").string());
    // A second state is needed because the data directory is now the subfolder; it shares the
    // dialogs, so messages are still recorded in the fixture.
    AppState s(data, f.dialogs, f.clock, f.random, f.printer);
    s.Players = f.state.Players;
    SortedTextList list;
    list.Add(PlayerEntry("Adams", 1));
    for (const char* code : {"../x", "..\\x", "/tmp", "c:x"}) {
        f.dialogs.inputs = {std::string(code), std::string("1")};
        ExportToTournament(s, list);
        EXPECT_EQ(f.dialogs.LastText(), "Tournament code not found\rDid you create the tournament?") << code;
    }
    // One message for each code and no other box, so none of them got as far as a question.
    EXPECT_EQ(f.dialogs.shown.size(), 4u);
    EXPECT_FALSE(f.tmp.Has("Xdelt.pre"));
    EXPECT_TRUE(std::filesystem::is_empty(f.tmp.path() / "data"));
}
