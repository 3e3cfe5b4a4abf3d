// The Control Centre's file work at the system's limits, each against the
// time needed only to read the same file and split it into values: the
// import of a result file of 16350 records checked against 1998 players,
// and both passes of the validation of a ZEP tournament file of 2000
// records (the rewrite through the data directory measured apart, since
// its flush to disk is the disk's time, not the program's).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <vector>

#include "controlcentre/ImportFile.h"
#include "controlcentre/TournamentValidation.h"
#include "platform/DataDir.h"
#include "results/ZepFiles.h"
#include "store/Constants.h"
#include "store/PlayerTable.h"
#include "store/RecordFormat.h"

using namespace dorkat;

namespace {

constexpr int kImportRecords = 16350;
constexpr int kTournamentRecords = 2000;

unsigned Next(unsigned& seed) { return seed = seed * 1103515245u + 12345u, seed >> 8; }

// 1998 players; membership numbers 100000 + Sys Id, every tenth a text one.
const PlayerTable& Players() {
    static const PlayerTable table = [] {
        PlayerTable t;
        for (int p = 1; p <= MaxPlayers; ++p) {
            t[p].SysId = p;
            t[p].Name = std::string("Player ").append(std::to_string(p));
            t[p].MembershipNo = p % 10 == 0 ? TextOrNumber::Text(std::string("K").append(std::to_string(100000 + p)))
                                            : TextOrNumber::Number(100000 + p);
        }
        t.PlayerCount = MaxPlayers;
        t.RecountActive();
        return t;
    }();
    return table;
}

// An import file: ids by Sys Id, by membership number and by text number,
// one record in fifty faulty.
std::string ImportBytes() {
    unsigned seed = 4;
    std::string out;
    char buf[96];
    for (int i = 0; i < kImportRecords; ++i) {
        auto id = [&] {
            const unsigned p = Next(seed) % MaxPlayers + 1;
            const unsigned kind = Next(seed) % 3;
            if (kind == 0) return std::to_string(p);
            if (p % 10 == 0) return std::string("k").append(std::to_string(100000 + p));
            return std::to_string(kind == 1 ? 100000 + p : p);
        };
        const std::string a = id(), b = Next(seed) % 50 == 0 ? "77777777" : id();
        std::snprintf(buf, sizeof buf, "2025%02u%02u,%s,%s,%u\r\n", Next(seed) % 12 + 1, Next(seed) % 28 + 1, a.c_str(),
                      b.c_str(), Next(seed) % 3);
        out += buf;
    }
    return out;
}

// A ZEP result file as the ZEP program leaves it: membership numbers, one
// participant in twenty unknown to the player table.
std::string TournamentBytes() {
    unsigned seed = 9;
    std::string out = "\"20250612\"\r\n";
    char buf[96];
    for (int i = 0; i < kTournamentRecords; ++i) {
        const unsigned a = Next(seed) % 998 + 1, b = Next(seed) % 998 + 1;
        auto number = [](unsigned n) { return n % 20 == 0 ? 500000 + n : 100000 + n; };
        std::snprintf(buf, sizeof buf, "%u,%u,%u,%u,\"%s\"\r\n", number(a), number(b), a, b,
                      Next(seed) % 10 == 0 ? "X" : " ");
        out += buf;
    }
    return out;
}

ZepParticipants Participants() {
    std::string bytes;
    for (unsigned n = 1; n <= 998; ++n)
        bytes += std::to_string(n) + ",\"Participant " + std::to_string(n) + "\",0,0,0," +
                 std::to_string(n % 20 == 0 ? 500000 + n : 100000 + n) + "\r\n";
    ZepParticipants p;
    ParseZepParticipants(bytes, false, p);
    return p;
}

FsDataDir& Dir() {
    static FsDataDir dir = [] {
        const auto p = std::filesystem::temp_directory_path() / "dorkat-cc-bench";
        std::filesystem::remove_all(p);
        std::filesystem::create_directories(p);
        FsDataDir d(p.string());
        (void)d.Write("import.txt", ImportBytes());
        (void)d.Write("RZEP1234.DAT", TournamentBytes());
        return d;
    }();
    return dir;
}

long ReadAndSplit(const std::string& name) {
    const auto bytes = Dir().Read(name);
    RecordReader r(*bytes);
    FieldValue v;
    long values = 0;
    while (r.Next(v)) {
        benchmark::DoNotOptimize(v.text.data());
        ++values;
    }
    return values;
}

// What the import does between the file dialog and the list on view.
size_t ImportAndList() {
    const auto bytes = Dir().Read("import.txt");
    const MembershipIndex members(Players());
    const ImportRules rules{2025, "20251231", MaxPlayers, &members};
    const ImportListing listing = ListImportFile(*bytes, rules);
    benchmark::DoNotOptimize(listing.lines.data());
    return static_cast<size_t>(listing.faulty);
}

size_t FirstPass(const ZepParticipants& participants) {
    const auto bytes = Dir().Read("RZEP1234.DAT");
    const MembershipIndex members(Players());
    return FindNonMatchingParticipants(*bytes, MaxPlayers, members, &participants).size();
}

ValidatedTournament SecondPass() {
    const auto bytes = Dir().Read("RZEP1234.DAT");
    const MembershipIndex members(Players());
    return ValidateTournamentFile(*bytes, MaxPlayers, members);
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The thread's processor time: on a machine shared by several builds the
// wall clock measures the neighbours as much as the work.
double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Work and reading in the same iteration, so that the ratio compares like
// with like on a shared machine. Reported: the mean times, the ratio of the
// means, and the median of the ratios of the single iterations (wall clock
// and the thread's processor time), which a neighbour's burst moves least.
template <typename Work, typename Reset>
void AgainstReading(benchmark::State& state, const std::string& name, Work work, Reset reset) {
    double read = 0, done = 0, readCpu = 0, doneCpu = 0;
    std::vector<double> ratios, cpuRatios;
    for (auto _ : state) {
        const double c0 = CpuSeconds();
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ReadAndSplit(name));
        const auto t1 = std::chrono::steady_clock::now();
        const double c1 = CpuSeconds();
        work();
        const auto t2 = std::chrono::steady_clock::now();
        const double c2 = CpuSeconds();
        reset();
        readCpu += c1 - c0;
        doneCpu += c2 - c1;
        read += Seconds(t1 - t0);
        done += Seconds(t2 - t1);
        ratios.push_back(Seconds(t2 - t1) / Seconds(t1 - t0));
        if (c1 > c0) cpuRatios.push_back((c2 - c1) / (c1 - c0));
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["read_ms"] = 1000 * read / n;
    state.counters["work_ms"] = 1000 * done / n;
    state.counters["ratio"] = done / read;
    state.counters["ratio_median"] = Median(ratios);
    state.counters["cpu_ratio"] = doneCpu / readCpu;
    state.counters["cpu_ratio_median"] = Median(cpuRatios);
}

template <typename Work>
void AgainstReading(benchmark::State& state, const std::string& name, Work work) {
    AgainstReading(state, name, work, [] {});
}

void BM_ImportValidateAndList(benchmark::State& state) {
    AgainstReading(state, "import.txt", [] { benchmark::DoNotOptimize(ImportAndList()); });
}
BENCHMARK(BM_ImportValidateAndList)->Unit(benchmark::kMillisecond)->Iterations(60);

void BM_TournamentFirstPass(benchmark::State& state) {
    const ZepParticipants participants = Participants();
    AgainstReading(state, "RZEP1234.DAT", [&] { benchmark::DoNotOptimize(FirstPass(participants)); });
}
BENCHMARK(BM_TournamentFirstPass)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_TournamentSecondPass(benchmark::State& state) {
    AgainstReading(state, "RZEP1234.DAT", [] { benchmark::DoNotOptimize(SecondPass().bypassed); });
}
BENCHMARK(BM_TournamentSecondPass)->Unit(benchmark::kMillisecond)->Iterations(200);

// The second pass with its rewrite: the work file, the atomic write with its
// flush to disk, the work file removed.
void BM_TournamentSecondPassWithRewrite(benchmark::State& state) {
    FsDataDir& dir = Dir();
    const std::string original = *dir.Read("RZEP1234.DAT");
    AgainstReading(
        state, "RZEP1234.DAT",
        [&] {
            const ValidatedTournament v = SecondPass();
            (void)dir.Write("zepturnwork", original);
            (void)dir.Write("RZEP1234.DAT", v.bytes);
            (void)dir.Remove("zepturnwork");
        },
        // Untimed: the next round starts from the ZEP program's file again.
        [&] { (void)dir.Write("RZEP1234.DAT", original); });
}
BENCHMARK(BM_TournamentSecondPassWithRewrite)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace

BENCHMARK_MAIN();
