// Kills a process in the middle of each kind of write, at random moments, and
// checks what it leaves: every file whole (its old bytes or its new ones,
// never a mix), and the files that change together all old or all new.
// Usage: dorkat_kill_harness [KILLS_PER_KIND] [SEED]
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/DataDir.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/Random.h"
#include "results/MonthFile.h"
#include "results/TournamentRegister.h"
#include "store/AppState.h"
#include "utilities/YearEnd.h"

using namespace dorkat;
namespace fs = std::filesystem;

namespace {

// Platform pieces for a run without a window: every question answered with
// its first button, nothing printed.
struct QuietDialogs : Dialogs {
    Answer Message(const std::string&, Buttons buttons, Icon, const std::string&) override {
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
struct NewYearClock : Clock {
    Date Today() const override { return Date{2027, 1, 5}; }
    long SecondsSinceMidnight() const override { return 36000; }
};
struct NoRandom : Random {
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

std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return "<missing>";
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A club of many players, so that each write takes long enough to be cut.
void MakeClub(AppState& s) {
    s.Setup = SetupRecord::Defaults(1600, 2026);
    s.Players.Clear();
    for (int id = 1; id <= 1500; ++id) {
        PlayerRecord& p = s.Players[id];
        p.SysId = id;
        p.Name = "Player number " + std::to_string(id);
        p.MembershipNo = TextOrNumber::Number(100000 + id);
        p.PrimoRating = 1600;
        p.Rating = 1500 + id % 400;
        p.Won = id % 7;
        for (int slot = 1; slot <= 13; ++slot) s.Stats.At(slot, id) = p.Rating;
    }
    s.Players.PlayerCount = 1500;
    s.Players.RecountActive();
}

struct Kind {
    std::string name;
    std::vector<std::string> files;          // the files that change together
    std::function<void(AppState&)> prepare;  // the old state on disk
    std::function<void(AppState&)> write;    // the write that is cut
};

std::vector<ResultRecord> Results(int n) {
    std::vector<ResultRecord> out;
    for (int i = 0; i < n; ++i)
        out.push_back(ResultRecord::Imported("20260305", 1 + i % 1500, 2 + i % 1400, i % 5 == 0));
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    const int killsPerKind = argc > 1 ? std::atoi(argv[1]) : 100;
    std::mt19937 rng(argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 1u);
    const fs::path root = fs::temp_directory_path() / ("dorkat-kill-" + std::to_string(getpid()));

    const std::vector<Kind> kinds = {
        {"setup file",
         {"rfast.kvl"},
         [](AppState& s) { SaveSetupFile(s); },
         [](AppState& s) {
             s.Setup.ListName = "A new name for the list";
             SaveSetupFile(s);
         }},
        {"player file",
         {"player.kvl"},
         [](AppState& s) { SavePlayerFile(s); },
         [](AppState& s) {
             for (int id = 1; id <= s.Players.PlayerCount; ++id) s.Players[id].Rating += 3;
             SavePlayerFile(s);
         }},
        {"statistics file",
         {"ratstat.kvl"},
         [](AppState& s) { SaveStatsFile(s); },
         [](AppState& s) {
             for (int id = 1; id <= s.Players.PlayerCount; ++id) s.Stats.At(5, id) += 3;
             SaveStatsFile(s);
         }},
        {"month-file append",
         {"RS202603.DAT"},
         [](AppState& s) { AppendResultRecords(s.dir, 2026, 3, Results(50)); },
         [](AppState& s) { AppendResultRecords(s.dir, 2026, 3, Results(20000)); }},
        {"month-file rewrite",
         {"RS202603.DAT"},
         [](AppState& s) { WriteMonthFile(s.dir, 2026, 3, Results(20000)); },
         [](AppState& s) {
             auto records = Results(20000);
             records.erase(records.begin() + 7);
             WriteMonthFile(s.dir, 2026, 3, records);
         }},
        {"register",
         {"ZEPR2026.DAT"},
         [](AppState& s) { WriteRegister(s.dir, 2026, {"RZEP0001.DAT"}); },
         [](AppState& s) {
             WriteRegister(s.dir, 2026, {"RZEP0001.DAT", "RZEP0002.DAT"});
         }},
        {"New Year conversion",
         {"rfast.kvl", "player.kvl", "ratstat.kvl"},
         [](AppState& s) {
             SaveSetupFile(s);
             SavePlayerFile(s);
             SaveStatsFile(s);
         },
         [](AppState& s) { NewYearConversion(s); }},
    };

    int damaged = 0, mixed = 0, total = 0;
    for (const Kind& kind : kinds) {
        // The old and the new bytes, from one run to its end.
        std::map<std::string, std::string> oldBytes, newBytes;
        const fs::path ref = root / "reference";
        long micros = 0;
        {
            fs::remove_all(ref);
            fs::create_directories(ref);
            FsDataDir dir(ref.string());
            QuietDialogs dialogs;
            NewYearClock clock;
            NoRandom random;
            NoPrinter printer;
            AppState s(dir, dialogs, clock, random, printer);
            MakeClub(s);
            kind.prepare(s);
            for (const auto& f : kind.files) oldBytes[f] = Slurp(ref / f);
            const auto start = std::chrono::steady_clock::now();
            kind.write(s);
            micros =
                std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
            for (const auto& f : kind.files) newBytes[f] = Slurp(ref / f);
        }
        if (oldBytes == newBytes) std::fprintf(stderr, "%s: the write changed nothing\n", kind.name.c_str());
        int kindDamaged = 0, kindMixed = 0, cut = 0;
        for (int k = 0; k < killsPerKind; ++k) {
            const fs::path work = root / "work";
            fs::remove_all(work);
            fs::create_directories(work);
            {
                FsDataDir dir(work.string());
                QuietDialogs dialogs;
                NewYearClock clock;
                NoRandom random;
                NoPrinter printer;
                AppState s(dir, dialogs, clock, random, printer);
                MakeClub(s);
                kind.prepare(s);
                const pid_t child = fork();
                if (child == 0) {
                    kind.write(s);
                    _exit(0);
                }
                std::uniform_int_distribution<long> delay(0, micros + micros / 2 + 100);
                usleep(static_cast<useconds_t>(delay(rng)));
                kill(child, SIGKILL);
                int status = 0;
                waitpid(child, &status, 0);
                if (WIFSIGNALED(status)) ++cut;
            }
            int oldCount = 0, newCount = 0;
            for (const auto& f : kind.files) {
                const std::string now = Slurp(work / f);
                if (now == oldBytes[f] && now == newBytes[f]) {
                    ++oldCount, ++newCount;
                } else if (now == oldBytes[f]) {
                    ++oldCount;
                } else if (now == newBytes[f]) {
                    ++newCount;
                } else {
                    ++kindDamaged;
                    std::fprintf(stderr, "%s: kill %d left %s damaged (%zu bytes)\n", kind.name.c_str(), k, f.c_str(),
                                 now.size());
                }
            }
            const int n = static_cast<int>(kind.files.size());
            if (oldCount < n && newCount < n && oldCount + newCount >= n) ++kindMixed;
        }
        std::printf("%-22s %5d kills (%d during the write), %d damaged files, %d mixed sets\n", kind.name.c_str(),
                    killsPerKind, cut, kindDamaged, kindMixed);
        damaged += kindDamaged;
        mixed += kindMixed;
        total += killsPerKind;
    }
    fs::remove_all(root);
    std::printf("%d kills: %d damaged files, %d mixed sets\n", total, damaged, mixed);
    return damaged == 0 && mixed == 0 ? 0 : 1;
}
