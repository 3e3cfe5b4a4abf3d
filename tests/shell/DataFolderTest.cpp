/*
 * Tests how the program picks the folder for its data. HoldsProgramFiles recognises a folder by
 * its file names, ProposedDataFolder builds a first suggestion, and ChooseDataFolder weighs facts
 * collected beforehand. Folder names and file lists are passed in as plain values.
 */
#include <gtest/gtest.h>

#include "shell/DataFolder.h"

using namespace dorkat;

// The whole name has to match, not just its beginning: "player2025.kvl" and "rfast.kvl.tmp" do not
// count, and neither does a month file such as RS202601.DAT.
TEST(DataFolder, ProgramFilesAreKnownByNameInAnyCase) {
    EXPECT_TRUE(HoldsProgramFiles({"notes.txt", "RFAST.KVL"}));
    EXPECT_TRUE(HoldsProgramFiles({"Player.kvl"}));
    EXPECT_TRUE(HoldsProgramFiles({"ratstat.kvl"}));
    EXPECT_FALSE(HoldsProgramFiles({}));
    EXPECT_FALSE(HoldsProgramFiles({"player2025.kvl", "rfast.kvl.tmp", "RS202601.DAT", "Documents"}));
}

TEST(DataFolder, ProposedFolderIsNamedAfterTheProgram) {
    EXPECT_EQ(ProposedDataFolder("/home/anna/Documents", "/home/anna"), "/home/anna/Documents/Dorkat Ranking System");
    // Without a documents folder the home folder takes its place, and its closing slash must not
    // be doubled.
    EXPECT_EQ(ProposedDataFolder("", "/home/anna/"), "/home/anna/Dorkat Ranking System");
    EXPECT_EQ(ProposedDataFolder("", ""), "/Dorkat Ranking System");
}

// Row order follows precedence. A remembered folder is opened only if it still exists; if it has
// gone, it becomes the proposal when asking is allowed. The last row shows the fallback for a
// command that may not ask.
TEST(DataFolder, ChoiceFollowsOptionThenOwnFilesThenMemoryThenAsks) {
    DataFolderFacts base;
    base.currentFolder = "/home/anna";
    base.proposed = "/home/anna/Documents/Dorkat Ranking System";
    struct Case {
        const char* what;
        std::optional<std::string> dir;
        bool currentHolds;
        std::optional<std::string> remembered;
        // Kept apart from `remembered`, because a folder that is remembered but gone still matters
        // as a proposal.
        bool rememberedExists;
        bool mayAsk;
        DataFolderFrom from;
        std::string folder;
    };
    const Case cases[] = {
        {"--dir wins over everything", "/srv/club", true, "/data", true, true, DataFolderFrom::DirOption, "/srv/club"},
        {"a folder of the program's files keeps today's behaviour",
         {},
         true,
         "/data",
         true,
         true,
         DataFolderFrom::CurrentFolder,
         "/home/anna"},
        {"later starts open the remembered folder",
         {},
         false,
         "/data",
         true,
         true,
         DataFolderFrom::Remembered,
         "/data"},
        {"commands use the remembered folder too",
         {},
         false,
         "/data",
         true,
         false,
         DataFolderFrom::Remembered,
         "/data"},
        {"first start asks with the program's folder",
         {},
         false,
         {},
         false,
         true,
         DataFolderFrom::Ask,
         "/home/anna/Documents/Dorkat Ranking System"},
        {"a remembered folder that has gone is proposed again",
         {},
         false,
         "/media/stick/club",
         false,
         true,
         DataFolderFrom::Ask,
         "/media/stick/club"},
        {"a command asks nothing and keeps to the current folder",
         {},
         false,
         {},
         false,
         false,
         DataFolderFrom::CurrentFolder,
         "/home/anna"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataFolderFacts f = base;
        f.dirOption = c.dir;
        f.currentHoldsProgramFiles = c.currentHolds;
        f.remembered = c.remembered;
        f.rememberedExists = c.rememberedExists;
        const DataFolderChoice choice = ChooseDataFolder(f, c.mayAsk);
        EXPECT_EQ(choice.from, c.from);
        EXPECT_EQ(choice.folder, c.folder);
    }
}
