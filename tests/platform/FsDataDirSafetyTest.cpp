/*
 * Checks that the data directory stays within its folder and that changes to several files happen
 * as a whole. A change first writes temporary files, then a journal, and only then replaces,
 * renames and removes. The journal is the dividing line: a change cut off before it is undone, and
 * one cut off after it is completed by FinishInterruptedWrites. Until that has happened, the files
 * named in the journal are closed to other writes. Single files chosen by the user are covered as
 * well.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/DataDir.h"
#include "support/Doubles.h"

using namespace dorkat;
namespace fs = std::filesystem;

TEST(FsDataDirSafety, NamesThatAreNoBareFileNamesAreRefused) {
    test::TempDir tmp;
    fs::create_directory(tmp.path() / "data");
    fs::create_directory(tmp.path() / "outside");
    // The file really exists at the place the first name points to, so the refusal comes from the
    // name and not from a missing file.
    tmp.Put("outside/RZEPOUT.DAT", "secret");
    FsDataDir dir((tmp.path() / "data").string());
    // The list covers relative and absolute paths, both kinds of slash, a drive prefix, the two
    // dot names and the empty name. They count as unreadable, not as missing.
    for (const char* name : {"../outside/RZEPOUT.DAT", "/etc/passwd", "a/b", "a\\b", "C:RZEP.DAT", "..", ".", ""}) {
        const ReadResult r = dir.Read(name);
        EXPECT_TRUE(r.Unreadable()) << name;
        EXPECT_FALSE(dir.Exists(name)) << name;
        EXPECT_FALSE(dir.Write(name, "x")) << name;
        EXPECT_FALSE(dir.Append(name, "x")) << name;
        EXPECT_FALSE(IsBareFileName(name)) << name;
    }
    EXPECT_EQ(tmp.Get("outside/RZEPOUT.DAT"), "secret");
    EXPECT_TRUE(IsBareFileName("RZEP1234.DAT"));
    // Two dots inside a longer name do not lead to the parent folder, so they are allowed.
    EXPECT_TRUE(IsBareFileName("a..b"));
}

TEST(FsDataDirSafety, ALinkPlantedAtATemporaryNameOrTheTargetIsNeverFollowed) {
    test::TempDir tmp;
    fs::create_directory(tmp.path() / "data");
    tmp.Put("victim", "keep");
    const fs::path data = tmp.path() / "data";
    FsDataDir dir(data.string());
    // Every name a temporary file of this process could take next.
    for (int n = 0; n < 50; ++n)
        fs::create_symlink(tmp.path() / "victim",
                           data / ("player.kvl." + std::to_string(::getpid()) + "-" + std::to_string(n) + ".tmp~"));
    fs::create_symlink(tmp.path() / "victim", data / "player.kvl.tmp~");
    ASSERT_TRUE(dir.Write("player.kvl", "new")) << "the write takes a name no link holds";
    EXPECT_EQ(tmp.Get("victim"), "keep");
    // symlink_status looks at the entry itself. A check that followed links would also pass if
    // player.kvl were a link to a regular file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data / "player.kvl")));

    fs::remove(data / "player.kvl");
    fs::create_symlink(tmp.path() / "victim", data / "player.kvl");
    EXPECT_TRUE(dir.Read("player.kvl").Unreadable()) << "a link is not read";
    EXPECT_FALSE(dir.Append("player.kvl", "x"));
    ASSERT_TRUE(dir.Write("player.kvl", "new"));
    EXPECT_EQ(tmp.Get("victim"), "keep") << "the link is replaced, not its target";
    EXPECT_EQ(tmp.Get("data/player.kvl"), "new");
}

TEST(FsDataDirSafety, OnlyRegularFilesOfSaneSizeAreRead) {
    test::TempDir tmp;
    FsDataDir dir(tmp.str());
    // Opening a pipe without a writer normally blocks, and /dev/zero never ends. Reading either as
    // an ordinary file would hang or go on without limit.
    ASSERT_EQ(::mkfifo((tmp.path() / "RS202601.DAT").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", tmp.path() / "RS202602.DAT");
    fs::create_directory(tmp.path() / "RS202603.DAT");
    { std::ofstream big(tmp.path() / "RS202604.DAT"); }
    // One byte over the limit, so this file is refused for its size alone.
    fs::resize_file(tmp.path() / "RS202604.DAT", MaxFileBytes + 1);  // sparse
    for (const char* name : {"RS202601.DAT", "RS202602.DAT", "RS202603.DAT", "RS202604.DAT"}) {
        const ReadResult r = dir.Read(name);
        EXPECT_TRUE(r.Unreadable()) << name;
        EXPECT_NE(r.error.find(name), std::string::npos) << r.error;
    }
    EXPECT_NE(dir.Read("RS202603.DAT").error.find("folder"), std::string::npos);
    const ReadResult missing = dir.Read("RS202605.DAT");
    EXPECT_TRUE(missing.Missing());
}

TEST(FsDataDirSafety, FilesWrittenTogetherChangeTogetherOrNotAtAll) {
    test::TempDir tmp;
    FsDataDir dir(tmp.str());
    tmp.Put("player.kvl", "old players");
    tmp.Put("ratstat.kvl", "old stats");
    ASSERT_TRUE(dir.WriteTogether({{"player.kvl", "new players"}, {"ratstat.kvl", "new stats"}}));
    EXPECT_EQ(tmp.Get("player.kvl"), "new players");
    EXPECT_EQ(tmp.Get("ratstat.kvl"), "new stats");
    EXPECT_EQ(dir.List().size(), 2u) << "no journal or temporary file left";

    // The second cannot be replaced: the first stays old as well.
    fs::remove(tmp.path() / "ratstat.kvl");
    // A file cannot be renamed onto a folder, which makes the second replacement fail while the
    // first one would succeed.
    fs::create_directory(tmp.path() / "ratstat.kvl");
    EXPECT_FALSE(dir.WriteTogether({{"player.kvl", "newer"}, {"ratstat.kvl", "newer"}}));
    EXPECT_EQ(tmp.Get("player.kvl"), "new players");
    // The folder is not counted, so the one entry is player.kvl and no temporary file of the
    // failed change is left.
    EXPECT_EQ(dir.List().size(), 1u);
}

TEST(FsDataDirSafety, AChangeCutOffAtStartIsFinishedOrUndone) {
    test::TempDir tmp;
    FsDataDir dir(tmp.str());
    // Cut off after the journal: one file already replaced, the other not.
    tmp.Put("player.kvl", "new players");
    tmp.Put("ratstat.kvl", "old stats");
    tmp.Put("ratstat.kvl.77-1.tmp~", "new stats");
    // A journal line holds the temporary name, a tab and the target name. The first temporary file
    // does not exist, which means its replacement was already made; only the second is still to
    // do.
    tmp.Put(FsDataDir::JournalName, "player.kvl.77-0.tmp~\tplayer.kvl\nratstat.kvl.77-1.tmp~\tratstat.kvl\n");
    ASSERT_TRUE(dir.FinishInterruptedWrites());
    EXPECT_EQ(tmp.Get("player.kvl"), "new players");
    EXPECT_EQ(tmp.Get("ratstat.kvl"), "new stats");
    EXPECT_EQ(dir.List().size(), 2u);

    // Cut off before the journal: the new files are thrown away.
    tmp.Put("player.kvl.78-0.tmp~", "newer players");
    // Without a journal the change was never decided, so its temporary file must not reach
    // player.kvl.
    ASSERT_TRUE(dir.FinishInterruptedWrites());
    EXPECT_EQ(tmp.Get("player.kvl"), "new players");
    EXPECT_EQ(dir.List().size(), 2u);

    // A journal naming paths outside is not followed.
    tmp.Put(FsDataDir::JournalName, "../x.tmp~\tplayer.kvl\nratstat.kvl.1-1.tmp~\t../y\n");
    // The step succeeds even so: unusable journal lines are passed over and do not block the
    // start.
    ASSERT_TRUE(dir.FinishInterruptedWrites());
    EXPECT_EQ(tmp.Get("player.kvl"), "new players");
}

TEST(FsDataDirSafety, RenamesAndRemovalsBelongToTheChange) {
    test::TempDir tmp;
    FsDataDir dir(tmp.str());
    tmp.Put("player.kvl", "old players");
    tmp.Put("RS202601.DAT", "january");
    tmp.Put("RS202602.DAT", "february");
    tmp.Put("LT261216seed", "seeding");
    // The second list holds pairs of old and new name, and an empty new name means removal. Names
    // are matched in any case, so rs202601.dat finds RS202601.DAT.
    ASSERT_TRUE(
        dir.ChangeTogether({{"player.kvl", "new players"}},
                           {{"rs202601.dat", "rs202601.old"}, {"RS202605.DAT", "rs202605.old"}, {"LT261216seed", ""}}));
    EXPECT_EQ(tmp.Get("player.kvl"), "new players");
    EXPECT_EQ(tmp.Get("rs202601.old"), "january");
    EXPECT_FALSE(tmp.Has("RS202601.DAT"));
    EXPECT_FALSE(tmp.Has("LT261216seed"));
    EXPECT_FALSE(tmp.Has("rs202605.old")) << "a file that is not there is passed over";
    EXPECT_EQ(dir.List().size(), 3u) << "no journal or temporary file left";

    // Cut off after the journal, with the first rename made: the start-up
    // step makes the rest, and making a step again changes nothing.
    tmp.Put("player.kvl.9-0.tmp~", "newer players");
    tmp.Put("RS202603.DAT", "march");
    tmp.Put("RS202604.DAT", "april");
    tmp.Put("rs202603.old", "march");
    // With the source gone and the destination present, the first move counts as made. It must not
    // be taken for a failure, or the start-up step could never be repeated.
    std::filesystem::remove(tmp.path() / "RS202603.DAT");
    // Besides replacements the journal lists moves and removals, one to a line. The last line
    // leads out of the folder; it is skipped while the others are carried out.
    tmp.Put(FsDataDir::JournalName,
            "player.kvl.9-0.tmp~\tplayer.kvl\nmove\tRS202603.DAT\trs202603.old\nmove\tRS202604.DAT\trs202604.old\n"
            "remove\tRS202602.DAT\nmove\t../x\ty\n");
    ASSERT_TRUE(dir.FinishInterruptedWrites());
    EXPECT_EQ(tmp.Get("player.kvl"), "newer players");
    EXPECT_EQ(tmp.Get("rs202603.old"), "march");
    EXPECT_EQ(tmp.Get("rs202604.old"), "april");
    EXPECT_FALSE(tmp.Has("RS202604.DAT"));
    EXPECT_FALSE(tmp.Has("RS202602.DAT"));
    EXPECT_FALSE(tmp.Has(FsDataDir::JournalName));

    // A failed write makes none of the moves.
    fs::create_directory(tmp.path() / "ratstat.kvl");
    tmp.Put("RS202606.DAT", "june");
    // The folder in place of ratstat.kvl stops the replacement, and moves come only after the
    // files are in place.
    EXPECT_FALSE(dir.ChangeTogether({{"ratstat.kvl", "stats"}}, {{"RS202606.DAT", "rs202606.old"}}));
    EXPECT_TRUE(tmp.Has("RS202606.DAT"));
    EXPECT_FALSE(tmp.Has("rs202606.old"));
}

TEST(ChosenFiles, WriteAtomicallyAndReadWithTheReason) {
    test::TempDir tmp;
    const std::string path = (tmp.path() / "list.txt").string();
    ASSERT_TRUE(WriteChosenFile(path, "one"));
    ASSERT_TRUE(WriteChosenFile(path, "two"));
    EXPECT_EQ(ReadChosenFile(path).value_or(""), "two");
    EXPECT_EQ(fs::directory_iterator(tmp.path())->path().filename(), "list.txt") << "nothing else left";
    const ReadResult missing = ReadChosenFile((tmp.path() / "none.txt").string());
    EXPECT_TRUE(missing.Missing());
    EXPECT_NE(missing.error.find("none.txt"), std::string::npos);
    EXPECT_TRUE(ReadChosenFile(tmp.str()).Unreadable()) << "a folder";
    // The absent folder is not created, and the system's own reason is passed on in the error.
    const IoResult w = WriteChosenFile((tmp.path() / "no-such-folder" / "x.txt").string(), "x");
    EXPECT_FALSE(w);
    EXPECT_NE(w.error.find("No such file"), std::string::npos) << w.error;
}

// A change that fails after its journal is written is finished at the next
// start, renames and all: a file of it written in between would be put back
// to what the journal holds, and a second change would replace the journal.
TEST(FsDataDirSafety, AfterAChangeLeftToTheNextStartNothingIsWrittenOverIt) {
    test::TempDir tmp;
    FsDataDir dir(tmp.str());
    tmp.Put("player.kvl", "old players");
    tmp.Put("RS202601.DAT", "january");
    tmp.Put("RS202602.DAT", "february");
    tmp.Put("ratstat.kvl", "stats");
    fs::create_directory(tmp.path() / "rs202601.old");
    tmp.Put("rs202601.old/x", "keeps the folder from being replaced");
    // The first move fails; the second, not made yet, is the next start's.
    const IoResult failed = dir.ChangeTogether({{"player.kvl", "new players"}},
                                               {{"RS202601.DAT", "rs202601.old"}, {"RS202602.DAT", "rs202602.old"}});
    ASSERT_FALSE(failed);
    // decided separates this failure from one that changed nothing: the journal is written, so the
    // caller must treat the change as going to happen.
    ASSERT_TRUE(failed.decided);
    EXPECT_EQ(tmp.Get("player.kvl"), "new players");

    // The name differs from the journal's only in case and has to be recognised all the same. held
    // says that a waiting change is the reason, and decided is false because this write will not
    // be made up for later.
    const IoResult later = dir.Write("PLAYER.KVL", "newer players");
    EXPECT_FALSE(later);
    EXPECT_FALSE(later.decided);
    EXPECT_TRUE(later.held);
    EXPECT_NE(later.error.find("player.kvl"), std::string::npos) << later.error;
    EXPECT_FALSE(dir.Append("rs202601.dat", "x"));
    EXPECT_FALSE(dir.Remove("RS202601.DAT"));
    // A rename is refused if either of its names is held: here it is the source, in the next line
    // the destination.
    EXPECT_FALSE(dir.Rename("RS202601.DAT", "RS202601.BAK"));
    EXPECT_FALSE(dir.Rename("ratstat.kvl", "player.kvl"));
    EXPECT_FALSE(dir.Write("RS202602.OLD", "x")) << "a move's destination, not there yet, in any case";
    EXPECT_FALSE(dir.Copy("RS202601.DAT", "player.kvl"));
    // Any change of several files would replace the journal, an empty one too.
    EXPECT_FALSE(dir.WriteTogether({{"ratstat.kvl", "stats"}}));
    EXPECT_TRUE(dir.ChangeTogether({}, {}).held);
    EXPECT_EQ(tmp.Get("player.kvl"), "new players");
    EXPECT_EQ(tmp.Get("RS202601.DAT"), "january");
    EXPECT_EQ(tmp.Get("ratstat.kvl"), "stats");
    EXPECT_FALSE(tmp.Has("rs202602.old"));
    EXPECT_TRUE(tmp.Has(FsDataDir::JournalName)) << "the first change's journal is not replaced";
    // Files the change does not name are written as ever (the statistics at exit).
    EXPECT_TRUE(dir.Write("ratstat.kvl", "new stats"));
    EXPECT_TRUE(dir.Append("RS202603.DAT", "x"));

    // Once the start-up step has finished it, writing goes on.
    fs::remove_all(tmp.path() / "rs202601.old");
    // Finishing the journal also lifts the hold in this same object, so the write at the end
    // succeeds without a new FsDataDir.
    ASSERT_TRUE(dir.FinishInterruptedWrites());
    EXPECT_EQ(tmp.Get("rs202601.old"), "january");
    EXPECT_EQ(tmp.Get("rs202602.old"), "february");
    EXPECT_TRUE(dir.Write("player.kvl", "newer players"));
}
