/*
 * Runs the calculate command on a temporary data directory and checks its exit code, its two
 * output streams and the files it leaves. The Batch struct writes a complete directory with two
 * players and two results, and its Run method passes the months and a fixed clock to the command.
 * A run that succeeds returns 0, unreadable data returns 1, months out of order return 2 and a
 * locked directory has a code of its own. The failure tests compare the stores before and after,
 * because a failed run must leave them as they were.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "platform/DataDirLock.h"
#include "ratings/BatchCalculate.h"
#include "ratings/CalculateRatings.h"
#include "results/MonthFile.h"
#include "results/TournamentRegister.h"
#include "store/SetupRecord.h"
#include "support/Doubles.h"

using namespace dorkat;
using namespace dorkat::test;

namespace {

const char* const kPlayers =
    "1,\"Anna\",\"\",\"12345\",1600,1600,0,0,0,0,0,\r\n"
    "2,\"Bert\",\"\",999999,1600,1600,0,0,0,0,0,\r\n";

struct Batch {
    TempDir tmp;
    // The date supplies the last month when none is given: in March of the rating year the April
    // result stays out.
    FixedClock clock{Date{2026, 3, 20}};
    std::ostringstream out, err;

    Batch() {
        tmp.Put("rfast.kvl", FormatSetupFile(SetupRecord::Defaults(1600, 2026)));
        tmp.Put("player.kvl", kPlayers);
        std::string stats;
        for (int i = 0; i < 26; ++i) stats += i % 13 == 0 ? "1600\r\n" : "0\r\n";
        tmp.Put("ratstat.kvl", stats);
        FsDataDir dir(tmp.str());
        // The first player named is the winner. Anna is given by membership number and Bert by id,
        // so both ways of naming a player are used.
        AppendResultRecord(dir, 2026, 2, ResultRecord::Keyboard("20260210", "12345", "2", false));
        AppendResultRecord(dir, 2026, 4, ResultRecord::Keyboard("20260410", "2", "1", false));
    }
    int Run(std::optional<int> from = {}, std::optional<int> to = {}) {
        return RunCalculateCommand(CalculateCommand{tmp.str(), from, to}, clock, out, err);
    }
};

}  // namespace

TEST(BatchCalculate, RunsTheCalculationAndPrintsTheReport) {
    Batch b;
    ASSERT_EQ(b.Run(), 0) << b.err.str();
    // A result counts as two calculations, one for each player.
    EXPECT_EQ(b.out.str(),
              "Ratings successfully completed\n2 calculations performed\n"
              "including file handling and database update.\n100.0% of the filed results were used.\n")
        << "up to March: the April result is not read";
    EXPECT_EQ(b.err.str(), "");
    // Equal ratings of 1600 move by 16 points, to 1616 and 1584, and the win and the loss are
    // counted.
    EXPECT_EQ(b.tmp.Get("player.kvl"),
              "1,\"Anna\",\"\",\"12345\",1600,1616,0,0,1,0,0,\r\n2,\"Bert\",\"\",999999,1600,1584,0,0,0,0,1,\r\n");
    // Start, January, February and March: the February result also carries into March, while April
    // is still 0.
    EXPECT_EQ(b.tmp.Get("ratstat.kvl").substr(0, 27), "1600\r\n1600\r\n1616\r\n1616\r\n0\r\n");
}

// Both sides start from the same players, ratings, results and date, and the files must then match
// byte for byte. A change to the starting data in Batch has to be made here too.
TEST(BatchCalculate, GivesTheSameFilesAsTheWindowsRun) {
    Batch b;
    ASSERT_EQ(b.Run(2, 4), 0);
    Fixture f(Date{2026, 3, 20});
    f.tmp.Put("player.kvl", kPlayers);
    f.state.Setup = SetupRecord::Defaults(1600, 2026);
    ASSERT_EQ(ParsePlayerFile(kPlayers, f.state.Players), PlayerFileLoad::Ok);
    for (int id = 1; id <= 2; ++id) f.state.Stats.At(1, id) = 1600;
    AppendResultRecord(f.dir, 2026, 2, ResultRecord::Keyboard("20260210", "12345", "2", false));
    AppendResultRecord(f.dir, 2026, 4, ResultRecord::Keyboard("20260410", "2", "1", false));
    CalculateRatings(f.state, 2, 4);
    EXPECT_EQ(b.tmp.Get("player.kvl"), f.tmp.Get("player.kvl"));
    EXPECT_EQ(b.tmp.Get("ratstat.kvl"), f.tmp.Get("ratstat.kvl"));
}

TEST(BatchCalculate, ToMonthIsTwelveWhenTheRatingYearIsPast) {
    Batch b;
    // The setup still has 2026 as its rating year, so the range runs to December instead of
    // January. The April result is then included, which makes four calculations.
    b.clock.today = Date{2027, 1, 5};
    ASSERT_EQ(b.Run(), 0);
    EXPECT_NE(b.out.str().find("4 calculations performed"), std::string::npos) << b.out.str();
}

TEST(BatchCalculate, UnvalidatedTournamentIsLeftOutWithALine) {
    Batch b;
    // The tournament is dated in March and so lies within the range; it is left out for lack of
    // validation, and the exit code stays 0.
    b.tmp.Put("RZEP1234.DAT", "\"20260314\"\r\n1,2,1,2,\" \"\r\n");
    b.tmp.Put("ZEPR2026.DAT", "\"RZEP1234.DAT\"\r\n");
    ASSERT_EQ(b.Run(), 0);
    EXPECT_EQ(b.err.str(), "calculate: the tournament file RZEP1234.DAT has not been validated and was left out\n");
    EXPECT_NE(b.out.str().find("2 calculations performed"), std::string::npos);
}

TEST(BatchCalculate, MissingOrUnreadableStoresWriteNothing) {
    for (const char* broken : {"rfast.kvl", "player.kvl", "ratstat.kvl"}) {
        for (const bool missing : {true, false}) {
            Batch b;
            if (missing)
                std::filesystem::remove(b.tmp.path() / broken);
            else
                b.tmp.Put(broken, std::string(broken) == "ratstat.kvl" ? "1600\r\n" : "\"x\",abc\r\n");
            // A missing file is compared as empty text, so content written to a store that was
            // absent would show up as well.
            const std::string players = b.tmp.Has("player.kvl") ? b.tmp.Get("player.kvl") : "";
            const std::string stats = b.tmp.Has("ratstat.kvl") ? b.tmp.Get("ratstat.kvl") : "";
            EXPECT_EQ(b.Run(), 1) << broken;
            EXPECT_NE(b.err.str().find(broken), std::string::npos) << b.err.str();
            EXPECT_EQ(b.out.str(), "");
            EXPECT_EQ(b.tmp.Has("player.kvl") ? b.tmp.Get("player.kvl") : "", players);
            EXPECT_EQ(b.tmp.Has("ratstat.kvl") ? b.tmp.Get("ratstat.kvl") : "", stats);
        }
    }
}

TEST(BatchCalculate, RefusesMonthsOutOfOrder) {
    Batch b;
    EXPECT_EQ(b.Run(5, 3), 2);
    EXPECT_NE(b.err.str().find("--from"), std::string::npos);
}

TEST(BatchCalculate, ALockedDirectoryIsRefusedWithTheHolder) {
    Batch b;
    const std::string players = b.tmp.Get("player.kvl");
    // The window of another copy holds the directory.
    LockHolder window = LockHolder::ThisProcess();
    window.user = "anna";
    auto held = DataDirLock::Take(b.tmp.str(), false, window);
    ASSERT_EQ(held.outcome, DataDirLock::Outcome::Taken);
    EXPECT_EQ(b.Run(), DirectoryInUseExit);
    EXPECT_NE(b.err.str().find("in use by anna on "), std::string::npos) << b.err.str();
    EXPECT_EQ(b.tmp.Get("player.kvl"), players);
    // Frees the directory, so that the lock file written next is the one the command meets.
    held.lock.reset();

    // From another computer: only with the explicit option.
    b.tmp.Put(DataDirLock::FileName, "user=carl\nhost=shop-pc\npid=42\nsince=2026-12-16 09:00:00\n");
    // Empties the stream so that the next search cannot find text from the first refusal.
    b.err.str("");
    EXPECT_EQ(b.Run(), DirectoryInUseExit);
    EXPECT_NE(b.err.str().find("--take-over-lock"), std::string::npos);
    EXPECT_EQ(b.tmp.Get("player.kvl"), players);
    // The fourth value allows the command to take over the lock of the other computer.
    CalculateCommand cmd{b.tmp.str(), {}, {}, true};
    EXPECT_EQ(RunCalculateCommand(cmd, b.clock, b.out, b.err), 0);
    EXPECT_NE(b.tmp.Get("player.kvl"), players);
    EXPECT_FALSE(b.tmp.Has(DataDirLock::FileName)) << "released at the end";
}

TEST(BatchCalculate, AMonthFileThatCannotBeReadFailsTheCommand) {
    Batch b;
    const std::string players = b.tmp.Get("player.kvl");
    // A directory under the month file's name exists but cannot be read. A month file that is
    // simply absent, as in the other tests, is no error.
    std::filesystem::create_directory(b.tmp.path() / "RS202601.DAT");
    EXPECT_EQ(b.Run(), 1);
    EXPECT_NE(b.err.str().find("RS202601.DAT"), std::string::npos) << b.err.str();
    EXPECT_EQ(b.out.str(), "") << "no success report";
    EXPECT_EQ(b.tmp.Get("player.kvl"), players);
}

TEST(BatchCalculate, TellsACorruptStatisticsValueFromAShortFile) {
    Batch b;
    std::string stats = b.tmp.Get("ratstat.kvl");
    // Replaces the first 1600 by four letters, so the number of lines stays right and only the
    // value is at fault.
    stats.replace(0, 4, "abcd");
    b.tmp.Put("ratstat.kvl", stats);
    EXPECT_EQ(b.Run(), 1);
    EXPECT_NE(b.err.str().find("holds a value that is not a rating"), std::string::npos) << b.err.str();
    Batch c;
    std::filesystem::remove(c.tmp.path() / "player.kvl");
    std::filesystem::create_directory(c.tmp.path() / "player.kvl");
    EXPECT_EQ(c.Run(), 1);
    EXPECT_NE(c.err.str().find("player.kvl cannot be read ("), std::string::npos) << c.err.str();
}
