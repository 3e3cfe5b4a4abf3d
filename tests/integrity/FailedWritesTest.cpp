// Every kind of write on a full disk or a read-only file: the user is told
// which file could not be written, every file that was there keeps its
// bytes, and nothing is reported as saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>

#include "controlcentre/ControlCentre.h"
#include "controlcentre/ImportFile.h"
#include "lists/PrintList.h"
#include "players/PlayerMaintenance.h"
#include "preregistration/Workfile.h"
#include "ratings/CalculateRatings.h"
#include "results/MonthFile.h"
#include "shell/SetupWindowRules.h"
#include "smalltournament/LocalWindow.h"
#include "store/Text.h"
#include "support/Doubles.h"
#include "utilities/Transactions.h"
#include "utilities/YearEnd.h"

using namespace dorkat;
using namespace dorkat::test;

namespace {

// Three players and a year of data on disk, written as the program writes them.
struct ClubOnDisk : Fixture {
    // The state is filled first and then saved, so that memory and disk agree when a case starts.
    // The rating year stays 2026 whatever day is passed in, which lets the New Year case begin in
    // January 2027 with the old year still open.
    explicit ClubOnDisk(Date today = Date{2026, 12, 16}) : Fixture(today) {
        state.Setup.RatingYear = 2026;
        AddPlayer("Anna", 1600, "12345");
        AddPlayer("Bert", 1650);
        AddPlayer("Cleo", 1700, "23456");
        for (int id = 1; id <= 3; ++id)
            for (int slot = 1; slot <= 13; ++slot) state.Stats.At(slot, id) = state.Players[id].Rating;
        // GoogleTest's ASSERT macros cannot be used in a constructor, so a failed save is only
        // recorded here and construction goes on.
        EXPECT_TRUE(SaveSetupFile(state));
        EXPECT_TRUE(SavePlayerFile(state));
        EXPECT_TRUE(SaveStatsFile(state));
        // The case that deletes a transaction takes its line from this file, where player 1
        // appears in both records.
        tmp.Put("RS202603.DAT", "\"20260305\",\"1\",\"2\",\" \"\r\n\"20260306\",\"3\",\"1\",\" \"\r\n");
        tmp.Put("ZEPR2026.DAT", "\"RZEP0001.DAT\"\r\n");
        tmp.Put("RZEP0001.DAT", "\"kontrol\"\r\n\"20260420\"\r\n\"12345\",\"23456\",1,2,\" \"\r\n");
        tmp.Put("orank.kvl", "#2026-11-30#\r\n3\r\n2\r\n1\r\n");
        // An RZEP file of two known players, dated in the rating year, with
        // the ZEP files it belongs to; validating it rewrites it.
        tmp.Put("1234fast.dat", "\"Open\",\"Club\",1,4,5,6,7,8,9,64,11,12,0,14,15,\"x\",17,18,19,20,\"y\",22,23,0\r\n");
        tmp.Put("1234delt.dat", "1,\"Anna\",0,0,0,12345\r\n2,\"Cleo\",0,0,0,23456\r\n");
        tmp.Put("rzep1234.dat", "\"20261120\"\r\n12345,23456,1,2,\" \"\r\n");
        tmp.Put("LT261216sepo", "1\r\n");  // left by an earlier small tournament of the day
        // One result falls in December and one in November, so the import has more than one month
        // file to write.
        tmp.Put("import.txt", "20261202,1,2,2\r\n20261105,12345,3,0\r\n");  // results to import
        using namespace std::chrono;
        // Sets the file's modification time to a fixed day, so that it does not depend on when the
        // test is run.
        std::filesystem::last_write_time(
            tmp.path() / "rzep1234.dat",
            std::chrono::file_clock::from_sys(time_point_cast<system_clock::duration>(sys_days{year{2026} / 6 / 15})));
    }
    // Maps each file name to its bytes. Comparing two such maps shows a changed, a missing and an
    // added file alike; folders are passed over.
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> out;
        // Data files only: a restore point taken before a change is not one.
        for (const auto& e : std::filesystem::directory_iterator(tmp.path()))
            if (e.is_regular_file()) out[e.path().filename().string()] = tmp.Get(e.path().filename().string());
        return out;
    }
};

// Folds both sides, so a message may write a file name in other case than the table does.
bool Mentions(const std::string& text, const std::string& name) {
    return FoldCase(text).find(FoldCase(name)) != std::string::npos;
}

// One kind of write and what its failure must look like. The action runs once with a working disk
// and again for each way of failing that applies, each time on a new ClubOnDisk, so it must set up
// everything it needs and keep nothing between runs.
struct WriteCase {
    const char* kind;
    Date today;
    // Matched as a part of the message: ".kvl" or "RS2026" accepts whichever file of a group is
    // named first.
    const char* file;  // the file the message must name
    std::function<void(ClubOnDisk&)> act;
    // When null, the failing run refuses every write that its mode covers.
    const char* onlyFails = nullptr;  // only the writes of this file fail
    // Selects the case for the read-only file run, which leaves out the others.
    bool appends = false;             // the write appends to an existing file
};

// Looks the tournament up by its text in the list, not by a fixed row, so other entries may come
// before it. The ASSERT leaves only this helper; the caller carries on and then fails because
// nothing was written or no message named the file.
void AddRzep(ClubOnDisk& f) {
    ControlCentre cc(f.state);
    cc.Form_Load();
    cc.Option_Click(CcOption::AddTournament);
    const auto& l = cc.Form().List3.lines;
    const auto at = std::find(l.begin(), l.end(), "RZEP-1234.DAT");
    ASSERT_NE(at, l.end());
    cc.List3_DblClick(static_cast<int>(at - l.begin()));
}

}  // namespace

// Runs the table twice: first with a working disk, where each case must change some file, then
// with writes refused, where no file may change, vanish or appear and a message must give both the
// file and the reason. A new kind of write needs only a new row.
TEST(FailedWrites, NameTheFileKeepTheOldOneAndReportNothingAsSaved) {
    const Date dec{2026, 12, 16};
    const WriteCase cases[] = {
        {"setup file", dec, "rfast.kvl",
         [](ClubOnDisk& f) {
             // Starts from the current setup and changes one field, so the saved bytes differ from
             // the old ones while the other fields keep their values.
             SetupForm form = FillSetupForm(f.state.Setup);
             form.Text[1] = "Another list";
             SaveSetup(f.state, form);
         }},
        {"player file, a new player appended", dec, "player.kvl",
         [](ClubOnDisk& f) {
             PlayerMaintenance w(f.state);
             w.Form_Load();
             w.Form_Activate();
             w.TakeFocus();
             // The fixture has players 1 to 3, so number 4 is a new one and the record goes at the
             // end of the file.
             w.SetField(PlayerField::text1, "4");
             w.SetField(PlayerField::text2, "Dora Ek");
             w.SetField(PlayerField::text3, "");
             w.SetField(PlayerField::text4, "54321");
             w.SetField(PlayerField::Text5, "1600");
             w.Command1_Click();
         },
         nullptr, true},
        {"player file on leaving the player window", dec, "player.kvl",
         [](ClubOnDisk& f) {
             PlayerMaintenance w(f.state);
             w.Form_Load();
             w.Form_Activate();
             w.TakeFocus();
             w.Option3_Click();
             w.text1_Change("1");
             w.List1_RightClick();
             w.Command1_Click();
             w.Form_Unload();
         }},
        {"calculation: player and statistics files", dec, ".kvl",
         [](ClubOnDisk& f) { CalculateRatings(f.state, 1, 12); }},
        {"month file, a result entered", dec, "RS202612.DAT",
         [](ClubOnDisk& f) {
             ControlCentre cc(f.state);
             cc.Option_Click(CcOption::AddResultsKeyboard);
             // The boxes are numbered from 1 and the array from 0, hence typed[box - 1]: box 1
             // gets the year, and box 6 is left empty.
             const char* typed[] = {"2026", "12", "16", "1", "2", ""};
             for (int box = 1; box <= 6; ++box) cc.Text_Change(box, typed[box - 1]);
             cc.Command1_Click();
         }},
        {"month file, a transaction deleted", dec, "RS202603.DAT",
         [](ClubOnDisk& f) {
             f.dialogs.answers = {Answer::Ok};
             AdjustmentPlayer anna;
             // These ASSERTs return from the lambda only. If one fails, no transaction is deleted
             // and the checks after the action fail as well.
             ASSERT_EQ(FindAdjustmentPlayer(f.state.Players, "1", anna), PlayerLookup::Found);
             const auto lines = TransactionList(f.dir, f.state.Players, 2026, anna);
             ASSERT_FALSE(lines.empty());
             DeleteTransaction(f.state, lines.front());
         }},
        {"old ranking and ratings of an updating print", dec, ".kvl", [](ClubOnDisk& f) { PrintList(f.state, 1); }},
        {"New Year conversion", Date{2027, 1, 5}, ".kvl",
         [](ClubOnDisk& f) {
             f.dialogs.answers = {Answer::Yes, Answer::Ok};
             NewYearConversion(f.state);
         }},
        {"change of ratings to default", dec, ".kvl", [](ClubOnDisk& f) { ChangeRatingsToDefault(f.state); }},
        {"tournament file rewritten and registered (RZEP second pass)", dec, "rzep1234.dat",
         [](ClubOnDisk& f) { AddRzep(f); }},
        // The rewritten file waits until the register can take it too.
        {"register of an added tournament", dec, "ZEPR2026.DAT", [](ClubOnDisk& f) { AddRzep(f); }, "ZEPR2026.DAT"},
        {"register of a removed tournament", dec, "ZEPR2026.DAT",
         [](ClubOnDisk& f) {
             ControlCentre cc(f.state);
             cc.Form_Load();
             cc.Option_Click(CcOption::RemoveTournament);
             cc.List1_DblClick();
         }},
        {"month files of an import", dec, "RS2026",
         [](ClubOnDisk& f) {
             f.dialogs.answers = {Answer::Ok, Answer::Yes, Answer::No};
             f.dialogs.fileNames = {(f.tmp.path() / "import.txt").string()};
             ControlCentre cc(f.state);
             cc.Form_Load();
             cc.Option_Click(CcOption::AddResultsFromFile);
         }},
        {"files of a new small tournament", dec, "LT261216fast",
         [](ClubOnDisk& f) {
             // Five new players and the fixture's three make eight, one for each row clicked
             // below.
             for (const char* name : {"Dora", "Emil", "Fred", "Gina", "Hugo"}) f.AddPlayer(name);
             LocalWindow w(f.state, nullptr);
             w.Form_Load();
             for (int i = 0; i < 8; ++i) w.List9_Click(i);
             w.ltmnu_groups_Click();
             f.dialogs.answers = {Answer::Ok, Answer::No};
             w.ltmnu_match_Click();
         }},
    };
    // With room on the disk each case writes, so that the failing run below
    // shows a write that was refused, not one that never came.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // A new fixture for each case, so that no case sees files written by the one before.
        ClubOnDisk f(c.today);
        const auto before = f.Files();
        c.act(f);
        // The messages shown are joined for the failure text, as they usually tell why the action
        // stopped early.
        std::string all;
        for (const auto& m : f.dialogs.shown) all += "[" + m.text + "] ";
        EXPECT_NE(f.Files(), before) << "nothing was written: " << all;
    }
    // A full disk; a read-only folder, where nothing can be created, renamed
    // or removed; a read-only file, which cannot be appended to (a whole-file
    // write replaces it, as the folder allows).
    enum class Mode { FullDisk, ReadOnlyFolder, ReadOnlyFile };
    for (const Mode mode : {Mode::FullDisk, Mode::ReadOnlyFolder, Mode::ReadOnlyFile}) {
        const std::string reason = mode == Mode::FullDisk ? "No space left on device" : "Permission denied";
        for (const auto& c : cases) {
            if (mode == Mode::ReadOnlyFile && !c.appends) continue;
            // A read-only folder refuses every change, so singling out one file makes sense only
            // on the full disk.
            if (mode != Mode::FullDisk && c.onlyFails) continue;
            SCOPED_TRACE(std::string(c.kind) + (mode == Mode::FullDisk         ? ", full disk"
                                                : mode == Mode::ReadOnlyFolder ? ", read-only folder"
                                                                               : ", read-only file"));
            ClubOnDisk f(c.today);
            // The fixture must write its files before the failures are switched on below, or there
            // would be no old files to keep.
            const auto before = f.Files();
            // Only messages shown by the action itself are to be judged.
            f.dialogs.shown.clear();
            f.dir.failReason = reason;
            if (c.onlyFails) {
                // The other files can still be written, which is the point of the case: the
                // register alone fails, and yet the rewritten tournament file must keep its old
                // bytes.
                f.dir.failWriteOf = c.onlyFails;
            } else if (mode == Mode::ReadOnlyFolder) {
                f.dir.readOnlyFolder = true;
            } else {
                // On a full disk both flags are set. For a read-only file failWrites stays false
                // and only failAppends is set, so whole-file writes still go through.
                f.dir.failWrites = mode == Mode::FullDisk;
                f.dir.failAppends = true;
            }
            c.act(f);

            const auto after = f.Files();
            for (const auto& [name, bytes] : before) {
                // Must stop the test on a missing file, as after.at(name) would throw.
                ASSERT_TRUE(after.count(name)) << name << " is gone";
                EXPECT_EQ(after.at(name), bytes) << name << " changed";
            }
            // Catches a new file left behind by a refused write, even an empty one.
            for (const auto& [name, bytes] : after)
                if (!before.count(name)) ADD_FAILURE() << name << " was made";
            bool named = false;
            for (const auto& m : f.dialogs.shown) {
                // File and reason must stand in the same message; one naming the file and another
                // giving the reason do not count. Other messages may be shown as well.
                named = named || (Mentions(m.text, c.file) && Mentions(m.text, reason));
                // Wordings that would tell the user the action had worked; none may appear in any
                // message after a refused write.
                EXPECT_FALSE(Mentions(m.text, "success")) << m.text;
                EXPECT_FALSE(Mentions(m.text, "Transaction deleted")) << m.text;
                EXPECT_FALSE(Mentions(m.text, "validated and added")) << m.text;
                EXPECT_FALSE(Mentions(m.text, " is removed from")) << m.text;
                EXPECT_FALSE(Mentions(m.text, "OK, ")) << m.text;
            }
            std::string all;
            for (const auto& m : f.dialogs.shown) all += "[" + m.text + "] ";
            EXPECT_TRUE(named) << "no message names the file and the reason: " << all;
        }
    }
}

// The last words of the message say whether anything counts and whether the
// disk is to blame.
TEST(FailedWrites, TheMessageSaysWhatWasSaved) {
    // The three results differ only in their last words. Fail says that nothing was saved and
    // points to the disk, Decided leaves out the claim that nothing was saved, and HeldBack leaves
    // out the disk. In each text \r ends a line and \r\r sets the closing words apart.
    const std::pair<IoResult, const char*> cases[] = {
        {IoResult::Fail("Cannot write x"), "Cannot write x\r\rNothing was saved; please check the disk."},
        {IoResult::Decided("Cannot replace x"), "Cannot replace x\r\rPlease check the disk."},
        {IoResult::HeldBack("Cannot write x: restart"), "Cannot write x: restart\r\rNothing was saved."},
    };
    for (const auto& [result, text] : cases) {
        // A new fixture each time, so that exactly one message is expected.
        Fixture f;
        EXPECT_FALSE(ReportWrite(f.state, result));
        ASSERT_EQ(f.dialogs.shown.size(), 1u);
        EXPECT_EQ(f.dialogs.shown[0].text, std::string("The file could not be written:\r") + text);
    }
}

// The same on a real full disk: DORKAT_FULL_DISK_DIR names an empty folder on
// a small file system of its own (scripts/full-disk.sh mounts a tmpfs for
// it); without it the test is skipped.
TEST(FullDisk, RealFullFileSystemKeepsEveryFile) {
    const char* where = std::getenv("DORKAT_FULL_DISK_DIR");
    // A variable that is set but empty counts as not set.
    if (!where || !*where) GTEST_SKIP() << "DORKAT_FULL_DISK_DIR not set";
    const std::filesystem::path dirPath(where);
    // Deletes everything in the named folder, subfolders included, so the variable must point to a
    // folder kept for this test alone. It also clears fillers left by a run that stopped early.
    for (const auto& e : std::filesystem::directory_iterator(dirPath)) std::filesystem::remove_all(e.path());

    // The state is put together by hand because the data must lie on the small file system, while
    // dialogs, clock, random numbers and printer stay test doubles.
    FsDataDir dir(dirPath.string());
    ScriptedDialogs dialogs;
    FixedClock clock(Date{2026, 12, 16});
    ScriptedRandom random;
    RecordingPrinter printer;
    AppState state(dir, dialogs, clock, random, printer);
    state.Setup = SetupRecord::Defaults(1600, 2026);
    for (int id = 1; id <= 3; ++id) {
        PlayerRecord& p = state.Players[id];
        p.SysId = id;
        p.Name = "Player " + std::to_string(id);
        p.MembershipNo = TextOrNumber::Number(12340 + id);
        p.Rating = p.PrimoRating = 1600;
    }
    // The records were filled in directly, so the count is set by hand before the active players
    // are counted again.
    state.Players.PlayerCount = 3;
    state.Players.RecountActive();
    // The first versions of the files must be on disk before it is filled; they are what the
    // failing writes have to preserve.
    ASSERT_TRUE(SaveSetupFile(state));
    ASSERT_TRUE(SavePlayerFile(state));
    ASSERT_TRUE(SaveStatsFile(state));
    ASSERT_TRUE(AppendResultRecord(dir, 2026, 3, ResultRecord::Keyboard("20260305", "1", "2", false)));
    // WriteWorkfile is given a whole path, not a name within the data directory.
    const std::string workfile = (dirPath / "players.wrk").string();
    ASSERT_TRUE(WriteWorkfile(workfile, "\"Player 1\"\r\n"));

    // Fill the file system to its last byte.
    {
        std::FILE* fill = std::fopen((dirPath / "filler").c_str(), "wb");
        ASSERT_NE(fill, nullptr);
        const std::string block(4096, 'x');
        // fwrite may only reach the buffer, so fflush is needed to learn that the disk is full.
        // The loop ends at the first block that does not go through.
        while (std::fwrite(block.data(), 1, block.size(), fill) == block.size() && std::fflush(fill) == 0) {
        }
        std::fclose(fill);
        // Takes up room too small for a whole block, one byte at a time. The open itself may fail
        // on a full disk, and then there is nothing left to fill.
        std::FILE* byte = std::fopen((dirPath / "filler2").c_str(), "wb");
        if (byte) {
            while (std::fputc('x', byte) != EOF && std::fflush(byte) == 0) {
            }
            std::fclose(byte);
        }
    }
    std::map<std::string, std::string> before;
    // Each name was written above, so Read has a value to dereference.
    for (const char* name : {"rfast.kvl", "player.kvl", "ratstat.kvl", "RS202603.DAT", "players.wrk"})
        before[name] = *dir.Read(name);

    // Whole-file replacements fail and keep the old file.
    state.Setup.ListName = "Another list";
    EXPECT_FALSE(ReportWrite(state, SaveSetupFile(state)));
    // Changed in memory so that a write which did get through would show as different bytes.
    state.Players[1].Rating = 1700;
    EXPECT_FALSE(ReportWrite(state, SavePlayerFile(state)));
    EXPECT_FALSE(ReportWrite(state, SaveStatsFile(state)));
    // An append larger than the room left in the file's last block fails and
    // leaves no torn record behind.
    std::string many;
    // Even at 12 characters a record, 400 of them come to 4800 bytes, more than one block of 4096.
    for (int i = 0; i < 400; ++i) many += FormatResultRecord(ResultRecord::Imported("20260306", 1, 2, false));
    EXPECT_FALSE(ReportWrite(state, dir.Append("RS202603.DAT", many)));

    // Files changed together (the calculation's pair, an import's months)
    // and a workfile.
    EXPECT_FALSE(ReportWrite(state, SavePlayerAndStatsFiles(state)));
    // The rules hold a pointer to this index, so it has to live as long as they do.
    const MembershipIndex members(state.Players);
    const ImportRules rules{2026, "20261216", 3, &members};
    // March already has a file and July has none, so the import would have to replace one and
    // create the other. Neither may happen, which is why RS202607.DAT is looked for below.
    EXPECT_FALSE(ReportWrite(state, WriteImportedResults(dir, 2026,
                                                         {MakeImportLine("20260306", "1", "2", "1", rules),
                                                          MakeImportLine("20260707", "2", "3", "0", rules)})));
    std::string names;
    for (int i = 0; i < 300; ++i) names += "\"Player " + std::to_string(i) + "\"\r\n";
    EXPECT_FALSE(ReportWrite(state, WriteWorkfile(workfile, names)));

    for (const auto& [name, bytes] : before) EXPECT_EQ(*dir.Read(name), bytes) << name;
    EXPECT_FALSE(dir.Exists("RS202607.DAT")) << "no month of the import was written";
    // One entry for each refused write above, in the same order: seven calls, seven messages. The
    // fifth is the pair of player and statistics files, and the sixth is cut to "RS2026" so that
    // either month fits. A write added above needs its entry here.
    const char* named[] = {"rfast.kvl",  "player.kvl", "ratstat.kvl", "RS202603.DAT",
                           "player.kvl", "RS2026",     "players.wrk"};
    ASSERT_EQ(dialogs.shown.size(), std::size(named));
    for (size_t i = 0; i < std::size(named); ++i) {
        EXPECT_TRUE(Mentions(dialogs.shown[i].text, named[i])) << dialogs.shown[i].text;
        // The reason here is the system's own error text, not one set by a test double.
        EXPECT_TRUE(Mentions(dialogs.shown[i].text, "No space left on device")) << dialogs.shown[i].text;
    }
    // A refused replacement must also clear away its temporary file, and no journal of an
    // unfinished change may remain.
    for (const auto& e : std::filesystem::directory_iterator(dirPath))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << "left behind: " << e.path();
    EXPECT_FALSE(dir.Exists(FsDataDir::JournalName));
    // The fillers go last, since the writes above fail only while they take up the room. The data
    // files stay for the read-only test.
    std::filesystem::remove(dirPath / "filler");
    std::filesystem::remove(dirPath / "filler2");
}

// A folder on a file system mounted read-only, holding the files the full-disk
// test left (scripts/full-disk.sh remounts it so): root cannot write there
// either. Every kind of write fails, names the file and keeps every file.
TEST(ReadOnlyDisk, EveryWriteFailsAndKeepsEveryFile) {
    const char* where = std::getenv("DORKAT_READ_ONLY_DIR");
    if (!where || !*where) GTEST_SKIP() << "DORKAT_READ_ONLY_DIR not set";
    FsDataDir dir(where);
    ScriptedDialogs dialogs;
    FixedClock clock(Date{2026, 12, 16});
    ScriptedRandom random;
    RecordingPrinter printer;
    AppState state(dir, dialogs, clock, random, printer);
    std::map<std::string, std::string> before;
    // Nothing can be prepared on this file system, so the state is read from the files found
    // there.
    for (const auto& name : dir.List()) before[name] = *dir.Read(name);
    // Without these files there would be nothing to keep and nothing to load; stopping here says
    // what has to be run first.
    ASSERT_TRUE(before.count("player.kvl") && before.count("RS202603.DAT")) << "run the full-disk test first";
    ASSERT_TRUE(ParseSetupFile(before["rfast.kvl"], state.Setup));
    ASSERT_EQ(ParsePlayerFile(before["player.kvl"], state.Players), PlayerFileLoad::Ok);

    state.Setup.ListName = "Another list";
    EXPECT_FALSE(ReportWrite(state, SaveSetupFile(state)));
    // March already has its file, so this is an append to an existing file and not a new one.
    EXPECT_FALSE(
        ReportWrite(state, AppendResultRecord(dir, 2026, 3, ResultRecord::Keyboard("20260307", "1", "2", false))));
    EXPECT_FALSE(ReportWrite(state, SavePlayerAndStatsFiles(state)));
    // Joins new contents for one file with the renaming of another in a single change, so neither
    // part may take effect.
    EXPECT_FALSE(ReportWrite(state, dir.ChangeTogether({{"player.kvl", "new"}}, {{"RS202603.DAT", "rs202603.old"}})));
    EXPECT_FALSE(ReportWrite(state, WriteWorkfile((std::filesystem::path(where) / "players.wrk").string(), "x\r\n")));

    std::map<std::string, std::string> after;
    for (const auto& name : dir.List()) after[name] = *dir.Read(name);
    // Comparing the whole maps also catches a file that was added or is gone.
    EXPECT_EQ(after, before);
    // Again one entry for each refused write, in order: setup, appended result, the pair of files,
    // the joint change, the workfile.
    const char* named[] = {"rfast.kvl", "RS202603.DAT", "player.kvl", "player.kvl", "players.wrk"};
    ASSERT_EQ(dialogs.shown.size(), std::size(named));
    for (size_t i = 0; i < std::size(named); ++i) {
        EXPECT_TRUE(Mentions(dialogs.shown[i].text, named[i])) << dialogs.shown[i].text;
        EXPECT_TRUE(Mentions(dialogs.shown[i].text, "Read-only file system")) << dialogs.shown[i].text;
    }
}
