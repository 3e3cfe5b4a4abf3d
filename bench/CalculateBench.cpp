// The calculation run on a club at the system's limits (1998 players, 32767
// results in each month file, a few tournaments), against the time needed
// only to read the same files and split them into values.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "BenchData.h"
#include "platform/Clock.h"
#include "platform/DataDir.h"
#include "ratings/BatchCalculate.h"
#include "results/ResultFileNames.h"
#include "results/TournamentRegister.h"
#include "store/Constants.h"
#include "store/RecordFormat.h"
#include "store/SortedTextList.h"

using namespace dorkat;

namespace {

constexpr int kYear = 2025;

class BenchClock : public Clock {
public:
    Date Today() const override { return Date{kYear + 1, 1, 15}; }
    long SecondsSinceMidnight() const override { return 36000; }
};

const std::string& DataPath() {
    static const std::string path = [] {
        const auto p = std::filesystem::temp_directory_path() / "dorkat-bench-data";
        std::filesystem::remove_all(p);
        std::filesystem::create_directories(p);
        tools::BenchDataShape shape;
        shape.year = kYear;
        tools::GenerateBenchData(p.string(), shape);
        return p.string();
    }();
    return path;
}

// Every file the batch run reads, each read once and split into values.
long ReadAndSplit(const std::string& path) {
    FsDataDir dir(path);
    std::vector<std::string> names = {SetupFileName, PlayerFileName, StatsFileName, RegisterFileName(kYear)};
    for (const auto& f : ReadRegister(dir, kYear)->Files()) names.push_back(f);
    for (int m = 1; m <= 12; ++m) names.push_back(MonthFileName(kYear, m));
    long values = 0;
    for (const auto& name : names) {
        const auto bytes = dir.Read(name);
        RecordReader r(*bytes);
        FieldValue v;
        while (r.Next(v)) {
            benchmark::DoNotOptimize(v.text.data());
            ++values;
        }
    }
    return values;
}

void WholeRun(const std::string& path) {
    BenchClock clock;
    std::ostringstream out, err;
    const int rc = RunCalculateCommand(CalculateCommand{path, 1, 12}, clock, out, err);
    if (rc != 0) throw std::runtime_error("calculate failed: " + err.str());
}

double Seconds(const std::chrono::steady_clock::duration& d) { return std::chrono::duration<double>(d).count(); }

void BM_ReadAndSplit(benchmark::State& state) {
    const std::string& path = DataPath();
    long values = 0;
    for (auto _ : state) values = ReadAndSplit(path);
    state.counters["values"] = static_cast<double>(values);
}
BENCHMARK(BM_ReadAndSplit)->Unit(benchmark::kMillisecond);

void BM_WholeRun(benchmark::State& state) {
    const std::string& path = DataPath();
    for (auto _ : state) WholeRun(path);
}
BENCHMARK(BM_WholeRun)->Unit(benchmark::kMillisecond);

// Both in the same iteration, so that the ratio compares like with like.
// The machine is shared: the fastest of the iterations shows the cost with
// the least interference, the mean what a user may see.
void BM_WholeRunOverRead(benchmark::State& state) {
    const std::string& path = DataPath();
    double read = 0, whole = 0, readMin = 1e9, wholeMin = 1e9;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ReadAndSplit(path));
        const auto t1 = std::chrono::steady_clock::now();
        WholeRun(path);
        const auto t2 = std::chrono::steady_clock::now();
        read += Seconds(t1 - t0);
        whole += Seconds(t2 - t1);
        readMin = std::min(readMin, Seconds(t1 - t0));
        wholeMin = std::min(wholeMin, Seconds(t2 - t1));
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["read_ms"] = 1000 * read / n;
    state.counters["whole_ms"] = 1000 * whole / n;
    state.counters["ratio"] = whole / read;
    state.counters["read_min_ms"] = 1000 * readMin;
    state.counters["whole_min_ms"] = 1000 * wholeMin;
    state.counters["ratio_min"] = wholeMin / readMin;
}
BENCHMARK(BM_WholeRunOverRead)->Unit(benchmark::kMillisecond)->Iterations(20);

// One month's result lines sorted, as the run sorts them: day, the two ids
// right-aligned in 8 (one in ten a membership number), the mark.
void BM_SortMonthLines(benchmark::State& state) {
    std::vector<std::string> lines;
    unsigned seed = 7;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, seed >> 8; };
    auto id = [&next] {
        const unsigned p = next() % 1998 + 1;
        return next() % 10 == 0 ? 10000 + p : p;
    };
    for (int i = 0; i < 32767; ++i) {
        char buf[32];
        const unsigned kind = next() % 100;
        std::snprintf(buf, sizeof buf, "%02u%8u%8u%s", next() % 28 + 1, id(), id(),
                      kind == 0   ? "x"
                      : kind < 10 ? "X"
                                  : " ");
        lines.emplace_back(buf);
    }
    const std::vector<std::string_view> views(lines.begin(), lines.end());
    std::vector<std::uint32_t> order;
    for (auto _ : state) {
        SortedTextList::SortOrder(views, order);
        benchmark::DoNotOptimize(order.data());
    }
}
BENCHMARK(BM_SortMonthLines)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
