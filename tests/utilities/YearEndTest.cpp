/*
 * Checks the two operations that start ratings afresh: the New Year conversion, which closes the
 * rating year, and the change to default ratings within the same year. Both replace the player,
 * statistics and setup data in memory and on disk, and both need a backup copy before anything
 * else changes. The tests therefore make single steps fail and compare memory with files
 * afterwards. The conversion asks two questions, first whether to carry totals and then for
 * confirmation, so the prepared answers must stand in that order.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "results/ResultFileNames.h"
#include "support/Doubles.h"
#include "utilities/YearEnd.h"

using namespace dorkat;
using namespace dorkat::test;

namespace {

// On 1 January 2027 with the year 2026 to close: an active player with a
// year of duels and carried totals, a deleted and a void player, all saved.
struct YearEnd : Fixture {
    YearEnd() : Fixture(Date{2027, 1, 1}) {
        state.Setup.RatingYear = 2026;
        const int anna = AddPlayer("Anna", 1550, "12345");
        PlayerRecord& a = state.Players[anna];
        a.Rating = 1642;
        a.OldRating = 1610;
        a.Won = 3;
        a.Drawn = 0;
        a.Lost = 1;
        // Eleven digits in three parts of 4, 3 and 4: 0015 won, 002 drawn, 0009 lost.
        a.CarriedTotals = TextOrNumber::Text("00150020009");
        const int bo = AddPlayer("Bo", 1500, "67890");
        state.Players[bo].PlayerStatus = StatusDeleted;
        state.Players[bo].Info = "left";
        state.Players[bo].Rating = 1480;
        state.Players[bo].Won = 2;
        const int slot = AddPlayer(" ", 0);
        state.Players[slot].PlayerStatus = StatusVoid;
        // Slots get different values, 1501 to 1513, so that one left uncleared or moved shows up.
        for (int id = 1; id <= 3; ++id)
            for (int slot = 1; slot <= 13; ++slot) state.Stats.At(slot, id) = 1500 + slot;
        // All three files must exist on disk, since the conversion copies the old player file and
        // the tests compare files from before and after.
        EXPECT_TRUE(SavePlayerFile(state));
        EXPECT_TRUE(SaveStatsFile(state));
        EXPECT_TRUE(SaveSetupFile(state));
    }
};

}  // namespace

TEST(YearEnd, CarriedTotalsAreZeroFilledAndStayElevenCharacters) {
    // The year's results are added part by part: 15, 2 and 9 with 3, 0 and 1 give 18, 2 and 10. A
    // part that outgrows its width stops at its highest value: in the last case 9998 + 5, 998 + 4
    // and 0 + 12000 become 9999, 999 and 9999. Without that limit the text would grow past eleven
    // characters and its parts could no longer be told apart.
    const struct {
        TextOrNumber held;
        int won, drawn, lost;
        const char* carried;
    } cases[] = {
        {TextOrNumber{}, 15, 2, 9, "00150020009"},
        {TextOrNumber::Text("00150020009"), 3, 0, 1, "00180020010"},
        {TextOrNumber::Text("  15  2   9"), 3, 0, 1, "00180020010"},  // right-aligned parts read as numbers
        {TextOrNumber::Number(0), 1, 2, 3, "00010020003"},            // shorter than 11: none held
        {TextOrNumber::Text("99989980000"), 5, 4, 12000, "99999999999"},
    };
    for (const auto& c : cases) EXPECT_EQ(CarryTotals(c.held, c.won, c.drawn, c.lost), c.carried) << c.held.AsText();
}

TEST(YearEnd, DateCheckWantsTheYearAfterTheRatingYear) {
    for (const int year : {2025, 2026, 2027}) {
        // A new fixture for each year keeps the dialogs and beeps of one round out of the next.
        // The clock says 1 January 2027, so 2025 is a year too early, and 2027 means the year has
        // already been shifted.
        YearEnd f;
        f.state.Setup.RatingYear = year;
        EXPECT_EQ(NewYearDateCheck(f.state), year == 2026) << year;
        if (year != 2026) {
            EXPECT_EQ(f.dialogs.shown.at(0).title, "Invalid request for New Year conversion");
            EXPECT_EQ(f.dialogs.beeps, 1);
        }
    }
}

TEST(YearEnd, NewYearConversionCarryingTotals) {
    YearEnd f;
    // Read before the conversion, because the backup must match the old file byte for byte.
    const std::string oldPlayers = f.tmp.Get("player.kvl");
    f.dialogs.answers = {Answer::Yes, Answer::Ok};
    ASSERT_TRUE(NewYearConversion(f.state));
    EXPECT_EQ(f.dialogs.shown[0].title, "Carry wins and losses?");
    EXPECT_EQ(f.dialogs.shown[1].text, "Please confirm shift of rating year from 2026 to 2027");
    EXPECT_EQ(f.dialogs.LastText(),
              "New Year conversion successfully completed.\r"
              "Old file of players has been backed up as 'player2026.kvl'\r"
              "Void Sys Id's for all deleted players are ready for new\r"
              "players using the Change option from the Edit/Players menu.");

    const PlayerRecord& a = f.state.Players[1];
    // The last rating becomes the starting rating of the new year, while OldRating is left alone.
    EXPECT_EQ(a.PrimoRating, 1642);
    EXPECT_EQ(a.Rating, 1642);
    EXPECT_EQ(a.OldRating, 1610);
    EXPECT_EQ(a.CarriedTotals, TextOrNumber::Text("00180020010"));
    EXPECT_EQ(a.Won + a.Drawn + a.Lost, 0);
    // A deleted player and one already void must end up alike, ready for reuse: name of one blank,
    // rating 0 and a starting rating of 1600, which slot 1 of the statistics repeats.
    for (const int id : {2, 3}) {
        const PlayerRecord& p = f.state.Players[id];
        EXPECT_EQ(p.Name, " ");
        EXPECT_EQ(p.PlayerStatus, StatusVoid);
        EXPECT_EQ(p.MembershipNo, TextOrNumber::Text(""));
        EXPECT_EQ(p.PrimoRating, 1600);
        EXPECT_EQ(p.Rating, 0);
        EXPECT_EQ(p.CarriedTotals, TextOrNumber::Number(0));
        EXPECT_EQ(f.state.Stats.At(1, id), 1600);
    }
    EXPECT_EQ(f.state.Players[2].Info, "left") << "a deleted player keeps his info";
    // Slot 1 takes the new starting rating; the other twelve slots are emptied for the new year.
    EXPECT_EQ(f.state.Stats.At(1, 1), 1642);
    for (int slot = 2; slot <= 13; ++slot) EXPECT_EQ(f.state.Stats.At(slot, 1), 0);
    EXPECT_EQ(f.state.Players.ActiveCount, 1);

    EXPECT_EQ(f.tmp.Get("player2026.kvl"), oldPlayers);
    // Formatting the table in memory and comparing it with the file shows that both hold the same
    // new state.
    EXPECT_EQ(f.tmp.Get("player.kvl"), FormatPlayerFile(f.state.Players));
    EXPECT_EQ(f.tmp.Get("ratstat.kvl"), FormatStatsFile(f.state.Stats, 3));
    SetupRecord onDisk;
    ASSERT_TRUE(ParseSetupFile(f.tmp.Get("rfast.kvl"), onDisk));
    EXPECT_EQ(onDisk.RatingYear, 2027);

    // A year later the totals carry on.
    f.clock.today = Date{2028, 1, 1};
    f.state.Players[1].Won = 3;
    f.state.Players[1].Lost = 1;
    f.dialogs.answers = {Answer::Yes, Answer::Ok};
    ASSERT_TRUE(NewYearConversion(f.state));
    EXPECT_EQ(f.state.Players[1].CarriedTotals, TextOrNumber::Text("00210020011"));
}

TEST(YearEnd, NewYearConversionWithoutCarryingOrCancelled) {
    YearEnd f;
    f.dialogs.answers = {Answer::No, Answer::Ok};
    ASSERT_TRUE(NewYearConversion(f.state));
    // Answering No drops the totals of earlier years too: 15, 2 and 9 are replaced by the plain
    // number 0, which CarryTotals later reads as none held.
    EXPECT_EQ(f.state.Players[1].CarriedTotals, TextOrNumber::Number(0));
    EXPECT_EQ(f.state.Players[1].Won + f.state.Players[1].Lost, 0);

    YearEnd g;
    const std::string players = g.tmp.Get("player.kvl");
    // Cancelling at the second question must leave no trace, so even the backup copy may be made
    // only after the confirmation.
    g.dialogs.answers = {Answer::Yes, Answer::Cancel};
    EXPECT_FALSE(NewYearConversion(g.state));
    EXPECT_EQ(g.state.Setup.RatingYear, 2026);
    EXPECT_EQ(g.state.Players[1].PrimoRating, 1550);
    EXPECT_EQ(g.tmp.Get("player.kvl"), players);
    EXPECT_FALSE(g.tmp.Has("player2026.kvl"));
}

TEST(YearEnd, NewYearConversionNeedsItsBackupCopy) {
    YearEnd f;
    // A copy from before must survive a failed attempt to write a new one.
    f.tmp.Put("player2026.kvl", "an earlier copy");
    f.dir.failWrites = true;
    f.dialogs.answers = {Answer::Yes, Answer::Ok};
    EXPECT_FALSE(NewYearConversion(f.state));
    EXPECT_EQ(f.dialogs.shown.back().title, "New Year conversion");
    EXPECT_EQ(f.state.Setup.RatingYear, 2026);
    // Bo would be void by now if the players had been changed before the backup was secured.
    EXPECT_EQ(f.state.Players[2].PlayerStatus, StatusDeleted);
    EXPECT_EQ(f.tmp.Get("player2026.kvl"), "an earlier copy");
}

TEST(YearEnd, NewYearConversionThatCannotSaveLeavesTheOldYear) {
    YearEnd f;
    const std::string players = f.tmp.Get("player.kvl");
    const std::string stats = f.tmp.Get("ratstat.kvl");
    // Only the setup file cannot be written: the other two stay old as well.
    f.dir.failWriteOf = SetupFileName;
    // A reference, so the checks after the call see the state as the conversion left it: back at
    // the old year, in step with the files.
    AppState& s = f.state;
    f.dialogs.answers = {Answer::Yes, Answer::Ok};
    EXPECT_FALSE(NewYearConversion(s));
    EXPECT_EQ(f.dialogs.LastText().substr(0, 33), "Error occurred during conversion.");
    EXPECT_EQ(s.Setup.RatingYear, 2026);
    EXPECT_EQ(s.Players[1].PrimoRating, 1550);
    EXPECT_EQ(f.tmp.Get("player.kvl"), players);
    EXPECT_EQ(f.tmp.Get("ratstat.kvl"), stats);
}

// Failed after the change was decided: the next start finishes it, so the
// new year stays in memory and nothing says the files are unchanged.
TEST(YearEnd, NewYearConversionDecidedButUnfinishedKeepsTheNewYear) {
    YearEnd f;
    f.dir.failDecided = true;
    f.dialogs.answers = {Answer::Yes, Answer::Ok};
    // False here does not mean that nothing happened. Callers have to look at the rating year to
    // tell this case from a conversion that was undone.
    EXPECT_FALSE(NewYearConversion(f.state));
    EXPECT_EQ(f.state.Setup.RatingYear, 2027);
    EXPECT_EQ(f.dialogs.LastText().find("None of the three files"), std::string::npos);
    EXPECT_EQ(f.dialogs.LastText().find("restore your backup"), std::string::npos)
        << "the next start puts the new files in place over any backup";
}

TEST(YearEnd, ChangeToDefaultTwiceInOneYear) {
    YearEnd f;
    // Set to a value other than 0 so that the reset is visible in the setup file.
    f.state.Setup.DuelCount = 57;
    // The file names differ in case on purpose; both must be found and get a lower-case ".old"
    // name.
    f.tmp.Put("RS202603.DAT", "march\r\n");
    f.tmp.Put("rs202604.dat", "april\r\n");
    f.tmp.Put("ZEPR2026.DAT", "\"RZEP0001.DAT\"\r\n");
    f.tmp.Put("orank.kvl", "old ranking\r\n");
    const std::string players = f.tmp.Get("player.kvl");
    ASSERT_TRUE(ChangeRatingsToDefault(f.state));
    EXPECT_EQ(f.dialogs.LastText(), "Operation successfully completed");

    // Players, statistics and register are copied, while month files and the ranking are moved
    // away. The register is then replaced by its placeholder, so no tournament counts any more.
    EXPECT_EQ(f.tmp.Get("player2026.old"), players);
    EXPECT_TRUE(f.tmp.Has("ratstat2026.old"));
    EXPECT_EQ(f.tmp.Get("zepr2026.old"), "\"RZEP0001.DAT\"\r\n");
    EXPECT_EQ(f.tmp.Get("ZEPR2026.DAT"), "\"No ZEP Files\"\r\n");
    EXPECT_EQ(f.tmp.Get("rs202603.old"), "march\r\n");
    EXPECT_EQ(f.tmp.Get("rs202604.old"), "april\r\n");
    EXPECT_FALSE(f.tmp.Has("RS202603.DAT"));
    EXPECT_EQ(f.tmp.Get("orank.old"), "old ranking\r\n");
    EXPECT_FALSE(f.tmp.Has("orank.kvl"));

    const PlayerRecord& a = f.state.Players[1];
    // Starting, current and old rating all become 1600, unlike the New Year conversion, which goes
    // on from the last rating.
    EXPECT_EQ(a.PrimoRating + a.Rating + a.OldRating, 3 * 1600);
    EXPECT_EQ(a.CarriedTotals, TextOrNumber::Number(0));
    const PlayerRecord& bo = f.state.Players[2];
    EXPECT_EQ(bo.PlayerStatus, StatusVoid);
    // Empty here, where the New Year conversion leaves one blank as the name.
    EXPECT_EQ(bo.Name, "");
    EXPECT_EQ(bo.Info, "") << "the change to default empties name, info and membership number";
    EXPECT_TRUE(bo.HasNoMembershipNo()) << "read back from the player file";
    EXPECT_EQ(f.state.Stats.At(1, 2), 1600);
    EXPECT_EQ(f.state.Stats.At(13, 1), 0);
    SetupRecord onDisk;
    ASSERT_TRUE(ParseSetupFile(f.tmp.Get("rfast.kvl"), onDisk));
    EXPECT_EQ(onDisk.DuelCount, 0);
    // The rating year stays, which is why a second run in the same year meets the ".old" names of
    // the first.
    EXPECT_EQ(onDisk.RatingYear, 2026);

    // Again: a month whose ".old" name is taken stays in use, the copies are replaced.
    f.tmp.Put("RS202603.DAT", "march again\r\n");
    f.tmp.Put("RS202605.DAT", "may\r\n");
    const std::string playersNow = f.tmp.Get("player.kvl");
    ASSERT_TRUE(ChangeRatingsToDefault(f.state));
    EXPECT_EQ(f.tmp.Get("RS202603.DAT"), "march again\r\n");
    EXPECT_EQ(f.tmp.Get("rs202603.old"), "march\r\n");
    EXPECT_EQ(f.tmp.Get("rs202605.old"), "may\r\n");
    EXPECT_EQ(f.tmp.Get("player2026.old"), playersNow);
    // The copied register is the placeholder that the first run wrote, so the list of tournaments
    // saved then has been replaced.
    EXPECT_EQ(f.tmp.Get("zepr2026.old"), "\"No ZEP Files\"\r\n");
}

TEST(YearEnd, ChangeToDefaultTellsWhatCouldNotBeWritten) {
    YearEnd f;
    f.dir.failWrites = true;
    EXPECT_FALSE(ChangeRatingsToDefault(f.state));
    // A failure is told once, with one beep, and no message of success may follow it.
    EXPECT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_EQ(f.dialogs.shown[0].title, "Change ratings to default");
    EXPECT_NE(f.dialogs.LastText(), "Operation successfully completed");
    EXPECT_EQ(f.dialogs.beeps, 1);
}

TEST(YearEnd, ChangeToDefaultWithoutItsBackupCopyChangesNothing) {
    YearEnd f;
    f.tmp.Put("RS202603.DAT", "march\r\n");
    // A folder where the copy of the player file should go.
    std::filesystem::create_directory(f.tmp.path() / "player2026.old");
    const std::string players = f.tmp.Get("player.kvl");
    EXPECT_FALSE(ChangeRatingsToDefault(f.state));
    EXPECT_EQ(f.dialogs.shown.back().title, "Change ratings to default");
    EXPECT_EQ(f.dialogs.beeps, 1);
    EXPECT_EQ(f.state.Players[1].Rating, 1642);
    EXPECT_EQ(f.state.Players[2].PlayerStatus, StatusDeleted);
    EXPECT_EQ(f.tmp.Get("player.kvl"), players);
    EXPECT_EQ(f.tmp.Get("RS202603.DAT"), "march\r\n");
    EXPECT_FALSE(f.tmp.Has("rs202603.old"));
}
