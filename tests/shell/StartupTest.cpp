/*
 * Checks what a start of the ranking system does to the disk, the dialogs and the loaded state,
 * and which menu entries may open afterwards. The startup tests put what they need of rfast.kvl,
 * player.kvl and ratstat.kvl into the fixture's temporary directory, script the answers, call
 * LoadSetupFile and compare its outcome with DataLoaded, the boxes shown and the bytes left
 * behind. Files and answers must be in place before that call. A test that needs a second start
 * builds a new Fixture, so nothing carries over. The status and menu tests skip loading: they fill
 * the state through the fixture and call the text and guard functions directly.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "shell/MenuGuards.h"
#include "shell/Startup.h"
#include "shell/StatusSummary.h"
#include "support/Doubles.h"

using namespace dorkat;
using namespace dorkat::test;

namespace {
const std::string kSetupNew = "Welcome to Dorkat Ranking System\r\rPlease confirm Setup Creation";
const std::string kPlayersNotFound = "Database of players not found\r\rPlease confirm Player Database Creation";
const std::string kNoPlayers = "No players in the database\r\rPlease confirm if this is correct";
const std::string kStatsNotFound = "File of rating statistics not found\r\rPlease confirm file creation";
const std::string kStatsShort = "Rating statistics not found\r\rPlease confirm if this is correct";
// Serves both as input and as expected output: the first run must write exactly these bytes, so a
// changed default has to be changed here too. The files end their lines with CR LF, while the
// dialog texts above break theirs with a bare CR.
const std::string kSetup2026 = "\"The Best Ranking List\",1600,2026,0,400\r\n2099\r\n2399\r\n32\r\n24\r\n16\r\n\r\n";

// Builds player.kvl text with ids counted from 1. Players(2) gives a record for P1 and one for P2,
// both rated 1600, and Players(0) gives an empty string.
std::string Players(int n) {
    std::string s;
    for (int i = 1; i <= n; ++i)
        s += std::to_string(i) + ",\"P" + std::to_string(i) + "\",\"\",999999,1600,1600,0,0,0,0,0,\r\n";
    return s;
}
// Thirteen values belong to each player, one to a line, so Stats(2) has 26 lines. Each line is six
// characters long with its CR LF, which the tests rely on when they cut the text by position.
std::string Stats(int players) {
    std::string s;
    for (int i = 0; i < 13 * players; ++i) s += "1600\r\n";
    return s;
}
}  // namespace

TEST(Startup, FirstRunInAnEmptyDirectory) {
    Fixture f;
    // Starts from 0 so that the 1 expected below can only come from the load. No answers are
    // scripted, so each of the three boxes is accepted.
    f.state.DataLoaded = 0;
    EXPECT_EQ(LoadSetupFile(f.state), StartupOutcome::Running);
    EXPECT_EQ(f.dialogs.Texts(), (std::vector<std::string>{kSetupNew, kPlayersNotFound, kStatsNotFound}));
    EXPECT_EQ(f.dialogs.shown[0].buttons, Buttons::OkCancel);
    EXPECT_EQ(f.dialogs.shown[0].icon, Icon::Question);
    EXPECT_EQ(f.state.DataLoaded, 1);
    EXPECT_EQ(f.state.Players.PlayerCount, 0);
    EXPECT_EQ(f.tmp.Get("rfast.kvl"), kSetup2026);
    // Confirming the creation of the player database leaves an empty table in memory and no file
    // on disk; only the setup file is written at once.
    EXPECT_FALSE(f.tmp.Has("player.kvl"));
    EXPECT_FALSE(f.tmp.Has("ratstat.kvl")) << "no statistics for an empty table";
    SaveOnExit(f.state);
    EXPECT_FALSE(f.tmp.Has("ratstat.kvl"));
}

TEST(Startup, PromptPaths) {
    // The two flags are separate from the texts because a missing file and an empty one take
    // different paths: without player.kvl the box says the database was not found, with an empty
    // one it says there are no players. In the table a refusal that returns Ended goes with
    // DataLoaded 0, and one that returns EndAtOnce goes with 1.
    struct Case {
        const char* name;
        std::string setup, players, stats;
        bool hasPlayers, hasStats;
        std::deque<Answer> answers;
        StartupOutcome outcome;
        int dataLoaded;
        std::vector<std::string> texts;
    };
    // In the last row 12 players need 12 times 13, or 156 values, but Stats(10) supplies 130,
    // which brings the short statistics box instead of the one for a missing file.
    const Case cases[] = {
        {"all files present", kSetup2026, Players(2), Stats(2), true, true, {}, StartupOutcome::Running, 1, {}},
        {"setup creation refused", "", "", "", false, false, {Answer::Cancel}, StartupOutcome::Ended, 0, {kSetupNew}},
        {"player creation refused",
         kSetup2026,
         "",
         "",
         false,
         false,
         {Answer::Cancel},
         StartupOutcome::EndAtOnce,
         1,
         {kPlayersNotFound}},
        {"empty player file accepted",
         kSetup2026,
         "",
         "",
         true,
         false,
         {Answer::Ok, Answer::Ok},
         StartupOutcome::Running,
         1,
         {kNoPlayers, kStatsNotFound}},
        {"empty player file refused",
         kSetup2026,
         "",
         "",
         true,
         false,
         {Answer::Cancel},
         StartupOutcome::Ended,
         0,
         {kNoPlayers}},
        {"unreadable record",
         kSetup2026,
         Players(1) + "2,\"X\",\"\",1,zz,1,0,0,0,0,0,\r\n",
         "",
         true,
         false,
         {Answer::Cancel},
         StartupOutcome::Ended,
         0,
         {kNoPlayers}},
        {"statistics creation refused",
         kSetup2026,
         Players(2),
         "",
         true,
         false,
         {Answer::Cancel},
         StartupOutcome::EndAtOnce,
         1,
         {kStatsNotFound}},
        {"short statistics refused",
         kSetup2026,
         Players(12),
         Stats(10),
         true,
         true,
         {Answer::No},
         StartupOutcome::EndAtOnce,
         1,
         {kStatsShort}},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.state.DataLoaded = 0;
        // An empty setup text stands for no file at all, so there is no flag for it.
        if (!c.setup.empty()) f.tmp.Put("rfast.kvl", c.setup);
        if (c.hasPlayers) f.tmp.Put("player.kvl", c.players);
        if (c.hasStats) f.tmp.Put("ratstat.kvl", c.stats);
        f.dialogs.answers = c.answers;
        EXPECT_EQ(LoadSetupFile(f.state), c.outcome) << c.name;
        EXPECT_EQ(f.state.DataLoaded, c.dataLoaded) << c.name;
        EXPECT_EQ(f.dialogs.Texts(), c.texts) << c.name;
        // A start that was refused must leave the directory as it found it: the setup file exists
        // only if the case supplied it, and a statistics file keeps its old bytes even when it was
        // too short.
        if (c.outcome != StartupOutcome::Running) {
            EXPECT_EQ(f.tmp.Has("rfast.kvl"), !c.setup.empty()) << c.name << ": nothing written";
            EXPECT_EQ(f.tmp.Has("ratstat.kvl"), c.hasStats) << c.name;
            if (c.hasStats) {
                EXPECT_EQ(f.tmp.Get("ratstat.kvl"), c.stats) << c.name;
            }
        }
    }
}

// The table holds 1998 players. One more ends the start with a beep and leaves player.kvl byte for
// byte as it was, since a shortened table saved over it would lose records.
TEST(Startup, TooManyPlayersIsRefusedAndTheFileKept) {
    Fixture f;
    f.tmp.Put("rfast.kvl", kSetup2026);
    const std::string big = Players(1999);
    f.tmp.Put("player.kvl", big);
    EXPECT_EQ(LoadSetupFile(f.state), StartupOutcome::Ended);
    EXPECT_EQ(f.state.DataLoaded, 0);
    EXPECT_EQ(f.dialogs.beeps, 1);
    EXPECT_EQ(f.dialogs.shown.at(0).icon, Icon::Exclamation);
    EXPECT_EQ(f.tmp.Get("player.kvl"), big);

    // The limit itself is still accepted, which pins the comparison to "more than 1998".
    Fixture g;
    g.tmp.Put("rfast.kvl", kSetup2026);
    g.tmp.Put("player.kvl", Players(1998));
    g.tmp.Put("ratstat.kvl", Stats(1998));
    EXPECT_EQ(LoadSetupFile(g.state), StartupOutcome::Running);
    EXPECT_EQ(g.state.Players.PlayerCount, 1998);
}

// The file holds 130 values for 12 players, so players 11 and 12 have none. After Yes, value 1 of
// the players checked becomes 1550, the rating from the setup file, even for player 1, whose value
// had been read as 1700. Value 2 keeps 1700 where it was read and is 0 for player 12. The file is
// then rewritten with all 156 lines, the values of one player standing together.
TEST(Startup, StatisticsWrittenForFewerPlayersAreRepaired) {
    Fixture f;
    f.tmp.Put("rfast.kvl", "\"L\",1550,2026,0,400\r\n");
    f.tmp.Put("player.kvl", Players(12));
    std::string stats;
    for (int i = 0; i < 130; ++i) stats += "1700\r\n";
    f.tmp.Put("ratstat.kvl", stats);
    f.dialogs.answers = {Answer::Yes};
    EXPECT_EQ(LoadSetupFile(f.state), StartupOutcome::Running);
    EXPECT_EQ(f.dialogs.Texts(), std::vector<std::string>{kStatsShort});
    EXPECT_EQ(f.dialogs.shown[0].buttons, Buttons::YesNo);
    const std::string out = f.tmp.Get("ratstat.kvl");
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 13 * 12);
    EXPECT_EQ(f.state.Stats.At(1, 1), 1550);
    EXPECT_EQ(f.state.Stats.At(2, 1), 1700) << "values already read stay";
    EXPECT_EQ(f.state.Stats.At(2, 12), 0);
    EXPECT_EQ(f.state.Stats.At(1, 12), 1550);
    EXPECT_EQ(out.substr(0, 12), "1550\r\n1700\r\n");
}

// The clock says 2027 while the setup says 2026. The user is told, with the beep before the box,
// but neither the year in memory nor the setup file moves on by itself.
TEST(Startup, OldRatingYearNoticeChangesNothing) {
    Fixture f(Date{2027, 1, 3});
    f.tmp.Put("rfast.kvl", kSetup2026);
    f.tmp.Put("player.kvl", Players(2));
    f.tmp.Put("ratstat.kvl", Stats(2));
    EXPECT_EQ(LoadSetupFile(f.state), StartupOutcome::Running);
    ASSERT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_EQ(f.dialogs.shown[0].title, "Old rating year");
    EXPECT_EQ(f.dialogs.shown[0].icon, Icon::Information);
    EXPECT_EQ(f.dialogs.events.front(), "beep");
    EXPECT_EQ(f.state.Setup.RatingYear, 2026);
    EXPECT_EQ(f.tmp.Get("rfast.kvl"), kSetup2026);
}

TEST(Status, SummaryLinesAndDirectory) {
    Fixture f;
    f.AddPlayer("A");
    f.AddPlayer("B");
    f.state.Players[2].PlayerStatus = StatusDeleted;
    // Setting the status directly does not touch the count of active players, so it has to be
    // recounted before the summary can show 1 instead of 2.
    f.state.Players.RecountActive();
    auto lines = StatusSummaryLines(f.state);
    EXPECT_EQ(lines, (std::vector<std::string>{"", " Ranking List:", "  The Best Ranking List", "",
                                               " Players:", "  Maximum        1998", "  Active            1", "",
                                               " Rating:", "  Year           2026"}));
    // The average and the duel count each add a line only once they have a value: the summary
    // above ends after ten lines, this one has twelve.
    f.state.AverageRating = 1612;
    f.state.Setup.DuelCount = 12345;
    lines = StatusSummaryLines(f.state);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[10], "  Average        1612");
    EXPECT_EQ(lines[11], "  Latest count  12345 duels");

    // The path is 1 + 39 + 1 + 9 = 50 characters long. The end of a long path is kept: 45
    // characters with true, 42 with false.
    const std::string path50 = "/" + std::string(39, 'd') + "/abcdefghi";
    ASSERT_EQ(path50.size(), 50u);
    EXPECT_EQ(StatusDirectoryText(path50, true), path50.substr(5));
    EXPECT_EQ(StatusDirectoryText(path50, false), path50.substr(8));
    std::string wide;  // 50 letters of two bytes each
    for (int i = 0; i < 50; ++i) wide += "\xc3\xb8";
    // The text has 100 bytes but 50 letters. Cutting 10 bytes removes five whole letters and
    // leaves 45; a cut counted in bytes would keep too few letters and could split one.
    EXPECT_EQ(StatusDirectoryText(wide, true), wide.substr(10)) << "characters, not bytes";
    EXPECT_EQ(StatusDirectoryText("/data/s\xc3\xb8ren", false), "/data/s\xc3\xb8ren");
}

TEST(MenuGuards, EmptyDatabase) {
    Fixture f;
    struct Case {
        MenuEntry entry;
        bool allowed;
        const char* message;
        bool beep;
    };
    // The refusals are not uniform, and the table fixes each variant: the small tournament has its
    // own wording, two entries show a message without a beep, and the two print entries refuse in
    // silence, marked by a null message.
    const Case cases[] = {
        {MenuEntry::Setup, true, nullptr, false},
        {MenuEntry::Players, true, nullptr, false},
        {MenuEntry::ControlCentre, false, "No players in database", true},
        {MenuEntry::Utilities, false, "No players in database", true},
        {MenuEntry::SwissTournament, false, "No players in database", true},
        {MenuEntry::CalculateRatings, false, "Less than 2 players in database", true},
        {MenuEntry::RatingQuery, false, "Less than 2 players in database", true},
        {MenuEntry::SmallTournament, false, "Less than 2 players in the database", true},
        {MenuEntry::RankingList, false, "No players in database", true},
        {MenuEntry::MasterList, false, "No players in database", false},
        {MenuEntry::RatingHistory, false, "No players in database", false},
        {MenuEntry::PrintList, false, nullptr, false},
        {MenuEntry::PrintHistory, false, nullptr, false},
    };
    for (const auto& c : cases) {
        // A fresh script for each entry keeps the last text and the beep count from carrying over
        // from the entry before.
        f.dialogs = ScriptedDialogs{};
        EXPECT_EQ(MayOpen(f.state, c.entry), c.allowed) << static_cast<int>(c.entry);
        EXPECT_EQ(f.dialogs.LastText(), c.message ? c.message : "") << static_cast<int>(c.entry);
        EXPECT_EQ(f.dialogs.beeps, c.beep ? 1 : 0) << static_cast<int>(c.entry);
    }
    f.AddPlayer("A");
    EXPECT_TRUE(MayOpen(f.state, MenuEntry::ControlCentre));
    EXPECT_FALSE(MayOpen(f.state, MenuEntry::CalculateRatings));
    f.AddPlayer("B");
    EXPECT_TRUE(MayOpen(f.state, MenuEntry::CalculateRatings));
    // Two players are not enough for a calculation: it also needs loaded data. The rating query
    // looks only at the players and stays open.
    f.state.DataLoaded = 0;
    EXPECT_FALSE(MayOpen(f.state, MenuEntry::CalculateRatings));
    EXPECT_TRUE(MayOpen(f.state, MenuEntry::RatingQuery));
}

TEST(Startup, AFileThatCannotBeReadStopsWithoutWriting) {
    // A folder in place of the file cannot be read whoever runs the test.
    for (const char* broken : {"rfast.kvl", "player.kvl", "ratstat.kvl"}) {
        Fixture f;
        f.state.DataLoaded = 0;
        f.tmp.Put("rfast.kvl", kSetup2026);
        f.tmp.Put("player.kvl", Players(2));
        f.tmp.Put("ratstat.kvl", Stats(2));
        // The file has to go first, because a directory cannot be created under a name that a file
        // already holds.
        std::filesystem::remove(f.tmp.path() / broken);
        std::filesystem::create_directory(f.tmp.path() / broken);
        EXPECT_EQ(LoadSetupFile(f.state), StartupOutcome::Ended) << broken;
        EXPECT_EQ(f.state.DataLoaded, 0) << broken;
        ASSERT_EQ(f.dialogs.shown.size(), 1u) << broken;
        EXPECT_EQ(f.dialogs.shown[0].icon, Icon::Critical);
        EXPECT_NE(f.dialogs.LastText().find(broken), std::string::npos) << f.dialogs.LastText();
        EXPECT_NE(f.dialogs.LastText().find("cannot be read"), std::string::npos);
        // Two files remain of the three that were put there, as the folder is not listed. A third
        // entry would mean that the start had written a replacement or moved something.
        EXPECT_EQ(f.dir.List().size(), 2u) << broken << ": nothing created or set aside";
    }
    // Without read permission (the double stands in for chmod 000).
    Fixture g;
    g.tmp.Put("rfast.kvl", kSetup2026);
    g.tmp.Put("player.kvl", Players(300));
    // Reading fails from the first file on, so the message names rfast.kvl and the 300 players are
    // never reached. The contents are checked through the temporary directory itself, which the
    // failing double does not affect.
    g.dir.failReads = true;
    EXPECT_EQ(LoadSetupFile(g.state), StartupOutcome::Ended);
    EXPECT_EQ(g.dialogs.LastText(),
              StartupStoppedText("Cannot read " + g.dir.Resolve("rfast.kvl") + ": Permission denied"));
    EXPECT_EQ(g.tmp.Get("player.kvl"), Players(300));
}

TEST(Startup, RecordsThatCannotBeReadAreSetAsideBeforeANewFile) {
    const std::string badPlayers = Players(1) + "2,\"X\",\"\",1,abc,1,0,0,0,0,0,\r\n";
    // Replaces the third value only: 12 characters are the first two lines, and the text goes on
    // at 18, after the third. The count of 13 lines stays right, so it is the content that makes
    // the file unreadable, not its length.
    const std::string badStats = Stats(1).substr(0, 12) + "abc\r\n" + Stats(1).substr(18);
    const std::string badSetup = "\"L\",abc\r\n";
    struct Case {
        const char* file;
        std::string setup, players, stats;
    };
    const Case cases[] = {
        {"player.kvl", kSetup2026, badPlayers, ""},
        {"ratstat.kvl", kSetup2026, Players(1), badStats},
        {"rfast.kvl", badSetup, Players(1), Stats(1)},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.tmp.Put("rfast.kvl", c.setup);
        f.tmp.Put("player.kvl", c.players);
        if (!c.stats.empty()) f.tmp.Put("ratstat.kvl", c.stats);
        // Taken before the load, because afterwards the name may belong to a new file or to none.
        const std::string old = f.tmp.Get(c.file);
        // The script runs out at once: every box takes its first button (OK, Yes).
        EXPECT_EQ(LoadSetupFile(f.state), StartupOutcome::Running) << c.file;
        const std::string aside = std::string(c.file) + ".unreadable";
        EXPECT_EQ(f.tmp.Get(aside), old) << c.file;
        // Keeping the old file is not enough. The user must also be told where it went, so one box
        // has to name both the new file name and the directory.
        bool told = false;
        for (const auto& m : f.dialogs.shown)
            told = told || (m.title == "File kept" && m.text.find(aside) != std::string::npos &&
                            m.text.find(f.tmp.str()) != std::string::npos);
        EXPECT_TRUE(told) << c.file;
    }
    // The first player entered after "No players" leaves the old records alone.
    Fixture g;
    g.tmp.Put("rfast.kvl", kSetup2026);
    g.tmp.Put("player.kvl", badPlayers);
    g.dialogs.answers = {Answer::Ok};
    ASSERT_EQ(LoadSetupFile(g.state), StartupOutcome::Running);
    // AppendPlayer writes a new player.kvl here. The old records survive only because the load had
    // already moved them to the other name.
    g.AddPlayer("New");
    ASSERT_TRUE(AppendPlayer(g.state, 1));
    EXPECT_EQ(g.tmp.Get("player.kvl.unreadable"), badPlayers);
    // A second bad file takes the next free name.
    Fixture h;
    h.tmp.Put("rfast.kvl", kSetup2026);
    h.tmp.Put("player.kvl", badPlayers);
    // With the first name taken, the number 2 is added to it, so the file kept from an earlier
    // start is not overwritten.
    h.tmp.Put("player.kvl.unreadable", "earlier");
    h.dialogs.answers = {Answer::Ok};
    ASSERT_EQ(LoadSetupFile(h.state), StartupOutcome::Running);
    EXPECT_EQ(h.tmp.Get("player.kvl.unreadable"), "earlier");
    EXPECT_EQ(h.tmp.Get("player.kvl.unreadable2"), badPlayers);
}

TEST(Startup, BlankLinesAfterTheLastPlayerAreNoPlayer) {
    Fixture f;
    f.tmp.Put("rfast.kvl", kSetup2026);
    // The table is exactly full, so if even one blank line, or the one holding two spaces, counted
    // as a player, the limit would be passed and the start refused.
    f.tmp.Put("player.kvl", Players(1998) + "\r\n\r\n  \r\n");
    f.tmp.Put("ratstat.kvl", Stats(1998));
    EXPECT_EQ(LoadSetupFile(f.state), StartupOutcome::Running);
    EXPECT_EQ(f.state.Players.PlayerCount, 1998);
    EXPECT_TRUE(f.dialogs.shown.empty());
}
