/*
 * Checks a folder-backed data directory on real temporary folders, and the day arithmetic of
 * dates. TempDir plants and reads files directly, so what FsDataDir did is judged from the folder
 * itself and not from its own answers. The cases run from matching names and moving files to
 * writes that must fail without leaving a trace.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/DataDir.h"
#include "support/Doubles.h"

using namespace dorkat;

TEST(FsDataDir, BareNamesMatchWithoutRegardToCase) {
    test::TempDir tmp;
    FsDataDir dir(tmp.str());
    tmp.Put("RS202601.DAT", "x");
    EXPECT_TRUE(dir.Exists("rs202601.dat"));
    EXPECT_EQ(dir.Read("Rs202601.Dat").value_or(""), "x");
    ASSERT_TRUE(dir.Append("rs202601.dat", "y"));
    EXPECT_EQ(tmp.Get("RS202601.DAT"), "xy") << "appends to the file that is there, not a second one";
    ASSERT_TRUE(dir.Write("rs202601.DAT", "new"));
    EXPECT_EQ(tmp.Get("RS202601.DAT"), "new");
    EXPECT_EQ(dir.List().size(), 1u) << "no temporary file left behind";
    EXPECT_FALSE(dir.Read("missing.kvl"));
}

TEST(FsDataDir, AppendCreatesRenameCopyRemove) {
    test::TempDir tmp;
    FsDataDir dir(tmp.str());
    ASSERT_TRUE(dir.Append("player.kvl", "1\r\n"));
    // The text reaches the final name by copy, removal and rename. The rename gives its source in
    // upper case, so a source name has to match regardless of case too.
    ASSERT_TRUE(dir.Copy("player.kvl", "player2026.kvl"));
    ASSERT_TRUE(dir.Remove("player.kvl"));
    ASSERT_TRUE(dir.Rename("PLAYER2026.KVL", "player.kvl"));
    EXPECT_EQ(tmp.Get("player.kvl"), "1\r\n");
    EXPECT_FALSE(dir.Exists("player2026.kvl"));
    EXPECT_FALSE(dir.Remove("player2026.kvl"));
    EXPECT_TRUE(dir.LastModified("player.kvl").has_value());
}

TEST(FsDataDir, AFailedWriteKeepsTheOldFile) {
    test::TempDir tmp;
    tmp.Put("rfast.kvl", "old");
    FsDataDir dir(tmp.str() + "/no-such-folder");
    EXPECT_FALSE(dir.Write("rfast.kvl", "new"));
    EXPECT_EQ(tmp.Get("rfast.kvl"), "old");
}

// A file marked read-only is neither replaced nor appended to, also for a
// user (root) whom the system would let write it.
TEST(FsDataDir, AReadOnlyFileIsKeptAndNamed) {
    test::TempDir tmp;
    tmp.Put("player.kvl", "old");
    tmp.Put("RS202601.DAT", "month");
    // The permissions are taken away after the files are planted, as the planting needs to write
    // them.
    for (const char* name : {"player.kvl", "RS202601.DAT"})
        std::filesystem::permissions(tmp.path() / name, std::filesystem::perms::owner_read);
    FsDataDir dir(tmp.str());
    const IoResult write = dir.Write("player.kvl", "new");
    ASSERT_FALSE(write);
    EXPECT_NE(write.error.find("player.kvl: the file is read-only"), std::string::npos) << write.error;
    // ratstat.kvl comes first and nothing stands in its way, so its absence afterwards shows that
    // the read-only player.kvl stopped the whole set.
    EXPECT_FALSE(dir.WriteTogether({{"ratstat.kvl", "s"}, {"player.kvl", "new"}}));
    EXPECT_FALSE(dir.Append("RS202601.DAT", "more"));
    EXPECT_EQ(tmp.Get("player.kvl"), "old");
    EXPECT_EQ(tmp.Get("RS202601.DAT"), "month");
    EXPECT_FALSE(dir.Exists("ratstat.kvl")) << "nothing of the set is written";
    EXPECT_EQ(dir.List().size(), 2u) << "no temporary file left behind";
}

TEST(Date, SerialsAndValidity) {
    // Serial 0 is 30 December 1899. In 2024 the step from 28 February to 1 March is 2 because the
    // 29th lies between; in 2026 it is 1.
    EXPECT_EQ((Date{1899, 12, 30}.Serial()), 0);
    EXPECT_EQ((Date{2026, 3, 1}.Serial() - Date{2026, 2, 28}.Serial()), 1);
    EXPECT_EQ((Date{2024, 3, 1}.Serial() - Date{2024, 2, 28}.Serial()), 2);
    EXPECT_EQ(Date::FromSerial(Date{2026, 12, 16}.Serial()), (Date{2026, 12, 16}));
    EXPECT_FALSE((Date{2026, 2, 29}.IsValid()));
    EXPECT_TRUE((Date{2024, 2, 29}.IsValid()));
}
