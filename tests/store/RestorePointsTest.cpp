#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "results/MonthFile.h"
#include "store/RestorePoints.h"
#include "support/Doubles.h"
#include "utilities/YearEnd.h"

using namespace dorkat;
using namespace dorkat::test;

namespace {

// Every regular file of the data directory (the restore folder is not one).
std::map<std::string, std::string> Files(const TempDir& tmp) {
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(tmp.path()))
        if (e.is_regular_file()) out[e.path().filename().string()] = tmp.Get(e.path().filename().string());
    return out;
}

struct Club : Fixture {
    Club() : Fixture(Date{2027, 1, 10}) {
        state.Setup = SetupRecord::Defaults(1600, 2026);
        AddPlayer(
            "S\xF8ren \xC6"
            "bel\xF8",
            1700);
        AddPlayer("Bert", 1500);
        state.Players[1].Rating = 1712;
        EXPECT_TRUE(SaveSetupFile(state));
        EXPECT_TRUE(SavePlayerFile(state));
        EXPECT_TRUE(SaveStatsFile(state));
        tmp.Put("RS202601.DAT", "\"20260105\",\"1\",\"2\",\" \"\r\n");
    }
};

}  // namespace

// A New Year conversion made by mistake is undone from its restore point,
// byte for byte, and the files it replaced are kept in a point of their own.
TEST(RestorePoints, NewYearConversionUndone) {
    Club c;
    const auto before = Files(c.tmp);
    ASSERT_TRUE(NewYearConversion(c.state));
    ASSERT_NE(Files(c.tmp), before);
    const auto after = Files(c.tmp);

    RestorePoints points(c.dir, c.clock);
    auto list = points.List();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Action, "New Year conversion 2026 to 2027");
    EXPECT_EQ(list[0].When, "2027-01-10 10:00:00");
    EXPECT_EQ(list[0].Absent, std::vector<std::string>{"player2026.kvl"});

    ASSERT_TRUE(points.Restore(list[0]));
    EXPECT_EQ(Files(c.tmp), before) << "player2026.kvl made by the conversion is gone again";

    list = points.List();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Action.rfind("Before restoring ", 0), 0u) << list[0].Action;
    ASSERT_TRUE(points.Restore(list[0]));
    EXPECT_EQ(Files(c.tmp), after) << "the restore itself can be undone";
}

// Putting back an earlier point puts back its own files only; the files
// later actions changed are named, so that the user decides knowing it.
TEST(RestorePoints, AnEarlierPointNamesWhatLaterActionsChanged) {
    Club c;
    RestorePoints points(c.dir, c.clock);
    ASSERT_TRUE(points.Make("Calculation", {"player.kvl", "ratstat.kvl"}));
    const std::string stats = c.tmp.Get("ratstat.kvl");
    c.tmp.Put("ratstat.kvl", "calculated");
    ASSERT_TRUE(NewYearConversion(c.state));
    const std::string year = c.tmp.Get("rfast.kvl");
    const auto list = points.List();
    ASSERT_EQ(list.size(), 2u);
    const auto later = points.LaterChanges(list[1]);
    EXPECT_NE(std::find(later.begin(), later.end(), "rfast.kvl"), later.end());
    EXPECT_NE(std::find(later.begin(), later.end(), "player2026.kvl"), later.end());
    EXPECT_EQ(std::find(later.begin(), later.end(), "player.kvl"), later.end()) << "the point holds it";
    ASSERT_TRUE(points.Restore(list[1]));
    EXPECT_EQ(c.tmp.Get("ratstat.kvl"), stats);
    EXPECT_EQ(c.tmp.Get("rfast.kvl"), year) << "a file the point does not hold stays as it is";
}

// The oldest point kept can be restored: the point of the files as they are
// now does not push it out before they are written.
TEST(RestorePoints, TheOldestKeptPointOutlivesAFailedRestore) {
    Club c;
    const std::string original = c.tmp.Get("player.kvl");
    RestorePoints points(c.dir, c.clock);
    ASSERT_TRUE(points.SetKeep(1));
    ASSERT_TRUE(points.Make("Test", {"player.kvl"}));
    c.tmp.Put("player.kvl", "changed");
    c.dir.failWrites = true;
    EXPECT_FALSE(points.Restore(points.List().back()));
    ASSERT_EQ(points.List().back().Action, "Test");
    c.dir.failWrites = false;
    ASSERT_TRUE(points.Restore(points.List().back()));
    EXPECT_EQ(c.tmp.Get("player.kvl"), original);
    EXPECT_EQ(points.List().size(), 1u) << "pruned once the files are back";
}

// A write that fails part-way leaves every file as it was.
TEST(RestorePoints, RestoreIsAllOrNothing) {
    Club c;
    RestorePoints points(c.dir, c.clock);
    ASSERT_TRUE(points.Make("Test", {"player.kvl", "ratstat.kvl", "rfast.kvl"}));
    c.tmp.Put("player.kvl", "changed");
    const auto before = Files(c.tmp);
    c.dir.failWrites = true;
    const IoResult r = points.Restore(points.List().back());
    EXPECT_FALSE(r);
    EXPECT_EQ(Files(c.tmp), before);
}

TEST(RestorePoints, PrunedByCountAndKeptInTheirOwnFolder) {
    Club c;
    RestorePoints points(c.dir, c.clock);
    EXPECT_EQ(points.Keep(), DefaultRestoreKeep);
    ASSERT_TRUE(points.SetKeep(3));
    for (int i = 0; i < 5; ++i) {
        c.clock.seconds = 36000 + i;
        ASSERT_TRUE(points.Make("Action " + std::to_string(i), {"player.kvl"}));
    }
    const auto list = points.List();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].Action, "Action 4");
    EXPECT_EQ(list[2].Action, "Action 2");
    EXPECT_EQ(RestorePoints(c.dir, c.clock).Keep(), 3);
    for (const auto& name : c.dir.List()) EXPECT_EQ(name.find("point"), std::string::npos) << name;
    EXPECT_FALSE(points.SetKeep(0));
}

// The action names a file the user chose; a line break in that name does
// not add files to the point, and restoring it touches only what it copied.
TEST(RestorePoints, AnActionWithLineBreaksNamesNoFiles) {
    Club c;
    RestorePoints points(c.dir, c.clock);
    ASSERT_TRUE(points.Make("Import of /tmp/a\r\nfile=rfast.kvl\nwhen=", {"RS202601.DAT"}));
    const auto list = points.List();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Files, std::vector<std::string>{"RS202601.DAT"});
    EXPECT_EQ(list[0].When, "2027-01-10 10:00:00");
    EXPECT_EQ(list[0].Action, "Import of /tmp/a\r file=rfast.kvl when=");
}

// The calculation run and the change to default make their points first;
// when one cannot be made the user decides.
TEST(RestorePoints, BulkActionsAskWhenNoPointCanBeMade) {
    Club c;
    c.tmp.Put(RestoreFolderName, "a file where the folder belongs");
    c.dialogs.answers = {Answer::No};
    EXPECT_FALSE(BeforeBulkChange(c.state, "Test", {"player.kvl"}));
    EXPECT_NE(c.dialogs.LastText().find("A restore point could not be made"), std::string::npos);
    c.dialogs.answers = {Answer::Yes};
    EXPECT_TRUE(BeforeBulkChange(c.state, "Test", {"player.kvl"}));
}

// The change to default moves month files aside and makes ".old" copies;
// its point puts every one back and removes what it made.
TEST(RestorePoints, ChangeToDefaultUndone) {
    Club c;
    const auto before = Files(c.tmp);
    ChangeRatingsToDefault(c.state);
    ASSERT_TRUE(c.tmp.Has("rs202601.old"));
    RestorePoints points(c.dir, c.clock);
    const auto list = points.List();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Action, "Change of ratings to default");
    ASSERT_TRUE(points.Restore(list[0]));
    EXPECT_EQ(Files(c.tmp), before);
}
