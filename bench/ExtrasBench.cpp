// The rating statement of a player with about 400 duels, a restore point
// of a full year's files (about 11 MB) and the export of 1998 players, on
// the benchmark club at the system's limits.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

#include "BenchData.h"
#include "extras/Export.h"
#include "platform/Clock.h"
#include "ratings/RatingStatement.h"
#include "results/ResultFileNames.h"
#include "results/TournamentRegister.h"
#include "store/BatchSession.h"
#include "store/Constants.h"
#include "store/RestorePoints.h"

using namespace dorkat;

namespace {

constexpr int kYear = 2025;

// Today is 15 January of the year after the data, so all twelve months of kYear lie in the past.
class BenchClock : public Clock {
public:
    Date Today() const override { return Date{kYear + 1, 1, 15}; }
    // Each call is one second later than the one before: 36000, 36001, 36002. The counter is
    // mutable because the interface makes this method const.
    long SecondsSinceMidnight() const override { return 36000 + seconds++; }
    mutable long seconds = 0;
};

// The first call clears what an earlier run left and builds the club; later calls only return the
// path. The benchmarks share this directory, so what one of them leaves there the next one sees.
const std::string& DataPath() {
    static const std::string path = [] {
        const auto p = std::filesystem::temp_directory_path() / "dorkat-extras-bench-data";
        std::filesystem::remove_all(p);
        std::filesystem::create_directories(p);
        tools::BenchDataShape shape;
        shape.year = kYear;
        tools::GenerateBenchData(p.string(), shape);
        return p.string();
    }();
    return path;
}

void BM_Statement(benchmark::State& state) {
    BenchClock clock;
    std::ostringstream err;
    BatchSession session(DataPath(), clock, err, "bench");
    // SkipWithError does not return from the function: the lines below still run, but the timing
    // loop makes no iteration.
    if (!session.Load(StatsNeed::None)) state.SkipWithError(err.str().c_str());
    AppState& s = session.State();
    size_t duels = 0;
    for (auto _ : state) {
        const RatingStatement st = BuildRatingStatement(s, 5, 12);
        benchmark::DoNotOptimize(StatementPages(s, st));
        duels = st.Rows.size();
    }
    state.counters["duels"] = static_cast<double>(duels);
}
BENCHMARK(BM_Statement)->Unit(benchmark::kMillisecond);

void BM_RestorePointOfAYear(benchmark::State& state) {
    BenchClock clock;
    FsDataDir dir(DataPath());
    std::vector<std::string> files = {SetupFileName, PlayerFileName, StatsFileName, RegisterFileName(kYear)};
    for (const auto& f : ReadRegister(dir, kYear)->Files()) files.push_back(f);
    for (int m = 1; m <= 12; ++m) files.push_back(MonthFileName(kYear, m));
    // Sizes are added up before the timing starts; divided by 1e6 below, 11,000,000 bytes show as
    // 11 MB.
    double bytes = 0;
    for (const auto& f : files) bytes += static_cast<double>(dir.Read(f)->size());
    RestorePoints points(dir, clock);
    if (!points.SetKeep(2)) state.SkipWithError("cannot set the number kept");
    for (auto _ : state)
        if (!points.Make("Benchmark", files)) state.SkipWithError("cannot make the point");
    state.counters["MB"] = bytes / 1e6;
    // The club's directory is shared, so the restore folder is taken out again before another
    // benchmark uses it.
    std::filesystem::remove_all(std::filesystem::path(DataPath()) / RestoreFolderName);
}
BENCHMARK(BM_RestorePointOfAYear)->Unit(benchmark::kMillisecond)->Iterations(10);

// The whole command: reading the files, the table, the page, the write.
void BM_Export(benchmark::State& state) {
    BenchClock clock;
    const auto out = std::filesystem::temp_directory_path() / "dorkat-extras-bench-export";
    std::filesystem::create_directories(out);
    // Both arguments are cast straight to the enums, so the pairs registered below depend on the
    // enumerators' numeric values: {2, 1} runs kind 2 in format 1.
    const ExportKind kind = static_cast<ExportKind>(state.range(0));
    const ExportFormat format = static_cast<ExportFormat>(state.range(1));
    std::ostringstream err;
    for (auto _ : state)
        if (!RunExport(DataPath(), kind, format, (out / "list").string(), clock, err))
            state.SkipWithError(err.str().c_str());
    std::filesystem::remove_all(out);
}
// Of the six pairs of kinds 0 to 2 and formats 0 to 1, {1, 1} is not run.
BENCHMARK(BM_Export)
    ->Unit(benchmark::kMillisecond)
    ->ArgNames({"kind", "csv"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({2, 1});

}  // namespace

BENCHMARK_MAIN();
