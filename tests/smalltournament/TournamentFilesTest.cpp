/*
 * Follows a tournament from the window to its files and back. A LocalWindow makes, loads or
 * deletes a tournament, and the files in the Fixture's directory are compared as text or read
 * again with the Load functions. The name is LT and the date; the files add fast for the header,
 * grup for the groups, kamp for the matches, selim for the bracket and sepo for the seeding. Two
 * tournaments made on one day therefore share their files. Dialog answers are queued before the
 * click that asks for them.
 */
#include <gtest/gtest.h>

#include "smalltournament/LocalWindow.h"
#include "smalltournament/SmallTournament.h"
#include "support/Doubles.h"

using namespace dorkat;
using namespace dorkat::test;

namespace {

// Eight players in two groups of four, the match program made on 2026-12-16.
struct MadeTournament {
    // The window works on f.state itself: players added after it was built still show up in
    // Form_Load. The Fixture must therefore outlive this struct.
    explicit MadeTournament(Fixture& f) : w(f.state, nullptr) {
        for (int i = 1; i <= 8; ++i) f.AddPlayer("Player" + std::to_string(i), 1700 - i);
        w.Form_Load();
        for (int i = 0; i < 8; ++i) w.List9_Click(i);
        w.ltmnu_groups_Click();
        // Ok accepts the summary and No declines the second question, so no event Id is asked for.
        // Equal groups need no third answer.
        f.dialogs.answers = {Answer::Ok, Answer::No};
        w.ltmnu_match_Click();
    }
    LocalWindow w;
};

}  // namespace

TEST(TournamentFiles, MatchProgramWritesTheThreeFilesInTheirLayouts) {
    Fixture f;
    MadeTournament m(f);
    EXPECT_EQ(f.dialogs.shown[0].text,
              "8 players in the tournament.\rThe group play will be 12 matches in 3 rounds.\rYou will need 4 tables.");
    EXPECT_EQ(f.dialogs.shown[0].title, "Ready to make the match program");
    EXPECT_EQ(f.dialogs.shown.size(), 2u) << "equal groups: no 2-1 question";
    EXPECT_EQ(m.w.Form().next, LocalForm::Next::OpenManagementAndClose);
    EXPECT_TRUE(m.w.Tournament().TournamentActive);
    EXPECT_EQ(m.w.Tournament().TournamentName, "LT261216");
    // The first field is TwoOneAward, the fifth Sanctioned and the last EventId. The 3 and 4 are
    // the rounds and tables named in the dialog.
    EXPECT_EQ(f.tmp.Get("LT261216fast"), "0,2,3,4,0,\"\"\r\n");
    const std::string groups = f.tmp.Get("LT261216grup");
    // The file opens with eight group sizes, 0 for an unused group. Eight lines of three bytes
    // make 24, which is where the players begin.
    EXPECT_EQ(groups.substr(0, 24), "4\r\n4\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
    // A player's line starts with the Sys Id. Player1 has the best rating and leads group 1; the
    // backward deal brings Player4 in next.
    EXPECT_EQ(groups.substr(24, 13), "1,0,0,0,0\r\n4,");
    const std::string kamp = f.tmp.Get("LT261216kamp");
    // Three rounds of four tables with four values in each cell give 48 values, each on its own
    // line.
    EXPECT_EQ(std::count(kamp.begin(), kamp.end(), '\n'), 3 * 4 * 4);
    // Round 1 has 1 against 4 at table 1, followed by two zeros for a match not yet played, then 6
    // against 8 at table 2.
    EXPECT_EQ(kamp.substr(0, 18), "1\r\n4\r\n0\r\n0\r\n6\r\n8\r\n");

    // Loaded again, the tables are the same.
    SmallTournament loaded;
    // A name given in small letters must find the files and come out in capitals.
    ASSERT_TRUE(LoadHeader(f.dir, loaded, "lt261216"));
    EXPECT_EQ(loaded.TournamentName, "LT261216");
    ASSERT_TRUE(LoadMatchTable(f.dir, loaded));
    ASSERT_TRUE(LoadGroupTable(f.dir, loaded));
    EXPECT_EQ(loaded.MatchTable, m.w.Tournament().MatchTable);
    EXPECT_EQ(loaded.GroupTable, m.w.Tournament().GroupTable);
    EXPECT_EQ(loaded.GroupSizes, m.w.Tournament().GroupSizes);
}

TEST(TournamentFiles, TheMatchProgramStoresTheGroupsOnScreenNotTheTournamentLoadedBeside) {
    Fixture f;
    f.AddPlayer("Zed1", 1500);
    f.AddPlayer("Zed2", 1490);
    MadeTournament earlier(f);  // the first eight by name

    LocalWindow w(f.state, nullptr);
    w.Form_Load();
    for (int i = 2; i < 10; ++i) w.List9_Click(i);
    w.ltmnu_groups_Click();
    const SmallTournament before = earlier.w.Tournament();
    // The earlier tournament is loaded and left again; the groups stay on screen.
    w.ltmnu_load_Click();
    w.List10_Click(0);
    ASSERT_EQ(w.Form().next, LocalForm::Next::OpenManagementAndHide);
    EXPECT_EQ(w.Tournament().GroupTable, before.GroupTable) << "making groups left the loaded tables alone";
    // Puts the window back by hand to where no tournament is open; while one is active, a new
    // match program is refused.
    w.Form().next = LocalForm::Next::Stay;
    w.Tournament().TournamentActive = false;
    f.dialogs.answers = {Answer::Ok, Answer::No};
    w.ltmnu_match_Click();

    // Both programs carry the same date, so the second has written over the files of the first.
    SmallTournament stored;
    ASSERT_TRUE(LoadHeader(f.dir, stored, "LT261216"));
    ASSERT_TRUE(LoadGroupTable(f.dir, stored));
    for (int g = 1; g <= 2; ++g) {
        const auto& shown = w.Form().Groups[static_cast<size_t>(g)];
        // The list on screen has a heading line that the stored size doesn't count.
        ASSERT_EQ(stored.GroupSize(g), static_cast<int>(shown.size()) - 1);
        for (int p = 1; p < static_cast<int>(shown.size()); ++p)
            EXPECT_EQ(stored.Entry(g, p).SysId, shown[static_cast<size_t>(p)].data) << g << "/" << p;
    }
    // Shows that the two selections really gave different tables, so the matches above can't come
    // from the earlier files.
    EXPECT_NE(stored.GroupTable, before.GroupTable);
}

TEST(TournamentFiles, HeaderWithEmptyFieldsAndBracketRoundTrip) {
    Fixture f;
    // The first and last fields are empty: a number then reads as 0 and a text as "".
    f.tmp.Put("LT980315fast", ",2,3,4,1,\r\n");
    SmallTournament t;
    ASSERT_TRUE(LoadHeader(f.dir, t, "LT980315"));
    EXPECT_EQ(t.Header.TwoOneAward, 0);
    EXPECT_EQ(t.Header.Sanctioned, 1);
    EXPECT_EQ(t.Header.EventId, "");
    f.tmp.Put("LT980316fast", "garbage\r\n");
    EXPECT_FALSE(LoadHeader(f.dir, t, "LT980316"));

    // The failed load has left t with the name LT980315, and the bracket is saved under it.
    t.PlayoffSize = 4;
    t.BracketCell(1, 1) = 1;
    t.BracketCell(2, 2) = 17;
    t.BracketCell(16, 12) = 9;
    ASSERT_TRUE(SaveBracket(f.dir, t));
    const std::string text = f.tmp.Get("LT980315selim");
    // One line for the playoff size and 16 times 12 cells make 193. Cell (16, 12) is the last of
    // them.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 193);
    SmallTournament back;
    back.TournamentName = t.TournamentName;
    ASSERT_TRUE(LoadBracket(f.dir, back));
    EXPECT_EQ(back.Bracket, t.Bracket);
    EXPECT_EQ(back.PlayoffSize, 4);
    // A damaged size line is no playoff at all.
    std::string damaged = text;
    for (const char* size : {"16", "64", "0", "-4"}) {
        // Only the first line is replaced. The cells after it stay good, so a refusal comes from
        // the size alone.
        f.tmp.Put("LT980315selim", size + damaged.substr(damaged.find('\r')));
        EXPECT_FALSE(LoadBracket(f.dir, back)) << size;
    }

    // A random seeding writes the Sys Id as a bare number, one by ranking writes it in quotes.
    SeedingFile seeding{SeedRandomly, {{" ", "12", "Anna"}}};
    EXPECT_EQ(FormatSeedingFile(seeding), "\"Randomly\"\r\n\" \",12,\"Anna\"\r\n");
    seeding = {SeedByRanking, {{"1", "12", "Anna"}}};
    EXPECT_EQ(FormatSeedingFile(seeding), "\"By tournament ranking\"\r\n\"1\",\"12\",\"Anna\"\r\n");
    // A Sys Id read from a damaged file that gives no small number is written as 0.
    seeding = {SeedRandomly, {{" ", "4E33", "A"}, {" ", "-1e300", "B"}, {" ", "x", "C"}}};
    EXPECT_EQ(FormatSeedingFile(seeding), "\"Randomly\"\r\n\" \",0,\"A\"\r\n\" \",0,\"B\"\r\n\" \",0,\"C\"\r\n");
}

TEST(TournamentFiles, MissingMatchFileIsNotFoundAndLeavesTheWindow) {
    Fixture f;
    f.AddPlayer("A");
    f.AddPlayer("B");
    // The header file alone is enough to be listed. The load then stops because there is no kamp
    // file.
    f.tmp.Put("LT980315fast", "0,2,3,4,0,\"\"\r\n");
    LocalWindow w(f.state, nullptr);
    w.Form_Load();
    w.ltmnu_load_Click();
    ASSERT_EQ(w.Form().List10, std::vector<std::string>{"LT980315"});
    w.List10_Click(0);
    EXPECT_EQ(f.dialogs.LastText(), "Files for tournament LT980315 not found");
    EXPECT_EQ(w.Form().next, LocalForm::Next::Stay);
    EXPECT_FALSE(w.Tournament().TournamentActive);
}

TEST(TournamentFiles, ListingLoadingAndDeleting) {
    Fixture f;
    f.AddPlayer("A");
    f.AddPlayer("B");
    LocalWindow w(f.state, nullptr);
    w.Form_Load();
    w.ltmnu_load_Click();
    EXPECT_TRUE(w.Form().Frame3Visible);
    EXPECT_EQ(w.Form().Frame3Caption, "No files to load");
    w.ltmnu_delete_Click();
    EXPECT_EQ(f.dialogs.LastText(), "No tournaments to delete");

    for (const char* name : {"LT980315", "LT980316", "lt980317"}) {
        f.tmp.Put(std::string(name) + "fast", "0,2,3,4,0,\"\"\r\n");
        f.tmp.Put(std::string(name) + "kamp", "");
    }
    f.tmp.Put("lt980318kamp", "");  // no header file: not listed
    f.tmp.Put("LT980316selim", "");
    f.tmp.Put("RKVLLT980316", "");
    // Loading and deleting share List10, and the menu item clicked last decides what a click in
    // the list does.
    w.ltmnu_delete_Click();
    EXPECT_TRUE(w.Form().Frame3Red);
    EXPECT_EQ(w.Form().List10, (std::vector<std::string>{"LT980315", "LT980316", "LT980317"}));
    EXPECT_EQ(w.Form().Label2, " Click the tournament to delete");
    f.dialogs.answers = {Answer::Ok};
    w.List10_Click(1);
    EXPECT_EQ(f.dialogs.shown.back().text, "Tournament LT980316 successfully deleted");
    // The confirmation is the last dialog but one, as the success message follows it.
    EXPECT_EQ(f.dialogs.shown[f.dialogs.shown.size() - 2].text,
              "Please confirm deletion of tournament LT980316\rOutput file for the ranking system will NOT be erased");
    EXPECT_EQ(w.Form().List10, (std::vector<std::string>{"LT980315", "LT980317"}));
    EXPECT_FALSE(f.tmp.Has("LT980316fast"));
    EXPECT_FALSE(f.tmp.Has("LT980316selim"));
    // The output file for the ranking system has the tournament's name in it too, but must survive
    // as the confirmation says.
    EXPECT_TRUE(f.tmp.Has("RKVLLT980316"));
    EXPECT_FALSE(w.Form().Check2);
}

TEST(TournamentFiles, ASecondMatchProgramOfTheDayRemovesTheEarlierPlayoff) {
    Fixture f;
    // Placed beforehand under the name the new tournament will get. If they stayed, the new groups
    // would come with an old playoff.
    f.tmp.Put("LT261216selim", "4\r\n");
    f.tmp.Put("LT261216sepo", "\"Randomly\"\r\n");
    MadeTournament m(f);
    EXPECT_TRUE(f.tmp.Has("LT261216fast"));
    EXPECT_FALSE(f.tmp.Has("LT261216selim"));
    EXPECT_FALSE(f.tmp.Has("LT261216sepo"));
}

TEST(TournamentFiles, AFailedWriteIsReportedWithTheFileNameAndNothingOpens) {
    Fixture f;
    for (int i = 1; i <= 8; ++i) f.AddPlayer("Player" + std::to_string(i));
    LocalWindow w(f.state, nullptr);
    w.Form_Load();
    for (int i = 0; i < 8; ++i) w.List9_Click(i);
    w.ltmnu_groups_Click();
    f.dialogs.answers = {Answer::Ok, Answer::No};
    // Switched on only after the groups are made, so that the header file is the write that fails.
    f.dir.failWrites = true;
    w.ltmnu_match_Click();
    EXPECT_NE(f.dialogs.LastText().find("LT261216fast"), std::string::npos) << f.dialogs.LastText();
    EXPECT_EQ(w.Form().next, LocalForm::Next::Stay);
    // An active tournament would make the next try end in "is active already", so a failure must
    // leave it inactive.
    EXPECT_FALSE(w.Tournament().TournamentActive);
}

TEST(TournamentFiles, MatchProgramQuestions) {
    Fixture f;
    for (int i = 1; i <= 9; ++i) f.AddPlayer("Player" + std::to_string(i));
    LocalWindow w(f.state, nullptr);
    w.Form_Load();
    // The three clicks go through the stages in turn: nobody selected, players without groups,
    // then groups made.
    w.ltmnu_match_Click();
    EXPECT_EQ(f.dialogs.LastText(), "Please select players and make groups");
    for (int i = 0; i < 9; ++i) w.List9_Click(i);
    w.ltmnu_match_Click();
    EXPECT_EQ(f.dialogs.LastText(), "Please make the groups");
    w.ltmnu_groups_Click();
    // Nine players make groups of five and four, so the 2-1 question comes as a third one.
    f.dialogs.answers = {Answer::Ok, Answer::Yes, Answer::Yes};
    f.dialogs.inputs = {"ABC\"D", "ABCDEFGHIJKLMNOPQRSTUVWXY"};
    w.ltmnu_match_Click();
    EXPECT_EQ(f.dialogs.shown.back().title, "Disable match point ratio as a tiebreaker?");
    // The second input has 25 letters and is cut to 20.
    EXPECT_EQ(w.Tournament().Header.EventId, "ABCDEFGHIJKLMNOPQRST") << "a quote is refused, the Id asked again";
    EXPECT_TRUE(f.dialogs.inputs.empty());
    EXPECT_EQ(w.Tournament().Header.Sanctioned, 1);
    EXPECT_EQ(w.Tournament().Header.TwoOneAward, 1);
    // The group of five needs five rounds, though the group of four is done after three.
    EXPECT_EQ(w.Tournament().Header.RoundCount, 5);
    // A second one while it is active is refused.
    w.ltmnu_match_Click();
    EXPECT_EQ(f.dialogs.LastText(), "The match program for tournament LT261216 is active already\r");
}
