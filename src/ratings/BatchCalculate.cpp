/*
 * Runs the rating calculation from the command line and turns its outcome into an exit code. The
 * order matters: take the lock, finish interrupted writes, load the stores, then check the months,
 * whose default end depends on the loaded rating year. The code is 0 for saved ratings, 1 for a
 * failure, 2 for unusable months and DirectoryInUseExit for a held lock.
 */
#include "ratings/BatchCalculate.h"

#include <ostream>

#include "platform/DataDirLock.h"
#include "ratings/CalcWindowRules.h"
#include "ratings/CalculateRatings.h"
#include "store/BatchSession.h"

namespace dorkat {

int RunCalculateCommand(const CalculateCommand& cmd, const Clock& clock, std::ostream& out, std::ostream& err) {
    // It writes: only with the directory to itself.
    const DataDirLock::Attempt lock = DataDirLock::Take(cmd.dir, cmd.takeOverLock);
    switch (lock.outcome) {
        case DataDirLock::Outcome::Taken:
            break;
        case DataDirLock::Outcome::HeldHere:
            err << "calculate: the data directory " << cmd.dir << " is in use by " << lock.holder.Describe()
                << "; nothing was changed\n";
            return DirectoryInUseExit;
        case DataDirLock::Outcome::HeldElsewhere:
            err << "calculate: the data directory " << cmd.dir << " is locked by " << lock.holder.Describe()
                << ", on another computer; nothing was changed. If that copy is no longer running, "
                   "run again with --take-over-lock\n";
            return DirectoryInUseExit;
        case DataDirLock::Outcome::Failed:
            err << "calculate: " << lock.error << "\n";
            return 1;
    }
    BatchSession session(cmd.dir, clock, err, "calculate");
    AppState& s = session.State();
    // Must come before Load, so that the stores are filled from the files as they stand once the
    // cut-off change is finished.
    if (const IoResult r = s.dir.FinishInterruptedWrites(); !r) {
        err << "calculate: " << r.error << "\n";
        return 1;
    }
    if (!session.Load(StatsNeed::Required)) return 1;

    const Date today = clock.Today();
    const int from = cmd.fromMonth.value_or(1);
    const int to = cmd.toMonth.value_or(std::stoi(CalcToMonthText(today, s.Setup.RatingYear)));
    // Defaults are checked too: in March of the rating year, --from 5 without --to gives 5 to 3
    // and is refused.
    if (from < 1 || from > 12 || to < 1 || to > 12 || from > to) {
        err << "calculate: the months must run from 1 to 12 with --from not after --to (from " << from << ", to " << to
            << ")\n";
        return 2;
    }

    // Batch mode asks no question about a tournament without a validation mark; it skips the file
    // and lists it in LeftOut.
    const CalculationResult r = CalculateRatings(s, from, to, nullptr, CalculationMode::Batch);
    for (const auto& name : r.LeftOut)
        err << "calculate: the tournament file " << name << " has not been validated and was left out\n";
    // A run stopped while reading never reaches the save, so this test comes first to report the
    // actual cause.
    if (!r.ReadError.empty()) {
        err << "calculate: the calculation stopped before anything was changed: " << r.ReadError << "\n";
        return 1;
    }
    if (!r.Saved) {
        err << "calculate: the results could not be saved: " << r.WriteError << "\n";
        return 1;
    }
    // The report separates its lines with a bare CR and has none at the end, so the piece after
    // the last CR is written before the loop ends.
    size_t start = 0;
    while (true) {
        const size_t cr = r.Report.find('\r', start);
        out << r.Report.substr(start, cr == std::string::npos ? std::string::npos : cr - start) << "\n";
        if (cr == std::string::npos) break;
        start = cr + 1;
    }
    return 0;
}

}  // namespace dorkat
