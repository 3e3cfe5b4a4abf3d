// Kills a process in the middle of each kind of write, at random moments, and
// checks what it leaves once the start-up step has finished or undone a
// cut-off change: every file whole (its old bytes or its new ones, never a
// mix), the files that change together all old or all new, no temporary file
// left, and the program starting on the files.
// Usage: dorkat_kill_harness [KILLS_PER_KIND] [SEED] [KIND...]
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "controlcentre/ControlCentre.h"
#include "controlcentre/ImportFile.h"
#include "controlcentre/TournamentValidation.h"
#include "platform/Clock.h"
#include "platform/DataDir.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/Random.h"
#include "preregistration/Workfile.h"
#include "ratings/BatchCalculate.h"
#include "results/MonthFile.h"
#include "results/ResultFileNames.h"
#include "results/TournamentRegister.h"
#include "shell/Startup.h"
#include "smalltournament/LocalWindow.h"
#include "smalltournament/SmallTournament.h"
#include "store/AppState.h"
#include "store/RestorePoints.h"
#include "utilities/Transactions.h"
#include "utilities/YearEnd.h"

using namespace dorkat;
namespace fs = std::filesystem;
using Clock_ = std::chrono::steady_clock;

namespace {

// Platform pieces for a run without a window: every question answered with
// its first button, nothing printed; the messages kept.
struct QuietDialogs : Dialogs {
    // Kept as title, colon and text; the start-up check in main tells the expected message from
    // the others by how this string begins.
    std::vector<std::string> shown;
    // Yes lets a write that asks for confirmation go ahead, and no call waits for a user, so a
    // child process never hangs on a question.
    Answer Message(const std::string& text, Buttons buttons, Icon, const std::string& title) override {
        shown.push_back(title + ": " + text);
        switch (buttons) {
            case Buttons::YesNo:
            case Buttons::YesNoCancel:
                return Answer::Yes;
            default:
                return Answer::Ok;
        }
    }
    void Beep() override {}
    std::optional<std::string> Input(const std::string&, const std::string&, const std::string& preset) override {
        return preset;
    }
    std::optional<std::string> OpenFileName(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> SaveFileName(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
};
// Early in the year after the rating year, so that the New Year conversion
// is due and last year's results can still be added.
struct HarnessClock : Clock {
    // The day and the time stand still, so that the uncut run and each cut run stamp the same
    // values into their files; the comparison by bytes in main depends on it. The tournament name
    // in Kinds is made from this day too.
    Date Today() const override { return Date{2027, 1, 5}; }
    long SecondsSinceMidnight() const override { return 36000; }
};
struct NoRandom : Random {
    // A constant draw, for the same reason as the fixed clock: two runs of one write must give the
    // same bytes.
    double Next() override { return 0.5; }
};
struct NoPrinter : Printer {
    bool ChooseFont(std::string&, double&) override { return false; }
    bool ChoosePrinter() override { return false; }
    bool PrintSetup() override { return false; }
    void SetOrientation(Orientation) override {}
    Orientation GetOrientation() const override { return Orientation::Portrait; }
    void PrintLine(const std::string&) override {}
    void NewPage() override {}
    int Page() const override { return 0; }
    void EndDoc() override {}
};

// Members are initialised in the order they are declared, so state must stay last: its constructor
// is handed the five before it, and it is destroyed before them.
struct Session {
    explicit Session(const fs::path& p) : dir(p.string()), state(dir, dialogs, clock, random, printer) {}
    FsDataDir dir;
    QuietDialogs dialogs;
    HarnessClock clock;
    NoRandom random;
    NoPrinter printer;
    AppState state;
};

// Stands in a snapshot for the bytes of a file that is not there, so that absence is compared like
// any other content and creating or removing a file counts as a change.
const std::string Missing = "<missing>";

// An empty file gives an empty string and an absent one gives Missing, so a file cut down to
// nothing is not mistaken for one never made.
std::string Slurp(const fs::path& p) {
    std::error_code ec;
    if (!fs::is_regular_file(p, ec)) return Missing;
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void Put(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// A club of many players, so that each write takes long enough to be cut.
constexpr int Players = 1500;
// Fills the state in memory and saves the same club to disk, so both agree before a kind prepares
// its own files. Membership numbers are 100000 plus the id, which the import and ZEP kinds rely
// on: 100014 is player 14.
void MakeClub(AppState& s) {
    s.Setup = SetupRecord::Defaults(1600, 2026);
    s.Players.Clear();
    for (int id = 1; id <= Players; ++id) {
        PlayerRecord& p = s.Players[id];
        p.SysId = id;
        p.Name = "Player number " + std::to_string(id);
        p.MembershipNo = TextOrNumber::Number(100000 + id);
        p.PrimoRating = 1600;
        // Ratings run from 1500 to 1899 and start again: player 401 has 1501, as player 1 has.
        p.Rating = 1500 + id % 400;
        p.Won = id % 7;
        for (int slot = 1; slot <= 13; ++slot) s.Stats.At(slot, id) = p.Rating;
    }
    // The count is set by hand because the records were filled directly, and it has to be in place
    // before the recount and the saves that follow.
    s.Players.PlayerCount = Players;
    s.Players.RecountActive();
    SaveSetupFile(s);
    SavePlayerFile(s);
    SaveStatsFile(s);
    s.DataLoaded = 1;
}

// Makes n results that are the same on every call. With shift 0, record 30 falls on day 3 and
// pairs players 31 and 38; the shift moves the pairs so that months differ. Days stay within 1 to
// 28, which exist in every month, and the two ids are 7 apart modulo 1500, so nobody meets
// himself.
std::vector<ResultRecord> Results(int n, int month = 3, int shift = 0) {
    std::vector<ResultRecord> out;
    char date[16];
    for (int i = 0; i < n; ++i) {
        std::snprintf(date, sizeof date, "2026%02d%02d", month, 1 + i % 28);
        out.push_back(
            ResultRecord::Imported(date, 1 + (i + shift) % Players, 1 + (i + shift + 7) % Players, i % 5 == 0));
    }
    return out;
}

// The middle of June keeps the time inside the wanted year in whatever time zone it is read.
void SetMtime(const fs::path& p, int year) {
    using namespace std::chrono;
    const auto when = sys_days{std::chrono::year{year} / 6 / 15};
    fs::last_write_time(p, std::chrono::file_clock::from_sys(time_point_cast<system_clock::duration>(when)));
}

// One sort of write to be cut. prepare runs once in the parent, write runs in a forked child that
// inherits the prepared session, and check runs in a new session loaded from what the kill left.
// Names in set and side are relative to the data directory.
struct Kind {
    std::string name;
    std::vector<std::string> set;           // files that change together (a missing file counts as its state)
    std::vector<std::string> side;          // files made on the way: whole, or missing
    std::function<void(Session&)> prepare;  // the old state, in memory and on disk
    std::function<void(Session&)> write;    // the write that is cut
    // What the program reads of these files on its next use; empty when all is well.
    std::function<std::string(Session&)> check;
};

// No header means the tournament was not yet made, which is a whole state and gives no complaint.
// Otherwise the header is loaded first, because the match and group tables are read by the counts
// it gives.
std::string LoadTournament(Session& s, const std::string& name) {
    if (!s.dir.Exists(HeaderFileName(name))) return {};
    SmallTournament t;
    if (!LoadHeader(s.dir, t, name) || !LoadMatchTable(s.dir, t) || !LoadGroupTable(s.dir, t))
        return "the small tournament " + name + " does not load";
    return {};
}

// The captures are by value because the functions outlive this call. The path is needed only by
// the workfile kind, whose reader and writer take a full file name instead of the data directory.
std::vector<Kind> Kinds(const fs::path& work) {
    const std::string tournament = "LT270105";  // the harness clock's day
    std::vector<std::string> months, monthsAndOld;
    for (int m = 1; m <= 12; ++m) months.push_back(MonthFileName(2026, m));
    char old[32];
    monthsAndOld = months;
    for (int m = 1; m <= 12; ++m) {
        // For March this gives rs202603.old, the name the month file has once it is set aside.
        std::snprintf(old, sizeof old, "rs2026%02d.old", m);
        monthsAndOld.push_back(old);
    }
    // With the twelve month files and their twelve .old names the set comes to 30 files, which
    // must be all old or all new together. The .old names are absent in the old state, so there
    // they count as Missing.
    std::vector<std::string> defaultSet = {PlayerFileName,         StatsFileName,      SetupFileName,
                                           RegisterFileName(2026), OldRankingFileName, "orank.old"};
    defaultSet.insert(defaultSet.end(), monthsAndOld.begin(), monthsAndOld.end());
    const fs::path workfile = work / "players.wrk";
    // The December file does not exist when the restore point is made but does when it is put
    // back, so the restore has to take a file away as well as replace three.
    const std::vector<std::string> pointed = {SetupFileName, PlayerFileName, StatsFileName, "RS202612.DAT"};

    return {
        {"setup file",
         {SetupFileName},
         {},
         [](Session&) {},
         [](Session& s) {
             s.state.Setup.ListName = "A new name for the list";
             SaveSetupFile(s.state);
         },
         {}},
        {"player file",
         {PlayerFileName},
         {},
         [](Session&) {},
         [](Session& s) {
             // Changing every record, and not one alone, makes the old and new files differ along
             // their whole length, so a mix of the two cannot pass for either.
             for (int id = 1; id <= s.state.Players.PlayerCount; ++id) s.state.Players[id].Rating += 3;
             SavePlayerFile(s.state);
         },
         {}},
        {"statistics file",
         {StatsFileName},
         {},
         [](Session&) {},
         [](Session& s) {
             for (int id = 1; id <= s.state.Players.PlayerCount; ++id) s.state.Stats.At(5, id) += 3;
             SaveStatsFile(s.state);
         },
         {}},
        {"month-file append",
         {"RS202603.DAT"},
         {},
         [](Session& s) { AppendResultRecords(s.dir, 2026, 3, Results(50)); },
         [](Session& s) { AppendResultRecords(s.dir, 2026, 3, Results(20000)); },
         {}},
        {"transaction deleted",
         {"RS202603.DAT"},
         {"dktwork.dat"},
         [](Session& s) { WriteMonthFile(s.dir, 2026, 3, Results(20000)); },
         [](Session& s) {
             // Player 1 is the winner of every 1500th record that Results makes, beginning with
             // the first, so there are transactions to pick from. Returning early would leave the
             // file as it was, which main reports as a kind that proves nothing.
             AdjustmentPlayer first;
             if (FindAdjustmentPlayer(s.state.Players, "1", first) != PlayerLookup::Found) return;
             const auto lines = TransactionList(s.dir, s.state.Players, 2026, first);
             if (!lines.empty()) DeleteTransaction(s.state, lines.front());
         },
         {}},
        {"import",
         months,
         {},
         [](Session& s) {
             // Only January to June get a file, so the import adds to six existing files and
             // creates the other six; a cut between the two sorts would show as a mixed set.
             for (int m = 1; m <= 6; ++m) WriteMonthFile(s.dir, 2026, m, Results(3000, m));
         },
         [](Session& s) {
             const MembershipIndex members(s.state.Players);
             const ImportRules rules{2026, "20270105", s.state.Players.PlayerCount, &members};
             std::vector<std::string> lines;
             char date[16];
             for (int i = 0; i < 12000; ++i) {
                 std::snprintf(date, sizeof date, "2026%02d%02d", 1 + i % 12, 1 + i % 28);
                 lines.push_back(MakeImportLine(date, std::to_string(100001 + i % Players),
                                                std::to_string(100001 + (i + 3) % Players), "1", rules));
             }
             WriteImportedResults(s.dir, 2026, lines);
         },
         {}},
        {"calculation",
         {PlayerFileName, StatsFileName},
         {},
         [](Session& s) {
             for (int m = 1; m <= 12; ++m) WriteMonthFile(s.dir, 2026, m, Results(200, m, m));
         },
         // As `dorkat calculate` runs it: the directory's lock, the start-up
         // step, the calculation.
         [](Session& s) {
             // The command gets the directory's path and the clock, not the state in memory, so it
             // works from the files on disk. Its output goes to strings to keep it out of the
             // table main prints.
             std::ostringstream out, err;
             RunCalculateCommand({s.dir.Path(), 1, 12, false}, s.clock, out, err);
         },
         // The next run is not locked out by the killed one.
         [](Session& s) {
             std::ostringstream out, err;
             // Only the exit code for a directory in use counts as a problem here. The run may
             // change files, which does no harm: the snapshots were compared before, and the next
             // kill starts from a fresh copy.
             const int code = RunCalculateCommand({s.dir.Path(), 1, 1, false}, s.clock, out, err);
             return code == DirectoryInUseExit ? "the next run is locked out: " + err.str() : std::string();
         }},
        {"add tournament (RZEP second pass)",
         {"rzep1234.dat", RegisterFileName(2026)},
         {"zepturnwork"},
         [](Session& s) {
             const fs::path d(s.dir.Path());
             Put(d / "1234fast.dat",
                 "\"Open\",\"Club\",1,4,5,6,7,8,9,64,11,12,0,14,15,\"x\",17,18,19,20,\"y\",22,23,0\r\n");
             // The two participants carry the membership numbers of players 1 and 2.
             Put(d / "1234delt.dat", "1,\"Adams\",0,0,0,100001\r\n2,\"Brown\",0,0,0,100002\r\n");
             std::string rzep = "\"20261120\"\r\n";
             for (int i = 0; i < 20000; ++i)
                 rzep += std::to_string(100001 + i % Players) + "," + std::to_string(100001 + (i + 5) % Players) +
                         ",1,2,\" \"\r\n";
             Put(d / "rzep1234.dat", rzep);
             // The file was made just now, so without this its time would be that of the machine
             // running the harness, not of the rating year 2026. CopyFiles keeps the time for each
             // cut run.
             SetMtime(d / "rzep1234.dat", 2026);
             // Loading the form here puts the register into the old state, so its first creation
             // is not part of the write that is cut.
             ControlCentre cc(s.state);
             cc.Form_Load();  // the register with its placeholder
         },
         [](Session& s) {
             ControlCentre cc(s.state);
             cc.Form_Load();
             cc.Option_Click(CcOption::AddTournament);
             const auto& l = cc.Form().List3.lines;
             // The tournament is looked for by its text, so its place in the list does not matter.
             // Were it not listed, nothing would be written and main would say so.
             for (size_t i = 0; i < l.size(); ++i)
                 if (l[i] == "RZEP-1234.DAT") cc.List3_DblClick(static_cast<int>(i));
         },
         [](Session& s) {
             return ReadRegister(s.dir, 2026) ? std::string() : std::string("the register does not read");
         }},
        {"remove tournament",
         {RegisterFileName(2026)},
         {},
         [](Session& s) {
             std::vector<std::string> names;
             char name[32];
             // The names run from RZEP0001.DAT to RZEP3000.DAT, making the register long enough
             // for its rewriting to take some time.
             for (int i = 1; i <= 3000; ++i) {
                 std::snprintf(name, sizeof name, "RZEP%04d.DAT", i);
                 names.push_back(name);
             }
             WriteRegister(s.dir, 2026, names);
         },
         [](Session& s) {
             ControlCentre cc(s.state);
             cc.Form_Load();
             cc.Option_Click(CcOption::RemoveTournament);
             cc.List1_DblClick();
         },
         [](Session& s) {
             return ReadRegister(s.dir, 2026) ? std::string() : std::string("the register does not read");
         }},
        {"small tournament",
         {HeaderFileName(tournament), GroupFileName(tournament), MatchFileName(tournament), PlayoffFileName(tournament),
          SeedingFileName(tournament)},
         {},
         [tournament](Session& s) {
             // Playoff files an earlier tournament of the same day left.
             Put(fs::path(s.dir.Path()) / PlayoffFileName(tournament), "4\r\n");
             Put(fs::path(s.dir.Path()) / SeedingFileName(tournament), "1\r\n");
         },
         [](Session& s) {
             // Drives the window in the order a user would: players chosen, groups drawn, then the
             // matches made. The header, group and match files and the removal of the stale
             // playoff files form one set.
             LocalWindow w(s.state, nullptr);
             w.Form_Load();
             for (int i = 10; i < 58; ++i) w.List9_Click(i);  // 48 players: eight groups, no question
             w.ltmnu_groups_Click();
             w.ltmnu_match_Click();
         },
         [tournament](Session& s) { return LoadTournament(s, tournament); }},
        {"pre-registration workfile",
         {"players.wrk"},
         {},
         [workfile](Session&) {
             // The old workfile has one entry and the new one 20000. The file lies in the data
             // directory, so the snapshots and the watch cover it although it is written by its
             // full path.
             SortedTextList players, slots;
             players.Add("\"1\",\"Player number 1\"");
             WriteWorkfile(workfile.string(), FormatWorkfile(players, slots));
         },
         [workfile](Session&) {
             SortedTextList players, slots;
             for (int i = 1; i <= 20000; ++i) players.Add("Player number " + std::to_string(i));
             WriteWorkfile(workfile.string(), FormatWorkfile(players, slots));
         },
         [workfile](Session&) {
             return ReadWorkfile(workfile.string()) ? std::string() : std::string("the workfile does not read");
         }},
        {"New Year conversion",
         {SetupFileName, PlayerFileName, StatsFileName},
         {"player2026.kvl"},
         [](Session&) {},
         [](Session& s) { NewYearConversion(s.state); },
         {}},
        {"change to default",
         defaultSet,
         {"player2026.old", "ratstat2026.old", "zepr2026.old"},
         [](Session& s) {
             // All twelve month files, the register and the old ranking must exist beforehand, or
             // their part of the change would have nothing to move or replace.
             for (int m = 1; m <= 12; ++m) WriteMonthFile(s.dir, 2026, m, Results(300, m));
             WriteRegister(s.dir, 2026, {"RZEP0001.DAT"});
             Put(fs::path(s.dir.Path()) / OldRankingFileName, "#2026-11-30#\r\n3\r\n2\r\n1\r\n");
         },
         [](Session& s) { ChangeRatingsToDefault(s.state); },
         {}},
        {"restore point put back",
         pointed,
         {},
         [pointed](Session& s) {
             // The point holds the club as made; the month file was not there.
             RestorePoints(s.dir, s.clock).Make("Harness point", pointed);
             // This must come after the point is made: the changed club becomes the old state of
             // this kind, and the club held by the point its new state.
             s.state.Setup.ListName = "Changed since the point";
             for (int id = 1; id <= s.state.Players.PlayerCount; ++id) {
                 s.state.Players[id].Rating += 3;
                 s.state.Stats.At(5, id) += 3;
             }
             SaveSetupFile(s.state);
             SavePlayerFile(s.state);
             SaveStatsFile(s.state);
             WriteMonthFile(s.dir, 2026, 12, Results(3000, 12));
         },
         [](Session& s) {
             RestorePoints points(s.dir, s.clock);
             // The point is recognised by its action text, and the loop ends with the first one,
             // since a single restore is the write under test.
             for (const RestorePointInfo& p : points.List())
                 if (p.Action == "Harness point") {
                     points.Restore(p);
                     break;
                 }
         },
         {}},
    };
}

// Set and side files share one map, keyed by name, so two snapshots can be compared as a whole or
// file by file.
std::map<std::string, std::string> Snapshot(const fs::path& dir, const Kind& k) {
    std::map<std::string, std::string> out;
    for (const auto& f : k.set) out[f] = Slurp(dir / f);
    for (const auto& f : k.side) out[f] = Slurp(dir / f);
    return out;
}

// Copies the data directory, its files with their times (the restore
// points in their folder as they are).
void CopyFiles(const fs::path& from, const fs::path& to) {
    // The target is emptied first; otherwise temporary files, a journal or new files left by the
    // previous kill would pass into the next run and be blamed on it.
    fs::remove_all(to);
    fs::create_directories(to);
    for (const auto& e : fs::directory_iterator(from)) {
        if (e.is_directory()) fs::copy(e.path(), to / e.path().filename(), fs::copy_options::recursive);
        if (!e.is_regular_file()) continue;
        fs::copy_file(e.path(), to / e.path().filename());
        // A copied file gets the present time, and adding a tournament needs the one set when the
        // file was prepared.
        fs::last_write_time(to / e.path().filename(), fs::last_write_time(e.path()));
    }
}

// Watches the directory for the child's first write of a data file: a
// temporary file made for a replacement, or a file written to in place (an
// append). The lock file and restore points do not count.
struct Watch {
    // Must be made before the fork, or the child's first events could come before anyone listens.
    // Non-blocking reading lets Wait empty the queue and return.
    explicit Watch(const fs::path& dir) : fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        inotify_add_watch(fd, dir.c_str(), IN_CREATE | IN_MODIFY);
    }
    ~Watch() { close(fd); }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;
    // Waits up to `ms`; true when such a write came.
    bool Wait(int ms) {
        // Both a timeout, which gives 0, and a failed poll, which gives -1, count as no write
        // seen.
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, ms) <= 0) return false;
        alignas(inotify_event) char buf[8192];
        bool seen = false;
        ssize_t n;
        // One read can bring several events, so the loop takes all that are waiting; it ends when
        // the non-blocking read finds none left and returns -1.
        while ((n = read(fd, buf, sizeof buf)) > 0) {
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buf + at);
                // An event about the watched directory itself carries no name and has length 0,
                // and its name field must not be read.
                const std::string name = e->len ? e->name : "";
                const bool temp = name.size() > 5 && name.compare(name.size() - 5, 5, ".tmp~") == 0;
                // Creating a file counts only for temporary names, while modifying counts for any
                // file but the lock, because an append goes straight into the existing file.
                if (!(e->mask & IN_ISDIR) && name != "dorkat.lock" && (temp || (e->mask & IN_MODIFY))) seen = true;
                // Events vary in length: the fixed part is followed by len bytes of name with its
                // padding, and stepping by the fixed size alone would land inside a name.
                at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
        }
        return seen;
    }
    int fd;
};

// The journal counts as well as the .tmp~ files: while it is there, a change of several files has
// not been brought to its end.
bool HasTemporaries(const fs::path& dir) {
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string n = e.path().filename().string();
        if (n == FsDataDir::JournalName || (n.size() > 5 && n.compare(n.size() - 5, 5, ".tmp~") == 0)) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    const int killsPerKind = argc > 1 ? std::atoi(argv[1]) : 100;
    std::mt19937 rng(argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 1u);
    // Kinds begin at the fourth argument, index 3. With fewer given, both ends of the range meet,
    // the list is empty and every kind is run.
    std::vector<std::string> only(argv + std::min(argc, 3), argv + argc);
    // The process number keeps two harnesses running at once out of each other's directories.
    const fs::path root = fs::temp_directory_path() / ("dorkat-kill-" + std::to_string(getpid()));
    const fs::path work = root / "work", pristine = root / "pristine";
    // If the reader of the output goes away, printing then fails instead of ending the harness
    // before it has removed its directories.
    signal(SIGPIPE, SIG_IGN);

    int damaged = 0, mixed = 0, notStarted = 0, left = 0, total = 0;
    std::printf("%-36s %6s %8s %8s %8s %6s %8s\n", "kind", "kills", "cut", "writing", "damaged", "mixed", "no start");
    for (const Kind& kind : Kinds(work)) {
        if (!only.empty() && std::find(only.begin(), only.end(), kind.name) == only.end()) continue;
        fs::remove_all(root);
        fs::create_directories(work);
        // The session stays as prepared for all kills of this kind: each child works on its own
        // copy of the memory, so what write changes there never reaches the parent, and every run
        // starts from the same state.
        auto session = std::make_unique<Session>(work);
        MakeClub(session->state);
        kind.prepare(*session);
        session->dialogs.shown.clear();
        CopyFiles(work, pristine);
        const auto oldBytes = Snapshot(work, kind);

        // A whole run: the new bytes, the run's time and the time from its
        // first change of the directory to its end.
        long span = 0, writing = 0;
        {
            Watch watch(work);
            const auto start = Clock_::now();
            const pid_t child = fork();
            if (child == 0) {
                kind.write(*session);
                // Leaves without running exit handlers or flushing stdio; otherwise table lines
                // still buffered in the parent would be printed again by each child.
                _exit(0);
            }
            std::optional<Clock_::time_point> first;
            int status = 0;
            // waitpid gives 0 while the child runs, and the wait of up to a millisecond paces the
            // loop, so the first write is timed to about that precision.
            while (waitpid(child, &status, WNOHANG) == 0)
                if (watch.Wait(1) && !first) first = Clock_::now();
            const auto end = Clock_::now();
            span = std::chrono::duration_cast<std::chrono::microseconds>(end - start).count();
            // When no write was noticed, the whole run serves as the writing time.
            writing = first ? std::chrono::duration_cast<std::chrono::microseconds>(end - *first).count() : span;
        }
        const auto newBytes = Snapshot(work, kind);
        if (oldBytes == newBytes) {
            std::fprintf(stderr, "%s: the write changed nothing; the kind proves nothing\n", kind.name.c_str());
            // Counted as damage so that the exit code shows a failure: with equal old and new
            // bytes, the comparison of the set could never find it mixed.
            ++damaged;
            continue;
        }

        int kDamaged = 0, kMixed = 0, kCut = 0, kWriting = 0, kNoStart = 0;
        for (int k = 0; k < killsPerKind; ++k) {
            CopyFiles(pristine, work);
            {
                Watch watch(work);
                const pid_t child = fork();
                if (child == 0) {
                    kind.write(*session);
                    _exit(0);
                }
                // Half the kills fall anywhere in the run, half in the time
                // the files are being written.
                int status = 0;
                bool ended = false;
                if (k % 2 == 0) {
                    // The range goes a fifth past the measured time, since runs vary: for 10000
                    // microseconds the delay is 0 to 12000, and some children finish before the
                    // kill.
                    std::uniform_int_distribution<long> delay(0, span + span / 5);
                    usleep(static_cast<useconds_t>(delay(rng)));
                } else {
                    // Waits for the first write or the child's end, whichever comes first. A child
                    // found ended here has been reaped, so its process number may be used again
                    // and must not be signalled below.
                    while (!watch.Wait(1))
                        if ((ended = waitpid(child, &status, WNOHANG) == child)) break;
                    std::uniform_int_distribution<long> delay(0, writing + writing / 10);
                    if (!ended) usleep(static_cast<useconds_t>(delay(rng)));
                }
                if (!ended) {
                    // A child that finished during the delay is still unreaped, so the signal
                    // cannot reach another process; its status then shows a normal exit and it is
                    // not counted as cut.
                    kill(child, SIGKILL);
                    waitpid(child, &status, 0);
                }
                if (WIFSIGNALED(status)) ++kCut;
            }
            // Cut while writing: unfinished new files, or files that are
            // not all old and not all new before the start-up step.
            {
                // Taken before the start-up step, to show how many kills truly hit a write. A low
                // count in the writing column means the kind was hardly tested, even with no
                // damage found.
                const auto cutAt = Snapshot(work, kind);
                bool allOld = true, allNew = true;
                for (const auto& f : kind.set) {
                    allOld = allOld && cutAt.at(f) == oldBytes.at(f);
                    allNew = allNew && cutAt.at(f) == newBytes.at(f);
                }
                if (HasTemporaries(work) || (!allOld && !allNew)) ++kWriting;
            }

            // What the next start does first.
            {
                // A new object, as the next process would have. A failure is only printed here;
                // what it leaves behind is counted by the checks that follow.
                FsDataDir dir(work.string());
                if (const IoResult r = dir.FinishInterruptedWrites(); !r)
                    std::fprintf(stderr, "%s: kill %d: the start-up step failed: %s\n", kind.name.c_str(), k,
                                 r.error.c_str());
            }
            if (HasTemporaries(work)) {
                ++left;
                std::fprintf(stderr, "%s: kill %d left temporary files\n", kind.name.c_str(), k);
            }
            int oldCount = 0, newCount = 0;
            const auto now = Snapshot(work, kind);
            for (const auto& f : kind.set) {
                const std::string& b = now.at(f);
                const bool isOld = b == oldBytes.at(f), isNew = b == newBytes.at(f);
                // A file that the write does not change equals both snapshots and raises both
                // counts, so it never makes a set look mixed.
                oldCount += isOld;
                newCount += isNew;
                if (!isOld && !isNew) {
                    ++kDamaged;
                    std::fprintf(stderr, "%s: kill %d left %s damaged (%zu bytes)\n", kind.name.c_str(), k, f.c_str(),
                                 b.size());
                }
            }
            for (const auto& f : kind.side) {
                const std::string& b = now.at(f);
                // A file made on the way may be absent, or as it was before or after the uncut
                // run.
                bool whole = b == Missing || b == oldBytes.at(f) || b == newBytes.at(f);
                // It may also be a copy of one of the set's files as they were before the write.
                for (const auto& g : kind.set) whole = whole || b == oldBytes.at(g);
                if (!whole) {
                    ++kDamaged;
                    std::fprintf(stderr, "%s: kill %d left %s damaged (%zu bytes)\n", kind.name.c_str(), k, f.c_str(),
                                 b.size());
                }
            }
            const int n = static_cast<int>(kind.set.size());
            // With two files, one old and one new, both counts are 1 and the set is mixed. A
            // damaged file adds to neither count, so it is reported here as well as above.
            if (oldCount < n && newCount < n) {
                ++kMixed;
                std::string which;
                for (const auto& f : kind.set)
                    which += " " + f +
                             (now.at(f) == oldBytes.at(f)   ? "=old"
                              : now.at(f) == newBytes.at(f) ? "=new"
                                                            : "=?");
                std::fprintf(stderr, "%s: kill %d left a mixed set:%s\n", kind.name.c_str(), k, which.c_str());
            }

            // The program starts on what is left.
            {
                // Begins with nothing in memory, so whatever it knows comes from the files the
                // kill left.
                Session next(work);
                const StartupOutcome o = LoadSetupFile(next.state);
                std::string problem;
                if (o != StartupOutcome::Running) problem = "start-up ended";
                // The notice titled Old rating year is expected, because the harness clock stands
                // in 2027 and the club's year is 2026. Any other message shown at start-up counts
                // as a problem.
                for (const auto& m : next.dialogs.shown)
                    if (m.rfind("Old rating year: ", 0) != 0) problem += " [" + m.substr(0, 120) + "]";
                if (problem.empty() && next.state.Players.PlayerCount != Players) problem = "players lost";
                // The kind's own check runs only after a start without problems, since it works on
                // the loaded state.
                if (problem.empty() && kind.check) problem = kind.check(next);
                if (!problem.empty()) {
                    ++kNoStart;
                    std::fprintf(stderr, "%s: kill %d: %s\n", kind.name.c_str(), k, problem.c_str());
                }
            }
        }
        std::printf("%-36s %6d %8d %8d %8d %6d %8d\n", kind.name.c_str(), killsPerKind, kCut, kWriting, kDamaged,
                    kMixed, kNoStart);
        // Shows each kind's result as soon as it is known, even when the output goes to a file or
        // a pipe.
        std::fflush(stdout);
        damaged += kDamaged;
        mixed += kMixed;
        notStarted += kNoStart;
        total += killsPerKind;
    }
    fs::remove_all(root);
    std::printf("%d kills: %d damaged files, %d mixed sets, %d left temporary files, %d did not start\n", total,
                damaged, mixed, left, notStarted);
    // Kills that missed the write do not affect the result; only the four faults do, with a write
    // that changed nothing counted among the damaged.
    return damaged == 0 && mixed == 0 && left == 0 && notStarted == 0 ? 0 : 1;
}
