/*
 * Checks the printing of lists without a window: BuildBatchPages turns a data directory into pages
 * with an orientation, and WriteTextPages puts such pages into a text file. What is to be printed
 * must be saved first, since only the directory's path, the kind of list, the clock and an error
 * stream are handed over. The pages are compared with those the list functions make from the state
 * in memory. A refusal comes back as an empty or false result, with the reason in the stream.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "lists/BatchPrint.h"
#include "lists/MasterLists.h"
#include "lists/RankingList.h"
#include "platform/DataDirLock.h"
#include "support/Doubles.h"

using namespace dorkat;
using namespace dorkat::test;

namespace {
void SaveAll(Fixture& f) {
    ASSERT_TRUE(SaveSetupFile(f.state));
    ASSERT_TRUE(SavePlayerFile(f.state));
    ASSERT_TRUE(SaveStatsFile(f.state));
}
}  // namespace

TEST(BatchPrint, SamePagesAsThePrintAndNothingWritten) {
    Fixture f;
    for (int i = 1; i <= 60; ++i) f.AddPlayer("Player " + std::to_string(i), 1500 + i);
    f.state.Players[3].OldRating = 1400;
    SaveAll(f);
    // A date line, then player numbers in ranking order; it matches the OldRanking built by hand
    // below.
    f.tmp.Put("orank.kvl", "#2026-12-01#\r\n3\r\n");
    const std::string playerFile = f.tmp.Get("player.kvl");
    std::ostringstream err;

    const auto ranking = BuildBatchPages(f.tmp.str(), PrintKind::Ranking, f.clock, err);
    ASSERT_TRUE(ranking) << err.str();
    const OldRanking old{Date{2026, 12, 1}, {3}};
    EXPECT_EQ(ranking->pages, RankingListPages(f.state, RankingPrintOrder(f.state.Players), &old));
    EXPECT_EQ(ranking->pages.size(), 2u);
    EXPECT_EQ(ranking->orientation, Orientation::Portrait);
    EXPECT_EQ(f.tmp.Get("orank.kvl"), "#2026-12-01#\r\n3\r\n") << "never updated";
    EXPECT_EQ(f.tmp.Get("player.kvl"), playerFile);

    const auto master = BuildBatchPages(f.tmp.str(), PrintKind::MasterName, f.clock, err);
    ASSERT_TRUE(master);
    EXPECT_EQ(master->pages, MasterListPages(f.state, MasterOrder::ByName));

    const auto history = BuildBatchPages(f.tmp.str(), PrintKind::HistoryName, f.clock, err);
    ASSERT_TRUE(history);
    EXPECT_EQ(history->orientation, Orientation::Landscape) << "December";
    EXPECT_EQ(history->pages[0].size(), 7u + 44u);

    // Same files, other month: the history list lies on its side in December and stands upright in
    // July, so its orientation follows the clock.
    f.clock.today = Date{2026, 7, 31};
    EXPECT_EQ(BuildBatchPages(f.tmp.str(), PrintKind::HistoryId, f.clock, err)->orientation, Orientation::Portrait);

    const std::string text = f.tmp.str() + "/list.txt";
    ASSERT_TRUE(WriteTextPages(ranking->pages, text, err));
    EXPECT_EQ(f.tmp.Get("list.txt"), PagesAsText(ranking->pages));
    EXPECT_NE(f.tmp.Get("list.txt").find("\r\n\f\r\n"), std::string::npos) << "a form feed opens page 2";
    EXPECT_FALSE(WriteTextPages(ranking->pages, f.tmp.str() + "/no/such/dir/x.txt", err));
}

TEST(BatchPrint, RefusesWhatCannotBeRead) {
    Fixture f;
    std::ostringstream err;
    // The directory is still empty, and the setup file is the one reported.
    EXPECT_FALSE(BuildBatchPages(f.tmp.str(), PrintKind::Ranking, f.clock, err));
    EXPECT_NE(err.str().find("rfast.kvl"), std::string::npos);
    ASSERT_TRUE(SaveSetupFile(f.state));
    // An empty player file is told apart from a missing one: the message speaks of players, not of
    // a file.
    f.tmp.Put("player.kvl", "");
    // Emptied so that the next search cannot match the earlier message.
    err.str("");
    EXPECT_FALSE(BuildBatchPages(f.tmp.str(), PrintKind::MasterId, f.clock, err));
    EXPECT_NE(err.str().find("No players in database"), std::string::npos);
    f.AddPlayer("Only");
    ASSERT_TRUE(SavePlayerFile(f.state));
    EXPECT_FALSE(BuildBatchPages(f.tmp.str(), PrintKind::HistoryId, f.clock, err)) << "no statistics file";
    // The same files are enough for a master list, which does without statistics.
    EXPECT_TRUE(BuildBatchPages(f.tmp.str(), PrintKind::MasterId, f.clock, err));
    EXPECT_EQ(PrintKindFromName("history-name"), PrintKind::HistoryName);
    EXPECT_FALSE(PrintKindFromName("history"));
}

TEST(BatchPrint, RunsBesideAnOpenWindowAndWritesThroughThePlatform) {
    Fixture f;
    f.AddPlayer("Anna");
    SaveAll(f);
    // Kept in a local to the end of the test, so that the pages are built while the directory is
    // locked.
    auto window = DataDirLock::Take(f.tmp.str());  // the open window's lock
    ASSERT_EQ(window.outcome, DataDirLock::Outcome::Taken);
    const std::string lock = f.tmp.Get(DataDirLock::FileName);
    std::ostringstream err;
    const auto pages = BuildBatchPages(f.tmp.str(), PrintKind::MasterId, f.clock, err);
    ASSERT_TRUE(pages) << err.str();
    EXPECT_EQ(f.tmp.Get(DataDirLock::FileName), lock) << "print takes no lock";

    // A folder of its own, showing that the output may lie outside the data directory.
    TempDir out;
    const std::string path = (out.path() / "list.txt").string();
    ASSERT_TRUE(WriteTextPages(pages->pages, path, err));
    EXPECT_EQ(out.Get("list.txt"), PagesAsText(pages->pages));
    EXPECT_FALSE(WriteTextPages(pages->pages, (out.path() / "none" / "list.txt").string(), err));
    EXPECT_NE(err.str().find("none/list.txt"), std::string::npos) << err.str();
}
